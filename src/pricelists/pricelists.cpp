#include "pricelists/pricelists.h"

namespace vesk::pricelists {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaListini());
    schema.add(tabellaListi01());
    schema.add(tabellaListi02());
}

} // namespace vesk::pricelists
