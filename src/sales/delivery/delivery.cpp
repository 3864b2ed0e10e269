#include "sales/delivery/delivery.h"

#include "documents/documents.h"
#include "sales/delivery/bolle.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaBolte());
    schema.add(tabellaBolmo());
    schema.add(tabellaReste());
    for (const data::TableDecl &t : {tabellaCausave(), tabellaPorto(), tabellaAcura(), tabellaAspetto()})
        schema.add(t);
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("bolte"), QStringLiteral("bolmo"));
    documents::dichiaraDocumento(regoleBolle());
    // A delivery note names its document type.
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("bolte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
}

} // namespace vesk::sales::delivery
