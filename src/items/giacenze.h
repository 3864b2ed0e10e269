#pragma once
// The stock movement service: every document line that moves goods is
// posted through it into the counters of the item (`articoli`) and of the
// barcode the goods were entered with (`codean`).
//
// Each document applies one movement kind with options of its own (which
// quantity, which conversion factor, whether a secondary item moves its
// primary, whether the last purchase costs are copied); the table of
// documents below holds them.  The average cost is recomputed from the
// new value and quantity wherever a kind moves it.  What each posting
// moved is written in the journal `movimag`, keyed by the document line,
// so that removing the line takes back exactly that (quantity, value,
// factor, item and barcode) and saving it again moves only the
// difference.
//
// Every function joins the caller's transaction (a savepoint when one is
// open): a document's postings are written with the document, and nothing
// is half-posted when a step fails.  Empty counters count as 0.
//
// The service reads no price list: the conversion factor a list gives a
// sale line is looked up by the document and handed in with the line.

#include "data/database.h"

#include <QDate>
#include <QSet>
#include <functional>
#include <optional>

namespace vesk::items {

// The movement kinds.
enum class Movimento {
    scarico_vendita,        // sale: goods out
    storno_vendita,         // sale reversal
    carico_reso,            // credit note: goods back from a customer
    storno_reso,            // its reversal
    carico_acquisto,        // purchase load
    storno_acquisto,        // purchase reversal
    carico_quantita,        // purchase load of the quantity only
    carico_costi,           // the last costs copied, nothing else moved
    carico_inventario,      // inventory load
    storno_inventario,      // inventory reversal
};
QString nomeMovimento(Movimento m);
std::optional<Movimento> movimentoDaNome(const QString &nome);

// Which sources give the conversion factor of a sale (a later source
// replaces an earlier one; an empty or 0 value never becomes the factor).
enum class Fattore {
    Nessuno,    // f = 1
    F1,         // barcode econv, then list fconv
    F2,         // barcode econv, then list fconv only for a secondary item
    F3,         // barcode econv, then list fconv
    F4,         // a secondary item's own fconv
    F5,         // a secondary item's own fconv, then barcode econv, then list fconv
};

// How a sale of a secondary item chooses the primary's barcode.
enum class Secondario {
    Nessuno,    // the line's own item and barcode move
    S1,         // the primary's first barcode with the supplier of the line's barcode
    S2,         // the primary's first barcode by index "codare"
};

// How one document posts (or takes back) a line.
struct Regola {
    Movimento movimento = Movimento::scarico_vendita;
    Fattore fattore = Fattore::Nessuno;
    Secondario secondario = Secondario::Nessuno;
    bool valoreArrotondato = false;     // a sale's value term rounded to 4 decimals
    bool quantitaRicevuta = false;      // q is the received quantity `quanci`
    bool costiSoloSePositivo = false;   // last costs copied only when `costof` > 0
    bool costiInvariati = false;        // last costs left as they are
    bool eanSenzaArticolo = false;      // item not found: the barcode still moves
    bool eanPrima = false;              // barcode first, item from its `codare`; no barcode: nothing
};

// The conditions a document sets before a line is posted.
enum Condizione : unsigned {
    ConBarcode = 1u << 0,       // the line has a barcode
    RigaArticolo = 1u << 1,     // an item line (`tipmov` "AR")
    BarcodeEsistente = 1u << 2, // the line's barcode is in `codean`
    MagazzinoSI = 1u << 3,      // the document type moves stock (`maga` "SI")
    NonConvertito = 1u << 4,    // the source order is not converted yet (`fl1ts` not "E")
    RicevutoNonZero = 1u << 5,  // the received quantity is not 0
    CodiceNonVuoto = 1u << 6,   // the item code is not blank
    GiaRegistrata = 1u << 7,    // the inventory line was posted (`bflag1` "E")
};

// The documents that post stock, with the rule for saving a line and the
// rule for removing it.
enum class Documento {
    BollaDaOrdine,              // delivery note made from a customer order
    FatturaImmediata,           // immediate invoice from a counter sale
    NotaCreditoDaFattura,       // credit note by total reversal of an invoice
    EditorBolle,                // delivery-note editor
    EditorFatture,              // invoice editor
    EditorNoteCredito,          // credit-note editor
    Resi,                       // returns and other documents
    RigaOrdineFornitore,        // supplier order line entry
    RigaBollaFornitore,         // supplier delivery-note line entry
    RigaFatturaFornitore,       // supplier invoice line entry
    OrdineInBollaFornitore,     // supplier order made into a delivery note
    InFatturaFornitore,         // supplier order or delivery note made into an invoice
    ImportBolleInFattura,       // supplier delivery notes imported into an invoice
    ConfermaFatturaFornitore,   // confirmation of a supplier invoice
    CancellaFatturaFornitore,   // deletion of a supplier invoice
    CancellaBollaFornitore,     // deletion of a supplier delivery note
    Inventario,                 // confirmation and deletion of inventory lines
};

struct Passo {
    Regola regola;
    unsigned condizioni = 0;    // Condizione flags, all required
};

struct RegoleDocumento {
    std::optional<Passo> registrazione;     // saving a line
    std::optional<Passo> storno;            // removing a line
};

// The rules of a document.
const RegoleDocumento &regoleDocumento(Documento d);

// A document line as the service reads it.
struct RigaMagazzino {
    QString articolo;           // item code (`articoli`, `codice` in the grids)
    QString ean;                // barcode (`eanrig`, `codiceEan` in the grids)
    QString tipmov = QStringLiteral("AR");
    double quantita = 0;
    double quanci = 0;          // received quantity (purchase lines)
    // The costs as the line stores them, five decimals, and the discounts
    // per cent: the last costs the item takes unchanged.
    Decimal costof;             // final unit cost (purchase and inventory lines)
    Decimal costob;             // base cost
    Decimal sc1ord, sc2ord, sc3ord;
    Decimal conai;
    QString bflag2;             // goods discount as typed
    Decimal prezzo;             // unit value (inventory lines), five decimals
    QString bflag1;             // "E": an inventory line already posted
    // The factor the document's price list gives the line's item (its
    // `fconv` in force at the document's date); 0 or empty: none.
    double fconvListino = 0;
};

// What the document tells the service; never read from the working context.
struct OpzioniDocumento {
    QDate data;                 // the document's date, kept in the journal
    qint64 parte = 0;           // the customer or supplier, kept in the journal
    bool magazzino = true;      // the document type moves stock (`maga` "SI")
    bool convertito = false;    // the source order was already converted
};

// The document kinds by name, as the journal keeps them.
QString nomeDocumento(Documento d);
std::optional<Documento> documentoDaNome(const QString &nome);

// The key of a document line in the journal.
struct ChiaveRiga {
    QString tabdoc;             // the line table ("bolmo", "fatmo", "ordini", ...)
    int codute = 0;
    int anno = 0;
    int numero = 0;
    int riga = 0;
};

// What a posting moved: one journal row.
struct Effetto {
    QString movimento;          // the kind's name; empty when nothing moved
    double quantita = 0;
    double fattore = 1;         // double: a ratio of quantities, kept exactly as the barcode or list holds it
    QString variante;           // "S1", "S2" or empty
    QString codart;             // the item moved (empty: none)
    QString eanare;             // the barcode moved (empty: none)
    // The quantities moved, and the stock value: the quantity (six
    // decimals) times the line's cost or the item's average cost, exact
    // and with more decimals than an amount, as the item's counter adds it.
    double qinv = 0, qacq = 0, qven = 0, qres = 0, qgia = 0, valgia = 0; // double: quantities, stock value
    double einv = 0, eacq = 0, eres = 0, even = 0, egia = 0;

    bool vuoto() const { return codart.isEmpty() && eanare.isEmpty(); }
};

// Whether the line passes the document's gate for saving (`storno` false)
// or removing it (`storno` true).  A document without that step: false.
Result<bool> daRegistrare(const data::Database &db, Documento d, const RigaMagazzino &riga,
                          const OpzioniDocumento &opzioni, bool storno = false);

// The conversion factor of a sale line of item `codart`, exactly as its
// source holds it.
struct FontiFattore {
    double econv = 0;           // the line's barcode `econv`
    bool secondario = false;    // the item is secondary (`prisec` 2)
    double fconvArticolo = 0;   // the item's own `fconv`
    double fconvListino = 0;    // the document's list row `fconv` for the item
};
double fattore_conversione(Fattore variante, const FontiFattore &fonti); // double: a ratio of quantities
// Whether a variant consults the price list for an item that is (or is
// not) secondary: the document looks the list factor up only then.
bool fattoreDaListino(Fattore variante, bool secondario);

// The item whose counters a sale of `codart` moves: the item itself, or
// the primary a secondary item names.  No value when the item (or its
// primary) does not exist.
struct ArticoloMosso {
    QString codart;
    bool secondario = false;
};
Result<std::optional<ArticoloMosso>> trova_primario(const data::Database &db, const QString &codart);

// The average cost after adding `valore` and `quantita` to an item holding
// `valgia` and `qgia` at average `cosmp`: the new value and cost, with
// cosmp = value / quantity, unchanged when the quantity is 0.  The item's
// running counters are reals: the stock value sums quantities times
// costs, with more decimals than an amount, and the average cost is a
// quotient kept at the stored real's precision.
struct Costo {
    double valgia = 0; // double: the running stock value
    double cosmp = 0; // double: the average cost, a quotient value / quantity
};
Costo calcola_cmp(double valgia, double qgia, double cosmp, double valore, // double: the running counters above
                  double quantita); // double: a quantity

// Posts one line by `regola` and returns what it moved (nothing writes
// the journal here).
Result<Effetto> aggiorna_giacenze(const data::Database &db, const RigaMagazzino &riga, const Regola &regola,
                                  const OpzioniDocumento &opzioni);

// Saving a line of document `d`: takes back what the journal says the
// line's earlier posting moved, posts the line's whole quantity (when the
// gate lets it) and records the posting.  Returns what was posted.
Result<Effetto> registraRiga(const data::Database &db, Documento d, const ChiaveRiga &chiave,
                             const RigaMagazzino &riga, const OpzioniDocumento &opzioni = {});

// The same under the journal entry `voce` of the line, beside its
// posting: the line's entry of that name is taken back and replaced, the
// others stay.  A document uses it for what a line posts on top of a
// posting it took over from another document (see src/documents).
Result<Effetto> registraVoce(const data::Database &db, Documento d, const ChiaveRiga &chiave, const QString &voce,
                             const RigaMagazzino &riga, const OpzioniDocumento &opzioni = {});

// Takes back what the line's journal entry `voce` moved and drops the
// entry; nothing when it has none.
Status annullaVoce(const data::Database &db, const ChiaveRiga &chiave, const QString &voce);

// What the line's journal entry `voce` moved ("Q": its posting); none
// when the journal has no such entry, or only the mark that the line was
// taken back.
Result<std::optional<Effetto>> registrazione(const data::Database &db, const ChiaveRiga &chiave,
                                             const QString &voce = QStringLiteral("Q"));

// Removing a line of document `d`: takes back exactly what the journal
// says the line moved, and leaves in the journal the mark that the line
// was taken back, so a second removal moves nothing.  A line the journal
// knows nothing of (posted before the journal existed) is taken back by
// the document's removal rule applied to the stored line (when its gate
// lets it), and marked the same way.
Status stornaRiga(const data::Database &db, Documento d, const ChiaveRiga &chiave, const RigaMagazzino &rigaSalvata,
                  const OpzioniDocumento &opzioni = {});

// Whether posting lines of document `d` only adds to counters that no
// earlier line's posting reads (an inventory's load), so that its lines
// can be posted together by `registraRigheNuove`.
bool registrazioneInsieme(Documento d);

// Posts lines of one document (table, company, year, number of
// `documento`; its `riga` is not read) together: the same counters and
// journal as posting them one by one in that order by `registraRiga`,
// written item by item and barcode by barcode.  False, with nothing
// written, when the document's rule is not one of `registrazioneInsieme`
// or a line already has a journal row.
// When `trovati` is given, it gets the item codes and barcodes of the
// lines that were found on file, exactly as the lines give them.
struct CodiciTrovati {
    QSet<QString> articoli;
    QSet<QString> barcode;
};
Result<bool> registraRigheNuove(const data::Database &db, Documento d, const ChiaveRiga &documento,
                                const QList<std::pair<int, RigaMagazzino>> &righe,
                                const OpzioniDocumento &opzioni = {}, CodiciTrovati *trovati = nullptr);

// Removing lines `righe` of one document (table, company, year, number of
// `documento`; its `riga` is not read) at once, when the journal knows
// every one of them: the same counters, average costs, label marks and
// journal marks as removing them one by one in that order by `stornaRiga`,
// written item by item and barcode by barcode.  False, with nothing
// written, when a line has no journal row.
Result<bool> stornaRigheRegistrate(const data::Database &db, Documento d, const ChiaveRiga &documento,
                                   const QList<int> &righe, const OpzioniDocumento &opzioni = {});

// What the journal knows of a line.
enum class StatoGiornale {
    Sconosciuta,    // nothing: never posted through the journal
    Registrata,     // its posting is in the journal (possibly of nothing)
    Stornata,       // it was taken back
};
Result<StatoGiornale> statoGiornale(const data::Database &db, const ChiaveRiga &chiave);

// The lines of a document (table, company, year, number of `documento`;
// its `riga` is not read) whose postings are in the journal, in order.
Result<QList<int>> righeRegistrate(const data::Database &db, const ChiaveRiga &documento);

// Hands the posting of line `da` to line `a` (a line converted into
// another document): the goods stay moved once, and taking back `a` later
// takes back what `da` moved.  An error when `a` already holds a posting.
// `da` keeps the mark that it was taken back, so removing it moves nothing.
Status spostaRegistrazione(const data::Database &db, const ChiaveRiga &da, const ChiaveRiga &a);
// The same when `da` holds a posting; when it holds none nothing is
// written.  The answer says whether the posting moved.
Result<bool> spostaSeRegistrata(const data::Database &db, const ChiaveRiga &da, const ChiaveRiga &a);

// Whole-table operations.  Each runs in one transaction and reports its
// progress as (done, total).
using Progresso = std::function<void(int fatto, int totale)>;

inline const QString DomandaAzzeramento = QStringLiteral("Sei sicuro di voler azzerare tutte le quantità ...");
inline const QString MessaggioElaborazioneTerminata = QStringLiteral("Elaborazione terminata con successo ....");

// Zeroing of every item and barcode: `inventario` clears the inventory
// counters, `movimenti` the movements (on-hand = inventory); always the
// average cost becomes the last cost and the value on-hand × that cost.
Status azzeramento_giacenze(const data::Database &db, bool inventario, bool movimenti,
                            const Progresso &progresso = {});

// One step of a whole-table operation: an UPDATE of `articoli` or
// `codean` whose last two parameters are the range of rows ("... WHERE
// rowid BETWEEN ? AND ?"), after its own `parametri`.
struct PassaggioTabella {
    QString tabella;    // "articoli" or "codean"
    QString sql;
    QVariantList parametri;
};

// Runs each step over its table range by range, all in one transaction;
// the progress total is the rows of every step.
Status eseguiPassaggi(const data::Database &db, const QList<PassaggioTabella> &passaggi,
                      const Progresso &progresso = {});

// Repair of a negative average cost.  False when there are no items.
Result<bool> correzione_cmp(const data::Database &db);

// ---- The recounts of the moved quantities ----------------------------------
//
// Which documents move stock is said once, by the postings: a recount
// rebuilds the counters from what the documents' postings moved.  A line
// the journal knows counts exactly what its posting moved (the item and
// barcode it moved, its quantity with its factor and sign, on the item and
// on the barcode; nothing when its gate was closed, it was taken back or
// its posting went on to a line it was converted into).  Only a line the
// journal does not know, posted before the journal was kept, is counted
// by its document table's rule on the line as stored, written with the
// conditions below, which are those of the postings.
//
// The statements of a recount share their parameters, as
// `parametriRiconteggio` gives them: ?1 and ?2 the first and last day
// (NULL: no bound), ?3 "SI" (the stock flag that moves stock), ?4 "E" (a
// supplier order received into stock), ?5 "M" (the sign of a credit note's
// type), ?6 "FATTACQIMM" (the type a supplier order made straight into an
// invoice takes).  A movement statement yields rows of: `codice` (item), `ean`
// (barcode), `acq` and `ven` (the item's purchased and sold quantities),
// `eacq` and `even` (the barcode's).
QVariantList parametriRiconteggio(QDate dal, QDate al);

// The journal's postings dated within ?1..?2, as movement rows.
QString movimentiRegistrati();

// The condition that line `alias` of line table `tabella` (its company in
// column `societa`, year `bannoc`, number `bnumer`, line `bns`) has no
// journal row: only such a line is counted by its table's rule.
QString rigaSenzaGiornale(const QString &tabella, const QString &alias, const QString &societa);

// The condition that header `alias`'s document type moves stock, as the
// documents read it before they post: `tipodoc` holds the type with `maga`
// "SI" (?3).  A type missing from the table, or with an empty flag, moves
// nothing.  `si` names the parameter holding "SI" in a statement whose
// parameters are not the recount's.
QString tipoMuoveMagazzino(const QString &alias, const QString &si = QStringLiteral("?3"));

// The condition that header `alias`'s document type is a credit note's
// (`segno` "M", ?5): its lines bring goods back.
QString tipoNotaCredito(const QString &alias);

// The condition that line `alias` names an item the postings move: a code
// that does not begin with a blank and is on file (a line whose item is
// missing moves nothing, its barcode included).
QString rigaConArticolo(const QString &alias);

// The condition that line `alias` carries a barcode, which every sale's
// posting asks of its line.
QString rigaConBarcode(const QString &alias);

// Which counters a recount rebuilds.
enum class Riconteggio {
    // The purchased quantities: qacq and eacq := what was bought, and the
    // quantity on hand moved by the change.
    Acquisti,
    // Purchased and sold: qacq, qven, eacq, even := what was bought and
    // sold, on hand := inventory + bought - sold.
    AcquistiEVendite,
};

// The movement rows of a recount, one statement for both: the journal's
// postings, then each line the journal does not know by its table's rule,
// on the item and barcode the line names, dated by its header:
//   - bought: the lines of supplier documents received into stock
//     (`testao`/`ordini`, `fl1ts` "E", of a type that moves stock, not the
//     type of an order made straight into an invoice), by the received
//     quantity `quanci`; supplier invoice lines are the journal's only;
//   - sold (`AcquistiEVendite` only), lines with a barcode: sales delivery
//     notes and returns whatever their type, invoices of a type that moves
//     stock by their quantity, credit notes' lines (of a type that moves
//     stock or not) bringing the goods back whatever their sign.
QString movimentiDocumenti(Riconteggio cosa);
// The tables those rows read.
QStringList tabelleMovimenti(Riconteggio cosa);

// Rebuilds the counters from the movement rows of `movimenti` (whose
// parameters are those of `parametriRiconteggio`), on every item and
// barcode: one without movements gets 0.  A counter already holding its
// movements (to the sixth decimal, the precision of a typed quantity) is
// left exactly as it is, and the stock value moves only by the change of
// the quantity on hand, at the average cost: a recount that finds the
// counters as the postings left them changes nothing, and a second run
// changes nothing either.  One transaction; progress as `eseguiPassaggi`.
Status ricontaContatori(const data::Database &db, Riconteggio cosa, const QString &movimenti, QDate dal, QDate al,
                        const Progresso &progresso = {});

} // namespace vesk::items
