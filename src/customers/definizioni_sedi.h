#pragma once
// The refusal texts of the delivery sites, shared by the declaration of
// `sedi` with its referrers and by the site windows.

#include <QString>

namespace vesk::customers {

inline const QString RifiutoSede =
    QStringLiteral("Questa Sede non può essere eliminata perchè ha dei movimenti in scadenze ...");

} // namespace vesk::customers
