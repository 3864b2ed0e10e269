#include "suppliers/suppliers.h"

namespace vesk::suppliers {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaAgenti());
}

} // namespace vesk::suppliers
