#include "cashbook/cashbook.h"

#include "cashbook/prima_nota.h"
#include "cashbook/scadenze_agenda.h"

namespace vesk::cashbook {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaComepago());
    schema.add(tabellaMesi());
}

} // namespace vesk::cashbook
