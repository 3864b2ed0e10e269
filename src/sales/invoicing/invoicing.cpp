#include "sales/invoicing/invoicing.h"

#include "documents/documents.h"
#include "tables/riferimento.h"

namespace vesk::sales::invoicing {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaFatte());
    schema.add(tabellaFatmo());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("fatte"), QStringLiteral("fatmo"));
    // An invoice names its document type.
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("fatte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
}

} // namespace vesk::sales::invoicing
