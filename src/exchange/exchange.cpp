#include "exchange/exchange.h"

#include "exchange/registro_importazioni.h"

namespace vesk::exchange {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaImportazioni());
}

} // namespace vesk::exchange
