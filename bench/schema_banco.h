#pragma once
// The company database the document benchmarks start from: every table of
// every folder from the master data up to the invoices, as the program
// declares them.

#include "admin/admin.h"
#include "commissions/commissions.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

namespace vesk::banco {

inline data::Schema schemaDocumenti()
{
    data::Schema schema;
    admin::registerTables(schema);
    tables::registerTables(schema);
    suppliers::registerTables(schema);
    customers::registerTables(schema);
    items::registerTables(schema);
    pricelists::registerTables(schema);
    commissions::registerTables(schema);
    documents::registerTables(schema);
    sales::orders::registerTables(schema);
    sales::delivery::registerTables(schema);
    sales::invoicing::registerTables(schema);
    return schema;
}

// A new company database at `path` with every table; the failure, if any.
inline Status creaArchivioDocumenti(const QString &path)
{
    auto db = data::Database::openSeparate(path, data::OpenMode::Create);
    if (!db)
        return db.failure();
    if (auto pronto = data::bringUpToDate(*db, schemaDocumenti(), data::Store::Company); !pronto)
        return pronto.failure();
    return {};
}

} // namespace vesk::banco
