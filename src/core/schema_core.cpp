#include "core/schema_programma.h"

namespace vesk::core {

void registraTabelleMaster(data::Schema &schema);

void registerTables(data::Schema &schema)
{
    registraTabelleMaster(schema);
}

} // namespace vesk::core
