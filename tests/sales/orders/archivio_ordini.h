#pragma once
// A company database of its own for the order rules' tests, made from the
// declarations of every folder the orders stand on.

#include "testbase.h"

#include "admin/admin.h"
#include "customers/customers.h"
#include "data/database.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vesk::test {

// A new database `file` in the test's home with the orders' tables and
// those they refer to, and the tables `altre` declares (a later folder's).
inline data::Database archivioOrdini(const QString &file, void (*altre)(data::Schema &) = nullptr)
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
    if (altre)
        altre(schema);
    const QString percorso = home() + QLatin1Char('/') + file;
    EXPECT_TRUE(data::eliminaDatabase(percorso).ok());
    auto aperto = data::Database::open(percorso, data::OpenMode::Create);
    EXPECT_TRUE(aperto.ok()) << aperto.error().toStdString();
    if (!aperto)
        return {};
    auto pronto = data::bringUpToDate(*aperto, schema, data::Store::Company);
    EXPECT_TRUE(pronto.ok()) << pronto.error().toStdString();
    return *aperto;
}

} // namespace vesk::test
