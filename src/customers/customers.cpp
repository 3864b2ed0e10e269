#include "customers/customers.h"

#include "customers/definizioni_clienti.h"

#include "tables/riferimento.h"
#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::customers {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaClienti());
    schema.add(tabellaSedi());
    for (data::TableDecl &t : tabelleVisite())
        schema.add(std::move(t));
    // A customer names its two payment terms: a term in use is not deleted.
    for (const QString &colonna : {QStringLiteral("codpagamento"), QStringLiteral("codpagamento2")})
        schema.addReferrer(QStringLiteral("tabsca"), {QStringLiteral("clienti"), {colonna}, tables::RifiutoPagamento});
    // A customer names its sales list.
    schema.addReferrer(QStringLiteral("listini"), {QStringLiteral("clienti"), {QStringLiteral("codlis")}, tables::RifiutoListino});
    // Customers and their delivery sites name their agent.
    for (const QString &tabella : {QStringLiteral("clienti"), QStringLiteral("sedi")})
        schema.addReferrer(QStringLiteral("agenti"), {tabella, {QStringLiteral("agente")}, suppliers::RifiutoAgente});
    // Orders, delivery notes and invoices name their customer in `cliente`,
    // a due date in `codclifor` when its kind is a customer's: such a
    // customer is not deleted.
    for (const QString &documenti : {QStringLiteral("testa"), QStringLiteral("bolte"), QStringLiteral("fatte")})
        schema.addReferrer(QStringLiteral("clienti"), {documenti, {QStringLiteral("cliente")}, RifiutoCliente});
    schema.addReferrer(QStringLiteral("clienti"), {QStringLiteral("scadenze"), {QStringLiteral("codclifor")}, RifiutoCliente,
                                                   {{QStringLiteral("tipmov"), QStringLiteral("C")}}});
}

} // namespace vesk::customers
