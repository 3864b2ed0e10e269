#include "sales/orders/orders.h"

namespace vesk::sales::orders {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaTesta());
    schema.add(tabellaMovimenti());
}

} // namespace vesk::sales::orders
