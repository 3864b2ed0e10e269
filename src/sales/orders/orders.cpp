#include "sales/orders/orders.h"

#include "documents/documents.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaTesta());
    schema.add(tabellaMovimenti());
    schema.add(tabellaOrdean());
    schema.add(tabellaScadenze());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("testa"), QStringLiteral("movimenti"));
    documents::dichiaraDocumento(regoleOrdini());
}

} // namespace vesk::sales::orders
