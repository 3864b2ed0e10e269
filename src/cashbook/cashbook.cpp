#include "cashbook/cashbook.h"

#include "cashbook/prima_nota.h"

namespace vesk::cashbook {

void registerTables(data::Schema &schema) { schema.add(tabellaComepago()); }

} // namespace vesk::cashbook
