#pragma once
// The refusal texts of the supplier and agent tables, shared by their
// declarations and their windows.

#include <QString>

namespace vesk::suppliers {

inline const QString RifiutoFornitore =
    QStringLiteral("Questo Fornitore non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString RifiutoAgente =
    QStringLiteral("Questo Agente non può essere eliminato perchè ha dei movimenti in scadenze ...");

} // namespace vesk::suppliers
