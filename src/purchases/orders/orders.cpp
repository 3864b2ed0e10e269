#include "purchases/orders/orders.h"

#include "documents/stati.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::purchases::orders {

void registerStates()
{
    // One row is the order ("O"), then the delivery note of its received
    // goods ("B": corrected, cancelled back into the order or imported
    // into an invoice, never received again nor deleted as an order), then
    // invoiced ("F").  `fl1ts` "E" marks the goods gone out of the order
    // (received, or the order invoiced directly): it is no longer an open
    // order, whatever `fl2ts` says.  `fl3ts` "F" once a supplier invoice
    // took the row; `selezione` "X" marks it for the import into an
    // invoice, which leaves it as it is.
    using documents::Stato;
    const QList<documents::CampoStato> stati{
        {QStringLiteral("fl2ts"),
         {{StatoOrdine, Stato::Aperto}, {StatoRicevuto, Stato::Ricevuto}, {StatoFatturato, Stato::Fatturato}}},
        {QStringLiteral("fl1ts"), {{QString(), Stato::Aperto}, {OrdineEvaso, Stato::Ricevuto}}},
        {QStringLiteral("fl3ts"), {{QString(), Stato::Aperto}, {StatoFatturato, Stato::Fatturato}}},
        {QStringLiteral("selezione"), {{QString(), Stato::Aperto}, {BollaSelezionata, Stato::Aperto}}}};
    // The order and the delivery note it becomes are one row of `testao`:
    // both kinds carry the row's states.
    for (documents::DichiarazioneDocumento d : {regoleOrdiniFornitori(), regoleBolleFornitori()}) {
        d.stati = stati;
        documents::dichiaraDocumento(d);
    }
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
}

} // namespace vesk::purchases::orders
