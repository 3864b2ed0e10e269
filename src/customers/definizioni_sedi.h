#pragma once
// The refusal texts of the delivery sites, shared by the declaration of
// `sedi` with its referrers and by the site windows, and the sites of a
// customer as the pickers list them.

#include <QString>

namespace vesk::customers {

inline const QString RifiutoSede =
    QStringLiteral("Questa Sede non può essere eliminata perchè ha dei movimenti in scadenze ...");

// The condition of the lists of one customer's sites (its code the one
// value).
inline const QString SediDiUnCliente = QStringLiteral("codcliente = ?");

// The sites of one customer (its code the one value), by code: the
// code, name and address of each.
inline const QString SediDelCliente =
    QStringLiteral("SELECT codsed, desede, indirizzo FROM sedi WHERE codcliente = ? ORDER BY codsed, rowid");

} // namespace vesk::customers
