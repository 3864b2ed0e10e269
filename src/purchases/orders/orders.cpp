#include "purchases/orders/orders.h"

#include "tables/definizioni.h"

namespace vesk::purchases::orders {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaTestao());
    schema.add(tabellaOrdini());
    // The order names its payment term; the term is not deleted while an
    // order names it.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("testao"), {QStringLiteral("codpagamento")},
                                                  tables::RifiutoPagamento});
}

} // namespace vesk::purchases::orders
