#include "sales/invoicing/invoicing.h"

namespace vesk::sales::invoicing {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaFatte());
    schema.add(tabellaFatmo());
}

} // namespace vesk::sales::invoicing
