#include "suppliers/suppliers.h"

#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::suppliers {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaAgenti());
    schema.add(tabellaAgentif());
    schema.add(tabellaFornitori());
    // A supplier names its payment term.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("fornitori"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
}

} // namespace vesk::suppliers
