#include "sales/orders/orders.h"

#include "documents/documents.h"
#include "documents/stati.h"
#include "sales/orders/distinta.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

void registerStates()
{
    // An order is open while `flagfa` is "L" (empty for orders imported
    // from the handheld terminal); "B" it made a delivery note, "F" an
    // invoice, "A" it was cancelled.  `fl1ts` "S" marks it printed as a
    // picking list, which leaves it as it is.
    using documents::Stato;
    auto d = regoleOrdini();
    d.stati = {{QStringLiteral("flagfa"),
                {{StatoInCorso, Stato::Aperto},
                 {QString(), Stato::Aperto},
                 {StatoBollettato, Stato::Convertito},
                 {StatoFatturato, Stato::Fatturato},
                 {StatoAnnullato, Stato::Annullato}}},
               {QStringLiteral("fl1ts"), {{QString(), Stato::Aperto}, {OrdineStampato, Stato::Aperto}}}};
    documents::dichiaraDocumento(d);
}

void registerTables(data::Schema &schema)
{
    registerStates();
    schema.add(tabellaTesta());
    schema.add(tabellaMovimenti());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("testa"), QStringLiteral("movimenti"));
}

} // namespace vesk::sales::orders
