#pragma once
// What the sales document editor reads and decides about its document
// besides saving it: the stored header as the editor opens it, the number
// a new document is offered, the price list the "Listino" box gives, the
// stamp duty a customer's document is proposed, how a supplier's line is
// priced (a sales list's price, or the item's cost), the totals shown or
// stored, and a line of the grid read back or rewritten in place.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/parte.h"
#include "pricelists/prezzo_riga.h"
#include "sales/editor/editor_fatture.h"

#include <QDate>

#include <optional>

namespace vesk::sales::editor {

// The document an editor opens on `chiave` with the type its opener
// handed over.
struct DocumentoAperto {
    bool inArchivio = false;            // a header is on file (number 0: never)
    qint64 cliente = 0;                 // the stored party
    int sede = 0;
    QString listino;                    // `codlis`, at most 3 characters
    std::optional<QDate> data;          // `dataor`; none: not on file or not a date
    std::optional<Decimal> bolli;       // the header's stamp duty, when it has one
    bool bloccato = false;              // `fl1ts` "T"
    // The stored header's type, else the one handed over; a type not on
    // file keeps that code, with nothing else of a type.
    TipoEditor tipo;
};
Result<DocumentoAperto> apriDocumento(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                      const QString &tipoRichiesto, const RegoleEditor &regole = {});

// What decides the number a new document's box is offered.
struct PropostaNumero {
    int societa = 0;
    int anno = 0;
    bool nuova = true;          // the header has not been saved yet
    bool dallaSerie = false;    // the first save takes the number from the series
    bool soloSeVuota = false;   // a number already in the box stays
    qint64 digitato = 0;        // the number the box holds (0: none)
};
// The next number of the type's series (numeroProposto).  None, the box
// keeping what it holds: a stored document, a document numbered at its
// first save, a box holding a number where `soloSeVuota`, a type without
// a series row.
Result<std::optional<qint64>> numeroDaProporre(const data::Database &db, const PropostaNumero &p, const TipoEditor &tipo);

// A price list the "Listino" box names that is not on file.
inline const QString MsgListinoNonInArchivio = QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!");

// The list a document takes from the "Listino" box: its first three
// characters, trimmed.  A supplier's "0" is no list (empty); "000", the
// web list, has no header and is taken as it is; any other code must be
// on file, a supplier's among the supplier lists, a customer's among the
// sales lists.  None: not on file.
Result<std::optional<QString>> listinoDigitato(const data::Database &db, const QString &testo, bool fornitore);

// The agent, list and payment term of the document.
struct CondizioniParte {
    int agente = 0;
    QString listino;
    int pagamento = 0;
};
// What the document takes from its party `p`, over what it holds: a
// customer gives its agent, list (at most 3 characters) and payment term,
// whatever they are; a supplier its agent and list only when it has them,
// and never its payment term.
CondizioniParte condizioniDellaParte(const documents::DatiParte &p, bool fornitore, CondizioniParte attuali);

// The stamp duty proposed to a document of `tipo` for `cliente`: the
// customer's own, when the type carries stamp duty and the customer has
// some; else none.
Result<std::optional<Decimal>> bolliProposti(const data::Database &db, const TipoEditor &tipo, qint64 cliente);

// Whether a line of the document takes its item's price from a sales list,
// as every document's line does: always for a customer's document; for a
// supplier's, when its list is kept as a sales list (a list that cannot be
// read is left to the sales lookup, which tells the failure).  Otherwise
// the line takes the item at its cost (articoloACosto).
bool rigaAPrezzoDiVendita(const data::Database &db, const TipoEditor &tipo, const QString &listino);

// The item `codice` of a supplier's line at its cost: the net cost of its
// row in force at `data` in supplier list `listino`, else the card's last
// cost, in `costo`.  None: the item is not on file.
Result<std::optional<pricelists::PrezzoArticolo>> articoloACosto(const data::Database &db, const QString &codice,
                                                                 const QString &listino, const QDate &data);

// The totals the editor shows.  With `memorizza` ("Ricalcola Totali")
// they are stored (memorizzaTotaliFattura); otherwise with the stamp duty
// typed, `bolli`, the stamp duty is stored as ricalcolaFattura stores it,
// and with none (an editor without a stamp-duty box) the header's counts
// and nothing is written.
Result<documents::RicalcoloFattura> totaliMostrati(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                   std::optional<Decimal> bolli, bool memorizza,
                                                   const RegoleEditor &regole = {});

// A stored line as the grid shows it, to be saved again with no cell
// typed: its number, quantity, price and discount.
CelleRigaFattura celleDellaRiga(const data::Row &riga);

// The stored values of row `rowid` of `tabella` into the fields of
// `valori` the row has, so that a row written from the grid shows what
// its save stored (the line's total with it).  A row no longer on file
// leaves them as they are.
Status valoriMemorizzati(const data::Database &db, const QString &tabella, qint64 rowid, data::Values &valori);

} // namespace vesk::sales::editor
