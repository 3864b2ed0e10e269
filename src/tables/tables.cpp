#include "tables/tables.h"

#include "tables/dichiarazioni.h"

namespace vesk::tables {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaAliquote());
}

} // namespace vesk::tables
