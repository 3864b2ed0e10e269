#include "items/items.h"

namespace vesk::items {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaArticoli());
}

} // namespace vesk::items
