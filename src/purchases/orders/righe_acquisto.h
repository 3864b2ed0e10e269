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
#include "documents/salvataggio.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace vesk::purchases::orders {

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

// What sets one kind of purchase line apart.
struct TipoRigaAcquisto {
    documents::Disposizione disposizione;
    const data::TableDecl *dichiarazioneTestata = nullptr;
    const data::TableDecl *dichiarazioneRighe = nullptr;
    // The stock rule of the lines; none: they move no stock.
    std::optional<items::Documento> magazzino;
    // The kind's own refusal of a change to the document whose stored
    // header is given (empty: allowed); asked for saves and deletions
    // alike, after the document states.
    std::function<QString(const data::Row &testata)> rifiuto;
    // The kind's own words for a change its document's state refuses
    // (empty: the status table's).
    std::function<QString(documents::Stato)> testoStato;
    // The line takes its item's unit (`umart`; blank without an item),
    // never the typed one.
    bool unitaDaArticolo = false;
    // A code that starts with a blank is a note line, never looked up as
    // an item.
    bool noteSenzaArticolo = false;
    // With the item's unit: the unit of a line without an item.
    QString unitaSenzaArticolo;
    // The kind's own words for a document no longer on file (none: the
    // order's).
    std::function<QString(const documents::ChiaveDocumento &)> scomparso;
    // Run inside each store and deletion, after the lines: the header's
    // totals brought up to its lines (none: the header stores none).
    documents::PassoDocumento totaliTestata;
};

// The supplier-order lines: no stock moves (the goods reach stock when the
// order becomes a delivery note), nothing changes once the order was
// received or invoiced.
const TipoRigaAcquisto &tipoRigaOrdineFornitore();

inline const QString MsgBollaFatturata =
    QStringLiteral("ATTENZIONE !!!! La Bolla è stata fatturata e non può essere modificata ...");
inline const QString MsgNonBollaFornitore =
    QStringLiteral("ATTENZIONE !!!! Il documento non è una bolla ricevuta dal fornitore ...");

// The supplier delivery-note lines (the lines of an order once received,
// in the same rows): changed while the note is received, never once it
// was invoiced; each store posts by the correction rule only what changed
// since the line's last posting, its deletion takes that back.  The unit
// is the item's, and a note line is never looked up as an item.
const TipoRigaAcquisto &tipoRigaBollaFornitore();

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
// refused with the order's message.
Result<DocumentoAcquisto> leggiDocumentoAcquisto(const data::Database &db, const TipoRigaAcquisto &tipo,
                                                 const documents::ChiaveDocumento &chiave);

// The refusal of a change to document `chiave` (its state, then the
// kind's own check); empty when allowed.
Result<QString> rifiutoModifica(const data::Database &db, const TipoRigaAcquisto &tipo,
                                const documents::ChiaveDocumento &chiave);

// The number a new line would take now: the highest plus one, 1 for none.
Result<int> prossimaRiga(const data::Database &db, const TipoRigaAcquisto &tipo,
                         const documents::ChiaveDocumento &chiave);

// Line `numero` of the document as stored, or none.
Result<std::optional<data::Row>> rigaAcquisto(const data::Database &db, const TipoRigaAcquisto &tipo,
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
    double costoBase = 0, sconto1 = 0, sconto2 = 0, sconto3 = 0, conai = 0, costoFinito = 0;
    double quantita = 0;            // ordered
    double ricevuta = 0;            // delivered (`quanci`, `collic`)
    bool movimentaMagazzino = false;  // the document's type moves stock
};

struct RigaAcquistoSalvata {
    int numero = 0;
    QStringList avvisi;             // the stock skip notices of the save
};

// Stores the line in one save of its document.  Refused, with nothing
// written: a document no longer on file, one whose state or kind does not
// allow the change, an item code not on file ("Articolo inesistente"), a
// stored line given another item than its own ("Codici articoli
// diversi").  A stored line another desktop removed meanwhile is stored as
// a new line.  The line takes the item's packing factor, type and group;
// `colli` is the packing factor times the quantity, `totrig` the final
// cost times the quantity to the cent.
Result<RigaAcquistoSalvata> salvaRigaAcquisto(const data::Database &db, const TipoRigaAcquisto &tipo,
                                              const RigaAcquisto &riga);

// Deletes line `numero` in one save of its document (its stock taken back
// when the kind moves stock), refused as a store is; a line not on file
// deletes nothing.
Status eliminaRigaAcquisto(const data::Database &db, const TipoRigaAcquisto &tipo,
                           const documents::ChiaveDocumento &chiave, int numero, bool movimentaMagazzino = false);

// The item that carries the supplier's code `codafo` (the first of them),
// or none.
Result<std::optional<data::Row>> articoloDelFornitore(const data::Database &db, const QString &codafo);

} // namespace vesk::purchases::orders
