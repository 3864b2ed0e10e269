#include "sales/delivery/delivery.h"

#include "documents/documents.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaBolte());
    schema.add(tabellaBolmo());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("bolte"), QStringLiteral("bolmo"));
    // A delivery note names its document type.
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("bolte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
}

} // namespace vesk::sales::delivery
