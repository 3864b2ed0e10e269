#include "sales/delivery/delivery.h"

namespace vesk::sales::delivery {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaBolte());
    schema.add(tabellaBolmo());
}

} // namespace vesk::sales::delivery
