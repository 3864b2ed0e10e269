#include "searches/searches.h"

#include "searches/controllo.h"
#include "searches/stati01.h"

namespace vesk::searches {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaStati01());
    schema.add(tabellaStati02());
}

} // namespace vesk::searches
