#pragma once
// The commands of an inventory as a whole: the cost refresh of its lines
// from the items' last cost, its confirmation into stock and its
// deletion.  Each is one write transaction over the document core's save
// or deletion, with the inventory rule of the stock service: what a line
// posts is kept in the stock journal, and taking it back undoes exactly
// that (the quantity as stored, the value at the cost it was posted at,
// the barcode even when the item row is gone).

#include "stock/inventari.h"

namespace vesk::stock {

inline const QString MsgInventarioInesistente = QStringLiteral("ATTENZIONE !!!! Invantario non esistente ...");
inline const QString MsgInventarioSparito =
    QStringLiteral("ATTENZIONE !!! L'inventario non è più in archivio: non è stato cancellato nulla.");
inline const QString DomandaCancellaInventario =
    QStringLiteral("ATTENZIONE !!! Sei sicuro di voler cancellare questo Inventario ...");
inline const QString MsgInventarioGiaConfermato =
    QString::fromUtf8("ATTENZIONE !!!! L'Inventario è già stato confermato...");
inline const QString MsgScegliInventario = QStringLiteral("Attenzione!    Devi prima selezionere un Inventario");

// "Aggiorno costi": every item line whose item is on file takes the item's
// last cost `cofart` as its `costof` and `prezzo`, and quantity × that
// cost as its total; note lines and lines of items not on file stay.  A
// posted line is stored again through the stock rule, so only the value
// difference moves and a later deletion takes back what then stands
// posted.  The header's totals are stored by the same save.  An
// inventory without lines is left as it is.
Result<TotaliInventario> aggiornaCostiInventario(const data::Database &db, const documents::ChiaveDocumento &chiave);

struct EsitoConferma {
    int registrate = 0;         // item lines posted now
    int note = 0;               // note lines marked now
    QStringList avvisi;         // items or barcodes not on file
};

// Confirms the inventory into stock in one transaction: each item line
// not yet posted ("E") is posted by the inventory rule (its quantity
// unchanged, its value at `prezzo`, its own item row and barcode row each
// found by its own code) and marked "E"; note lines are marked "E" and
// move nothing; the header is marked "R", every mark written by the save
// as the inventory kind's states allow.  A line already posted is never
// posted again.  A header not on file is refused
// (`MsgInventarioInesistente`) with nothing written.  `progresso` is told
// after each item line.
Result<EsitoConferma> confermaInventario(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                         const items::Progresso &progresso = {});

// Deletes the inventory in one transaction: the posted item lines taken
// back from the journal, every line and the header deleted, the number
// released from the type's series when it is the series' last.  Nothing
// is deleted when no header of the company, year and number has the
// inventory type (`MsgInventarioSparito`).
Status cancellaInventario(const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::stock
