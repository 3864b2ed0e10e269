#include "purchases/orders/orders.h"

#include "documents/stati.h"
#include "purchases/orders/ordini_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::purchases::orders {

void registerStates()
{
    // One row is the order ("O"), then the delivery note of its received
    // goods ("B": corrected, cancelled back into the order or imported
    // into an invoice, never received again nor deleted as an order), then
    // invoiced ("F").
    using documents::Stato;
    documents::dichiaraStati({QStringLiteral("testao"),
                              {{QStringLiteral("fl2ts"),
                                {{StatoOrdine, Stato::Aperto},
                                 {StatoRicevuto, Stato::Ricevuto},
                                 {StatoFatturato, Stato::Fatturato}}}}});
}

void registerTables(data::Schema &schema)
{
    registerStates();
    schema.add(tabellaTestao());
    schema.add(tabellaOrdini());
    schema.add(tabellaOrdean());
    // The order names its payment term; the term is not deleted while an
    // order names it.
    schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("testao"), {QStringLiteral("codpagamento")},
                                                  tables::RifiutoPagamento});
    documents::dichiaraDocumento(regoleOrdiniFornitori());
}

} // namespace vesk::purchases::orders
