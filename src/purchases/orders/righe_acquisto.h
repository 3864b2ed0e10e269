#pragma once
// Storing and deleting one line of a purchase document (a supplier order,
// a supplier delivery note, a supplier invoice), and the item data its
// line windows show.  Every store is one save of the document through the
// document core, in one transaction: a new line numbered after the
// highest of the document inside it, a stored line rewritten under its
// number, refused while the document's state or the kind's own check
// does not allow it.  What sets the three kinds apart (the tables, the
// stock rule, the refusal) is data given by the kind.

#include "data/database.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace vesk::purchases::orders {

using documents::DichiarazioneDocumento;

inline const QString MsgQuantitaOrdinataZero = QStringLiteral("ATTENZIONE !!!! La Quantità ordinata è zero ...");
// A purchase line orders and receives goods: a quantity below zero would
// take goods out of stock at the receipt.
inline const QString MsgQuantitaNegativa =
    QStringLiteral("ATTENZIONE !!!! Le Quantità ordinata e consegnata non possono essere negative ...");
inline const QString DomandaCancellaRiga =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questo Articolo ?");
inline const QString TitoloCancellaRiga = QStringLiteral("Cancellazione Riga Ordine");
// A line window opened without its document.
inline const QString MsgNessunDocumentoAcquisto =
    QStringLiteral("ATTENZIONE !!!! Nessun documento aperto: aprire prima l'ordine o la bolla del fornitore ...");

// The purchase lines' own completion of a line from its item, for the
// kind's declaration: the item's packing factor (`imballo`, and `colli`
// as the packing factor times the quantity), type (`bflag3`) and group
// (`desgru`); a line without an item has packing factor 1 and neither.
// An item code not on file is refused, unless the code starts with a
// blank (a note line).  The unit is the typed one, or with
// `unitaDaArticolo` the item's (`umart`), `unitaSenzaArticolo` for a line
// without an item; with `noteSenzaArticolo` a note line is never looked
// up as an item.
struct RegoleRigaAcquisto {
    bool unitaDaArticolo = false;
    QString unitaSenzaArticolo;
    bool noteSenzaArticolo = false;
};
documents::CompletaRiga completaRigaAcquisto(const RegoleRigaAcquisto &regole);

// A purchase kind's line fields: the final cost as the price, no
// discount, the purchase line total, the completion of `regole`.
void righeAcquisto(DichiarazioneDocumento &d, const RegoleRigaAcquisto &regole);

inline const QString MsgBollaFatturata =
    QStringLiteral("ATTENZIONE !!!! La Bolla è stata fatturata e non può essere modificata ...");
inline const QString MsgNonBollaFornitore =
    QStringLiteral("ATTENZIONE !!!! Il documento non è una bolla ricevuta dal fornitore ...");

// The document a line window works on, read by its key: never from what
// another window left in the working context.
struct DocumentoAcquisto {
    data::Row testata;
    qint64 fornitore = 0;
    QString nomeFornitore;
    QString listino;                // the supplier's price list (`codlif`)
    QDate data;                     // the document's date, for the list row in force
    bool movimentaMagazzino = false;  // its type's `maga` is "SI"
};

// The document `chiave` of kind `tipo`; a document no longer on file is
// refused in the kind's words.
Result<DocumentoAcquisto> leggiDocumentoAcquisto(const data::Database &db, const DichiarazioneDocumento &tipo,
                                                 const documents::ChiaveDocumento &chiave);

// The refusal of a change to document `chiave` (its state, then the
// kind's own check); empty when allowed.
Result<QString> rifiutoModifica(const data::Database &db, const DichiarazioneDocumento &tipo,
                                const documents::ChiaveDocumento &chiave);

// The number a new line would take now: the highest plus one, 1 for none.
Result<int> prossimaRiga(const data::Database &db, const DichiarazioneDocumento &tipo,
                         const documents::ChiaveDocumento &chiave);

// Line `numero` of the document as stored, or none.
Result<std::optional<data::Row>> rigaAcquisto(const data::Database &db, const DichiarazioneDocumento &tipo,
                                              const documents::ChiaveDocumento &chiave, int numero);

// A line as its window stores it; the numbers already read from the boxes.
struct RigaAcquisto {
    documents::ChiaveDocumento documento;
    int numero = 0;                 // 0: a new line
    QString articolo;               // as typed: a leading blank makes a note line
    bool nota = false;              // a note line whatever its code
    QString ean;
    QString codiceFornitore;        // `codafo`
    QString descrizione;
    QString unita;
    QString iva;
    QString scontoMerce;            // `bflag2` as typed
    // Costs with five decimals, discounts per cent, the levy per unit.
    Decimal costoBase, sconto1, sconto2, sconto3, conai, costoFinito;
    Decimal quantita;               // ordered
    Decimal ricevuta;               // delivered (`quanci`, `collic`)
    bool movimentaMagazzino = false;  // the document's type moves stock
};

struct RigaAcquistoSalvata {
    int numero = 0;
    QStringList avvisi;             // the stock skip notices of the save
};

// Stores the line through the one line save of the document core, in one
// transaction with the check of its document.  Refused, with nothing
// written: a document no longer on file, one whose state or kind does not
// allow the change, and what the core refuses for every kind (an item
// code not on file, a stored line given another item than its own, a
// priced line's VAT code not on file, a VAT code one too many for the
// document).  A stored line another desktop removed meanwhile is stored
// as a new line.  The line is completed by its kind and totalled by the
// kind's rule.
Result<RigaAcquistoSalvata> salvaRigaAcquisto(const data::Database &db, const DichiarazioneDocumento &tipo,
                                              const RigaAcquisto &riga);

// Deletes line `numero` in one save of its document (its stock taken back
// when the kind moves stock), refused as a store is; a line not on file
// deletes nothing.
Status eliminaRigaAcquisto(const data::Database &db, const DichiarazioneDocumento &tipo,
                           const documents::ChiaveDocumento &chiave, int numero, bool movimentaMagazzino = false);

// The item that carries the supplier's code `codafo` (the first of them),
// or none.
Result<std::optional<data::Row>> articoloDelFornitore(const data::Database &db, const QString &codafo);

} // namespace vesk::purchases::orders
