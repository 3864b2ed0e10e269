#include "customers/customers.h"

namespace vesk::customers {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaClienti());
    schema.add(tabellaSedi());
}

} // namespace vesk::customers
