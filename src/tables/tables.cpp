#include "tables/tables.h"

#include "tables/dichiarazioni.h"
#include "tables/riferimento.h"

namespace vesk::tables {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaAliquote());
    schema.add(tabellaTabsca());
    schema.add(tabellaPagamenti());
    schema.add(tabellaColori());
    schema.add(tabellaBanche());
    schema.add(tabellaCategorie());
    registraTabelleRiferimento(schema);
}

} // namespace vesk::tables
