#pragma once
// What the item windows do to a whole item: delete it with everything that
// names it.

#include "data/database.h"

#include <optional>

namespace vesk::items {

inline const QString DomandaEliminaArticolo = QStringLiteral("Sei sicuro di voler cancellare questo Articolo ...");
inline const QString ArticoloMovimentato =
    QStringLiteral("Questo Articolo  non può essere eliminato perchè è movimentato ...");
inline const QString ArticoloScomparso =
    QStringLiteral("ATTENZIONE !!! L'articolo non è più in archivio: è stato eliminato da un'altra postazione.");

enum class Eliminazione { Eliminato, Movimentato, Scomparso };

// Deletes the item `codart` with its barcodes and its sales price-list
// rows, in one transaction, unless its quantity on hand, sold or
// purchased is not 0 (an empty counter counts as 0).
Result<Eliminazione> eliminaArticolo(const data::Database &db, const QString &codart);

// Adds the item `codart` with `valori` in one write transaction: false
// when the code is already on file, looked for under the write lock so
// that two desktops never store one code twice.  A failure carries the
// data layer's cause.
Result<bool> inserisciArticolo(const data::Database &db, const QString &codart, const data::Values &valori);

// The item `codart` as stored, or none.
Result<std::optional<data::Row>> rigaArticolo(const data::Database &db, const QString &codart);

// The purchase unit of the item `codart`; none when it is not on file.
Result<std::optional<QString>> unitaArticolo(const data::Database &db, const QString &codart);

} // namespace vesk::items
