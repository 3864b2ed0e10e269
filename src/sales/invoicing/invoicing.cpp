#include "sales/invoicing/invoicing.h"

#include "customers/definizioni_sedi.h"
#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::sales::invoicing {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaFatte());
    schema.add(tabellaFatmo());
    // An invoice names its payment term and its document type.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("fatte"), {QStringLiteral("codpagamento")}, tables::RifiutoPagamento});
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("fatte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
    schema.addReferrer(QStringLiteral("agenti"), {QStringLiteral("fatte"), {QStringLiteral("agente")}, suppliers::RifiutoAgente});
    // An invoice names its delivery site by customer and site.
    schema.addReferrer(QStringLiteral("sedi"), {QStringLiteral("fatte"), {QStringLiteral("cliente"), QStringLiteral("codsede")}, customers::RifiutoSede});
}

} // namespace vesk::sales::invoicing
