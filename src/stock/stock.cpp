#include "stock/stock.h"

#include "documents/dichiarazione.h"
#include "items/articoli.h"
#include "stock/inventari.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::stock {

void registerStates()
{
    // Declaring the inventory kind declares the states of its header's
    // `regis` and of its lines' `bflag1`.
    documents::dichiaraDocumento(regoleInventari());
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
