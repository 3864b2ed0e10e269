#pragma once
// The refusal texts of the customer tables, shared by their declarations
// and the tables that refer to them.

#include <QString>

namespace vesk::customers {

inline const QString RifiutoCliente =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha dei movimenti in scadenze ...");

} // namespace vesk::customers
