#include "sales/delivery/delivery.h"

#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaBolte());
    schema.add(tabellaBolmo());
    // A delivery note names its payment term and its document type.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("bolte"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("bolte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("bolte"), {QStringLiteral("agente")}, suppliers::RifiutoAgente});
}

} // namespace vesk::sales::delivery
