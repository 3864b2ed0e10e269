#pragma once
// The totals of a document's lines: one routine for every document, of a
// customer or of a supplier.
// The line total is quantity times price less the line's discount; how the
// product is rounded is the kind of document's rule.  The document's
// totals sum its stored lines exactly and round only what is shown as a
// whole number; its VAT summary takes each line's stored total.

#include "data/decimal.h"
#include "data/result.h"
#include "documents/riepiloghi.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vesk::data {
class Database;
class Row;
} // namespace vesk::data

namespace vesk::documents {

struct Disposizione;
struct ChiaveDocumento;

// The one line-total rule: quantity x price less the discount per cent,
// computed on the exact amounts as typed (prices carry five decimals).  A
// note line's total, and every line of the invoice family, is the exact
// discounted product rounded once to the places a price carries, its
// discount kept in it.  An item line of an order or a delivery note is
// rounded to the cent, halves to even, on its exact product (never on a
// binary double, which would leave it a cent low); the kinds differ, as the
// system's rules do, only in how the discount comes off that total.
enum class RegolaTotaleRiga {
    // Orders: the discount comes off the total to the cent as an amount
    // (four decimals), not rounded again.
    Ordine,
    // The invoice family: nothing rounded but the exact result, to the
    // places of a price; the totals round once per VAT code.
    Fattura,
    // Delivery notes: the discount is itself rounded to the cent, so that
    // total and discount are both whole cents.  A discount outside 0..100
    // per cent is the exception: rounded in two steps its total could land
    // more than a cent from the exact one, so it is rounded once, to the
    // cent, on the exact discounted product.
    Bolla,
    // Inventories: the cost times the packages (the counted quantity), no
    // discount, the exact product rounded once to an amount's four
    // decimals, halves to even; a note line's alike.
    Inventario,
    // Purchase lines: the final cost times the quantity, no discount (the
    // cost already carries the supplier's discounts), the exact product
    // rounded once to the cent, halves to even; a note line's alike.
    Acquisto,
};

// The total of one line: `quantita` x `prezzo`, less `sconto` per cent.
Decimal totaleRiga(RegolaTotaleRiga regola, bool rigaArticolo, Decimal quantita, Decimal prezzo, Decimal sconto);

// The totals of a document as its editor shows them.  Every line counts,
// whatever its type ("AR", "NO") or kind ("V", "O", "S").
struct TotaliDocumento {
    // Gross amount: the sum of quantity x unit price, the unit price being
    // the promotional price `przpro` when it is not 0, else `prezzo`.
    // The products are summed exactly and the sum rounded once to four
    // decimals.
    Decimal lordo;
    // Net amount: the sum of the stored line totals `totrig`.
    Decimal netto;
    // Discount: gross less net (negative when the totals exceed the gross).
    Decimal sconto() const { return lordo - netto; }
    Decimal quantita;           // the sum of the quantities
    // The sum of the quantities received (`quanci`, lines of a supplier's
    // document; 0 where the lines have none).
    Decimal quantitaRicevuta;
    // The sum of the packages, summed exactly and rounded once to a whole
    // number, halves to even.
    Decimal colli;
    int righe = 0;              // the number of lines
    // Each line's stored total under its VAT code and kind.
    RiepilogoIva iva;
    // The summary's own message when a line's VAT code found no place in
    // it (an eighth code); empty when every code found one.  Such a line
    // still counts in every other total.
    QString avviso;
};

// How a kind of document reads its lines into the VAT summary, where it
// departs from the sales documents.
struct TerminiTotali {
    // Every line is a sale, whatever its `bflag1` holds (an inventory's
    // marks its posted lines there).
    bool tutteVendite = false;
    // Each line's rate is its VAT code's own value (see RigaIva).
    bool aliquotaDalCodice = false;
    // A line whose amount is 0 takes no place in the summary.
    bool soloImporti = false;
};

// The totals of `righe`, rows of a document's line table.  A field a row
// does not carry, or a null one, counts as 0 (as empty for texts):
// `quantita`, `quanci`, `prezzo`, `przpro`, `totrig`, `colli`, `iva`,
// `bflag1`.  A row without a `totrig` field (the lines of a supplier's
// document, whose `prezzo` is their final cost) totals its quantity x
// price, exact and rounded once to the four decimals of an amount.
TotaliDocumento calcolaTotali(const QList<data::Row> &righe, const TabellaAliquote &aliquote,
                              const TerminiTotali &termini = {});

// The amount of one line as the totals and the VAT summary take it: its
// stored `totrig`, or, without that field, its quantity x price.
Decimal importoRiga(const data::Row &riga);

// Whether a line of kind `tipo` ("V", "O", "S") with VAT code `codiceIva`
// finds its place in the VAT summary of `righe`, leaving out the row whose
// `bns` is `escludi` (the line it replaces; 0 leaves out none): the
// summary's message when the code would be one too many.
Status aliquotaAmmessa(const QList<data::Row> &righe, const TabellaAliquote &aliquote, const QString &codiceIva,
                       const QString &tipo, int escludi = 0);

// Whether lines of the VAT codes and kinds `righe` ({iva, bflag1}, as they
// are stored) all find their place in one VAT summary: the summary's
// message for the first that does not.  The check of a new document whose
// lines are all in hand.
Status righeAmmesse(const QList<std::pair<QString, QString>> &righe, const TabellaAliquote &aliquote);

// The stored lines of a document in line order, with the fields the
// totals read and the line number `bns`.  A supplier's document gives its
// lines' final cost as `prezzo` (and `costof`), their received quantity
// `quanci`, goods discount `bflag2`, and every line as a sale (`bflag1`
// "V": its summary has no gift slots); its stored amount `totrig` only
// with `conImporto` (a layout of its own may lack the column).
Result<QList<data::Row>> righeTotali(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                     bool conImporto = false);

// The totals step of a document of the order and delivery-note family:
// the totals as the save leaves them, into `totali`.  Each line written
// (`scritte`: the line numbers asked for, 0 for a new line, the new ones
// being then the highest of the document) is refused when its VAT code
// finds no place in the VAT summary of the document's other lines.
// `aliquote`: the VAT table when the caller read it already inside the
// save's transaction (it cannot change before the step runs).
// `conTotali` false: only the lines are checked, `totali` is left as it
// is (a save whose caller asks no totals).
// `poi`: the kind's totals step, handed the lines read here once they pass.
std::function<Status(const data::Database &, const ChiaveDocumento &)>
passoTotaliRighe(const Disposizione &d, TotaliDocumento &totali, QList<int> scritte,
                 std::optional<TabellaAliquote> aliquote = std::nullopt, bool conTotali = true,
                 std::function<Status(const data::Database &, const ChiaveDocumento &, const QList<data::Row> &)> poi = {});

// The totals of the stored document, its lines and the VAT table read in
// one read transaction (or inside the caller's).  A document without lines
// has every total 0.
Result<TotaliDocumento> totaliDocumento(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave);

// Only the line count and the quantities of the stored document, summed
// as the totals sum them, without reading the VAT table or summing the
// amounts (an editor that shows quantities alone, refreshed at every
// line stored).
struct QuantitaDocumento {
    int righe = 0;
    Decimal quantita;
    Decimal quantitaRicevuta;
};
Result<QuantitaDocumento> quantitaDocumento(const data::Database &db, const Disposizione &d,
                                            const ChiaveDocumento &chiave);

// Refuses, with the VAT summary's message, a line of kind `tipo` and VAT
// code `codiceIva` that would bring one VAT code too many into the stored
// document; `riga` is the number of the line it rewrites (0 for a new
// line), whose stored code no longer counts.
Status controllaNuovaAliquota(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                              const QString &codiceIva, const QString &tipo, int riga = 0);

// What an invoice adds to its lines' summary: the stamp duty with the
// rate of its VAT code, and the transport expenses with their VAT.
struct TerminiFattura {
    Decimal bolli;                  // stamp duty
    // The rate of the company's stamp-duty VAT code, as stored; none when
    // the company has no code for it (or the code is not on file).
    std::optional<double> aliquotaBolli; // double: a VAT rate per cent, not an amount
    Decimal spese;                  // transport expenses
    Decimal imspes;                 // their VAT, counted only with expenses
};

// The totals of a document of the invoice family, from its summary.
struct TotaliFattura {
    // The sales slots' taxable amounts, each VAT code's to the cent.
    Decimal totimp;
    // The sales and gift slots' taxes, each VAT code's to the cent
    // (`riepilogoArrotondato`), with the stamp duty's VAT and the
    // expenses' VAT.
    Decimal totiva;
    // totimp + totiva + stamp duty + expenses.
    Decimal totale;
    Decimal imsbol;     // the stamp duty's VAT: rate x duty / 100, to the cent
    Decimal omaggi;     // the gift slots' taxable amounts, rounded; shown only
};

// Every rounding is to the cent with halves to even, once per VAT code;
// the slots themselves keep their four decimals.
TotaliFattura totaliFattura(const RiepilogoIva &r, const TerminiFattura &t);

} // namespace vesk::documents

namespace vesk::documents {

// The company's stamp-duty VAT code (`utenti.ivabol`) and its rate (none
// when the company has no code or the code is not on file).
struct BolliSocieta {
    QString codice;
    std::optional<double> aliquota;
};
Result<BolliSocieta> bolliSocieta(const data::Database &db, int societa, const TabellaAliquote &aliquote);

// The totals of a stored document of the invoice family, by the invoice
// editor's rule: every line whose total is not 0 enters the summary of
// its kind (no kind counts as a sale), the stamp duty takes the VAT of the
// company's code, the expenses add their VAT.
struct RicalcoloFattura {
    RiepilogoIva riepilogo;
    TotaliFattura totali;
    BolliSocieta bolli;
    TerminiFattura termini;
};

// A document without lines has every total 0.
// Refused, so that no amount is silently left out: a line with an amount
// whose VAT code is not in `aliquote`, an eighth VAT code and a fourth
// gift code (the header keeps three).
// `termini.aliquotaBolli` is the company's, whatever the caller says.
Result<RicalcoloFattura> ricalcolaFattura(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                          TerminiFattura termini);

// The header fields the totals are stored in: the summary's slots, the
// stamp duty's code and VAT, `totimp`, `totiva`, `totale`.  A header
// without gift slots (`omaggi` false) gets the sales slots only.
QList<std::pair<QString, QVariant>> campiTotaliFattura(const RicalcoloFattura &r, bool omaggi = true);

// What a stored header says the invoice adds to its lines: `bolli`,
// `spese`, `imspes` (empty fields count 0).
TerminiFattura terminiDa(const data::Row &testata);

// Recomputes the stored document's totals from its stored lines and the
// stamp duty and expenses its header holds, and stores them; the step a
// save of the invoice family runs in its transaction, so the totals never
// count the expenses twice however often the document is saved.  The one
// writer of the invoice family's totals: showing them only computes.
Status scriviTotaliFattura(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave);

// The totals of a stored document of the invoice family as they would be
// stored, with `bolli` as its stamp duty (none: the header's); nothing is
// written.  A document not on file has zero totals.
Result<RicalcoloFattura> totaliFatturaSalvata(const data::Database &db, const Disposizione &d,
                                              const ChiaveDocumento &chiave, std::optional<Decimal> bolli = {});

// The writer of a document whose header keeps its three totals only
// (`totimp`, `totiva`, `totale`: the returns and other documents of
// `reste`): the invoice family's rule over its stored lines, with no
// stamp duty nor expenses, run by its save in the save's transaction.
Status scriviTotaliSenzaRiepilogo(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave);

} // namespace vesk::documents
