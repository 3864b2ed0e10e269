#include "sales/orders/orders.h"

#include "tables/definizioni.h"

namespace vesk::sales::orders {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaTesta());
    schema.add(tabellaMovimenti());
    // An order names its payment term.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("testa"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
}

} // namespace vesk::sales::orders
