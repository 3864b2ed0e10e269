#include "sales/orders/orders.h"

#include "customers/definizioni_sedi.h"
#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::sales::orders {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaTesta());
    schema.add(tabellaMovimenti());
    // An order names its payment term.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("testa"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("testa"), {QStringLiteral("agente")}, suppliers::RifiutoAgente});
    // An order names its delivery site by customer and site.
    schema.addReferrer(QStringLiteral("sedi"), {QStringLiteral("testa"), {QStringLiteral("cliente"), QStringLiteral("codsede")}, customers::RifiutoSede});
}

} // namespace vesk::sales::orders
