#include "stock/stock.h"

#include "documents/stati.h"
#include "items/articoli.h"
#include "stock/inventari.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::stock {

void registerStates()
{
    // An inventory is open until its confirmation posts it ("R"); a posted
    // inventory is still corrected, but never posted a second time.
    using documents::Stato;
    documents::dichiaraStati({TabellaInventari,
                              {{CampoRegistrato, {{QString(), Stato::Aperto}, {InventarioRegistrato, Stato::Confermato}},
                                Stato::Aperto}}});
}

void registerTables(data::Schema &schema)
{
    registerStates();
    schema.add(tabellaInvte());
    schema.add(tabellaInvmo());
    // An inventory names its document type, its lines items and VAT codes:
    // none of them is deleted while an inventory names it.
    schema.addReferrer(QStringLiteral("tipodoc"), {TabellaInventari, {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
    schema.addReferrer(QStringLiteral("aliquote"), {TabellaRigheInventari, {QStringLiteral("iva")}, tables::RifiutoAliquota});
    schema.addReferrer(QStringLiteral("articoli"), {TabellaRigheInventari, {QStringLiteral("articoli")}, items::ArticoloMovimentato});
}

} // namespace vesk::stock
