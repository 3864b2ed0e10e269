#pragma once
// A company database of its own for the delivery-note rules' tests, made
// from the declarations of every folder the delivery notes stand on.

#include "testbase.h"

#include "admin/admin.h"
#include "customers/customers.h"
#include "data/database.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/delivery.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vesk::test {

// A new database `file` in the test's home with the delivery notes'
// tables and those they refer to, with their starting rows.
inline data::Database archivioBolle(const QString &file)
{
    data::Schema schema;
    admin::registerTables(schema);
    tables::registerTables(schema);
    suppliers::registerTables(schema);
    customers::registerTables(schema);
    items::registerTables(schema);
    pricelists::registerTables(schema);
    documents::registerTables(schema);
    sales::orders::registerTables(schema);
    sales::delivery::registerTables(schema);
    const QString percorso = home() + QLatin1Char('/') + file;
    QFile::remove(percorso);
    auto aperto = data::Database::open(percorso, data::OpenMode::Create);
    EXPECT_TRUE(aperto.ok()) << aperto.error().toStdString();
    if (!aperto)
        return {};
    auto pronto = data::bringUpToDate(*aperto, schema, data::Store::Company);
    EXPECT_TRUE(pronto.ok()) << pronto.error().toStdString();
    return *aperto;
}

} // namespace vesk::test
