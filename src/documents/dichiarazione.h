#pragma once
// What the core knows of each kind of document: its layout, how its line
// total is made, which totals its save writes, how a new one is numbered,
// how a line is completed before it is written, and the table whose
// status fields its states describe.  The folder that declares a kind's
// tables declares the kind, when it registers its tables; the rules look
// it up by name, so this folder names no table of the folders above it.

#include "documents/disposizione.h"
#include "documents/salvataggio.h"
#include "documents/salvataggio_riga.h"
#include "documents/totali.h"
#include "documents/totali_acquisto.h"
#include "documents/totali_inventario.h"

#include <functional>
#include <optional>

namespace vesk::documents {

// Which totals a save of the kind writes.
enum class FamigliaTotali {
    // Orders and delivery notes: the sums of the stored lines, answered to
    // the editor; the header stores none.
    Righe,
    // Invoices and credit notes: the totals and the VAT summary stored in
    // the header, by the family's one writer.
    Fattura,
    // The header stores no totals and the save answers none.
    Nessuna,
    // Inventories: the totals and the VAT summary of the inventory's own
    // lines stored in the header, by the inventories' one writer.
    Inventario,
    // A supplier's order or delivery note: the sums of the stored lines
    // answered, and the value of its goods stored in the header (`totimp`,
    // `totiva`, `totale`) by the family's one writer.
    Merce,
    // Supplier invoices: the purchase totals of the invoice's own lines
    // (the header's discounts, transport costs and rounding, the company's
    // transport code) and the VAT summary stored in the header, by the
    // family's one writer (documents/totali_acquisto.h).
    Acquisto,
    // Returns and other documents of `reste`: the invoice family's rule
    // without stamp duty or expenses, stored as the three totals only.
    SoloTotali,
};

struct DichiarazioneDocumento {
    QString nome;                       // how the rules ask for it: "ordini", "bolle", ...
    Disposizione disposizione;
    // The tables' declarations: when given, every value a save writes is
    // checked against its column.
    const data::TableDecl *dichiarazioneTestata = nullptr;
    const data::TableDecl *dichiarazioneRighe = nullptr;
    RegolaTotaleRiga regolaRiga = RegolaTotaleRiga::Ordine;
    FamigliaTotali totali = FamigliaTotali::Righe;
    // How a new document is numbered.  A series named here is the kind's
    // own; an empty one is the document type's, read when saving.
    Numerazione numerazione;
    // How the kind's lines are written where they differ from a sale's:
    // the fields of the price and the discount (none: the kind's lines
    // have no discount), the line total over the quantity received, and
    // the kind's own completion of a line from its item (none: the
    // barcode, the item's card and the line-price rule complete it).
    QString campoPrezzo = QStringLiteral("prezzo");
    QString campoSconto = QStringLiteral("sconto");
    bool totaleDalRicevuto = false;
    CompletaRiga completaRiga;
    // The kind's own refusal of a change to a stored document, asked after
    // its state (empty: allowed).
    std::function<QString(const data::Row &testata)> rifiuto;
    // The kind's own words for a change its document's state refuses
    // (empty: the status table's).
    std::function<QString(Stato)> testoStato;
    // The kind's own words for a document no longer on file (none: the
    // core's).
    std::function<QString(const ChiaveDocumento &)> scomparso;
    QString tabellaStati;               // the header table of its status fields
    // The status fields of that table and their letters; declaring the
    // kind declares them (none: the table's states are declared apart or
    // it has none).
    QList<CampoStato> stati;
    // The status fields of the line table and their letters, declared with
    // the kind (an inventory's lines are marked posted one by one).
    QList<CampoStato> statiRighe;
    // The stock rule its lines post by; none: the kind moves no stock.
    std::optional<items::Documento> magazzino;
};

// Declares a kind, and the status fields it names; a later declaration
// of the same name replaces it.
void dichiaraDocumento(const DichiarazioneDocumento &d);
// The kind declared as `nome`, or none.
std::optional<DichiarazioneDocumento> dichiarazione(const QString &nome);
// The kind whose header table is `testata`, or none.
std::optional<DichiarazioneDocumento> dichiarazioneDellaTestata(const QString &testata);

// A save of the kind: its layout, its numbering options and its totals
// step (for the `Righe` family the totals go into `totali`, checking the
// VAT codes of the lines `scritte` as `passoTotaliRighe` does; for the
// `Inventario` family the lines' totals it stored go into `totali`).
// The tables' declarations and the stock rule are set when the kind
// names them.
void applica(const DichiarazioneDocumento &d, SalvataggioDocumento &s, TotaliDocumento *totali = nullptr,
             QList<int> scritte = {});

// The totals step a save of the kind runs.
PassoDocumento passoTotali(const DichiarazioneDocumento &d, TotaliDocumento *totali = nullptr,
                           QList<int> scritte = {});

// The kind's lines as the one line save writes them: its layout, its
// line-total rule and fields, its completion, and its header's totals
// writer (the sums of the lines are the save's own).
TipoRiga tipoRiga(const DichiarazioneDocumento &d);
// The lines of the kind declared as `nome`, or none.
std::optional<TipoRiga> tipoRiga(const QString &nome);

// The refusal of a change to the stored document whose header is
// `testata`: its state first (in the kind's words when it has them), then
// the kind's own check; empty when allowed.
QString rifiutoModifica(const DichiarazioneDocumento &d, const data::Row &testata);

// The stored header of document `k` of the kind, or the refusal of a
// document no longer on file (in the kind's words), as `Causa::Scomparsa`.
Result<data::Row> testataDi(const data::Database &db, const DichiarazioneDocumento &d, const ChiaveDocumento &k);

// The goods of a supplier's order or delivery note as its lists, print and
// header value them: each line's amount in the slot of its VAT code, each
// slot's tax at the rate its code gives, no discount and no transport.
// With `consegnato`, what was delivered: each line its final cost times
// the delivered quantity, to the cent, a line delivered 0 counting
// nothing; otherwise what was ordered, the lines' stored amounts.
// Refused as the purchase totals refuse: an amount without a VAT code, an
// eighth code.
Result<TotaliAcquisto> valoreMerce(const QList<data::Row> &righe, bool consegnato);

// The `Merce` family's writer: stores in the header of document `k` the
// taxable amount, VAT and total of its goods, an open document by what
// was ordered, a received or invoiced one by what was delivered.  Lines
// the totals refuse leave the three empty rather than wrong; a header not
// on file is left alone.
Status scriviTotaliMerce(const data::Database &db, const Disposizione &d, const ChiaveDocumento &k);
// The same over lines `righe` of the document already read, in line
// order, with `bns`, `totrig`, `iva`, `bflag2`, `quantita`, `quanci` and
// `costof`.
Status scriviTotaliMerce(const data::Database &db, const Disposizione &d, const ChiaveDocumento &k,
                         const QList<data::Row> &righe);

} // namespace vesk::documents
