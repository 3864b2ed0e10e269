#include "customers/customers.h"

namespace vesk::customers {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaClienti());
}

} // namespace vesk::customers
