#pragma once
// The one save of document lines, for every kind of document.  Each line
// is checked as every editor checks it (another item on a chosen line, a
// priced line's VAT code on file), its item completed from its barcode or
// code and priced by the line-price rule, its total computed by the kind's
// line-total rule; then the document's one save writes it, refusing a VAT
// code one too many for the document's VAT summary, and runs the kind's
// totals step.  The answer is the lines written, the document's totals
// and the warnings of the save.

#include "documents/prezzo_riga.h"
#include "documents/salvataggio.h"
#include "documents/totali.h"

#include <functional>
#include <optional>

namespace vesk::documents {

inline const QString MsgCodiciDiversi =
    QStringLiteral("ATTENZIONE !!!! Codici articoli diversi,devi prima eliminare il vecchio ...");
inline const QString MsgIvaInesistente =
    QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...");
inline const QString MsgArticoloInesistente = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");

// A line to save.
struct RigaNuova {
    int numero = 0;                 // 0: a new line; else the chosen line
    bool articolo = true;           // "AR" item line, else "NO" note line
    // The item as typed: the barcode decides when given.  An item line
    // naming either is completed from the barcode's and the item's data.
    QString codart;
    QString ean;
    // False: the line's item fields are written as given, without the item
    // being looked up (a cell of a stored line rewritten from the grid).
    bool completa = true;
    Decimal quantita;
    // The quantity received (`quanci`, the lines of a supplier's
    // document); none: not written.
    std::optional<Decimal> ricevuta;
    // None: the price and discount of the line-price rule.
    std::optional<Decimal> prezzo;
    std::optional<Decimal> sconto;
    // The other fields to write; the rule's own (`tipmov`, `quantita`,
    // the price, the discount, `totrig`, the item's) replace any given
    // here.
    data::Values campi;
    // Fields written only when the line is new (stored as a new one).
    data::Values soloNuova;
    std::optional<RigaOrigine> origine;
};

// A kind's own completion of a line from its item, in the place of the
// line-price rule: it writes the item's fields into `campi` and answers
// the item the line names (empty: none), or refuses the line.  Run for
// item and note lines alike.
using CompletaRiga =
    std::function<Result<QString>(const data::Database &, const RigaNuova &riga, data::Values &campi)>;

// What sets one kind's lines apart, in plain fields the folder declaring
// the kind fills.
struct TipoRiga {
    Disposizione disposizione;
    RegolaTotaleRiga regola = RegolaTotaleRiga::Ordine;
    // The fields the line's price and discount are written into; an empty
    // discount field: the kind's lines have none (a purchase line's cost
    // carries its discounts).
    QString campoPrezzo = QStringLiteral("prezzo");
    QString campoSconto = QStringLiteral("sconto");
    // The line total values the quantity received, not the one ordered (a
    // supplier invoice bills what was delivered).
    bool totaleDalRicevuto = false;
    // The kind's own completion of a line; none: the barcode, the item's
    // card and the line-price rule complete an item line.
    CompletaRiga completa;
    // An item line must name a barcode on file (the delivery notes').
    bool barcodeRichiesto = false;
    // The refusal of a barcode not on file.
    QString barcodeInesistente = MsgArticoloInesistente;
    // An item line whose item has no card is refused; false: it is written
    // and the save warns that its stock did not move (the delivery notes',
    // whose barcode on file is enough).
    bool schedaRichiesta = true;
    // Not empty: an item line of quantity 0 is refused with it, once its
    // item has been checked (the invoice editor's rule).
    QString quantitaZero;
    // `colli` is written with the quantity.
    bool colliDallaQuantita = false;
    // False: the save only checks the lines against the VAT summary and
    // leaves the answer's totals empty (a run that writes many documents
    // and shows no totals).
    bool totaliRichiesti = true;
    // The kind's totals step, run once the lines are written and checked
    // (it stores the header's totals); none: the header holds none.
    PassoDocumento totali;
    // The same step for a kind that values the lines the save has just
    // read to check them: they are handed over instead of read again.
    // Set beside `totali`, which serves where the lines were not read.
    std::function<Status(const data::Database &, const ChiaveDocumento &, const QList<data::Row> &)> totaliDalleRighe;
    // With `termini`: the kind's totals step handed the totals the save has
    // just computed over all the lines under those terms, instead of
    // reading and computing them again.  Set beside `totali`.
    std::function<Status(const data::Database &, const ChiaveDocumento &, const TotaliDocumento &)> totaliCalcolati;
    // The kind's own terms for reading its lines into the VAT summary (the
    // inventories'): the refusal of a VAT code one too many and the
    // answer's totals follow them, over all the document's lines, instead
    // of the sales documents' rule.
    std::optional<TerminiTotali> termini;
    // An item line naming no barcode and an item code no card or list has
    // is written with the code as typed and nothing of a card (the
    // inventories': a count may name an item not on file, whose stock the
    // confirmation then leaves alone with a warning).
    bool codiceSenzaScheda = false;
    // The item's costs (`costof`, `cosmp`) are written only on a line that
    // names a barcode on file (the inventories').
    bool costiDalBarcode = false;
};

struct RigaScritta {
    int numero = 0;
    data::Values campi;             // the fields written, without the key
};

struct EsitoRighe {
    ChiaveDocumento chiave;         // the document, numbered when it was new
    QList<RigaScritta> righe;       // in the order given
    TotaliDocumento totali;         // the document's totals with the lines in it
    // The save's warnings: lines whose item or barcode is not on file,
    // which moved no stock.
    QStringList avvisi;
};

// Checks and completes `righe` and puts them into `s`, whose header part
// the caller has prepared (layout, key, header, stock rule), with the
// step that refuses a VAT code one too many, counts the totals into
// `esito.totali` and runs the kind's totals step.  `listino` names the
// document's list, date and customer the lines are priced from.  For a
// caller that runs `salva` itself; `esito` must outlive that save.
// `aliquote`: the VAT table, when the caller read it inside the
// transaction the save runs in (a run writing many documents in one).
Status preparaRighe(const data::Database &db, const TipoRiga &tipo, const RichiestaRiga &listino,
                    SalvataggioDocumento &s, const QList<RigaNuova> &righe, EsitoRighe &esito,
                    std::optional<TabellaAliquote> aliquote = std::nullopt);

// Saves `righe` on the document `s` prepares, in one save: either every
// line is written or none.
Result<EsitoRighe> salvaRighe(const data::Database &db, const TipoRiga &tipo, const RichiestaRiga &listino,
                              SalvataggioDocumento s, const QList<RigaNuova> &righe);

// The total of a line by `tipo`'s rule.
Decimal totaleRiga(const TipoRiga &tipo, bool rigaArticolo, Decimal quantita, Decimal prezzo, Decimal sconto);

} // namespace vesk::documents
