#pragma once
// A company database of its own for the delivery-note rules' tests: the
// orders' tables, those they refer to, and the delivery notes' own, with
// their starting rows.

#include "sales/delivery/delivery.h"
#include "sales/orders/archivio_ordini.h"

namespace vesk::test {

inline data::Database archivioBolle(const QString &file)
{
    return archivioOrdini(file, &sales::delivery::registerTables);
}

} // namespace vesk::test
