#include "suppliers/suppliers.h"

#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::suppliers {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaAgenti());
    schema.add(tabellaAgentif());
    schema.add(tabellaFornitori());
    schema.add(tabellaProvvigioni());
    schema.add(tabellaProvviart());
    // The commission rows name their agent.
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("provvigioni"), {QStringLiteral("codage")}, RifiutoAgente});
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("provviart"), {QStringLiteral("codage")}, RifiutoAgente});
    // A supplier names its payment term.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("fornitori"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
}

} // namespace vesk::suppliers
