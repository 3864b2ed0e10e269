#include "statistics/statistics.h"

#include "statistics/statistiche_acquisti.h"

namespace vesk::statistics {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaStafo01());
    schema.add(tabellaStati03());
}

} // namespace vesk::statistics
