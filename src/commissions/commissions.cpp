#include "commissions/commissions.h"

#include "suppliers/definizioni_fornitori.h"

namespace vesk::commissions {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaProvvigioni());
    schema.add(tabellaProvviart());
    // The commission rows name their agent.
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("provvigioni"), {QStringLiteral("codage")}, suppliers::RifiutoAgente});
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("provviart"), {QStringLiteral("codage")}, suppliers::RifiutoAgente});
}

} // namespace vesk::commissions
