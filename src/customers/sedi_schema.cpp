// Table `sedi`: the delivery sites of the customers.  A site is found by
// its customer and its own code within that customer; the customer code
// 999999 holds the goods destinations printed on supplier documents.
// `dsccliente` copies the customer's name; the seven visit fields hold
// the text of their lookup rows, not a code.

#include "customers/customers.h"

namespace vesk::customers {

using namespace vesk::data;

TableDecl tabellaSedi()
{
    TableDecl t;
    t.name = QStringLiteral("sedi");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codcliente")),
        integer(QStringLiteral("codsed")),
        text(QStringLiteral("dsccliente"), 45),
        text(QStringLiteral("desede"), 45),
        text(QStringLiteral("indirizzo"), 30),
        text(QStringLiteral("cap"), 5),
        text(QStringLiteral("citta"), 20),
        text(QStringLiteral("provincia"), 2),
        text(QStringLiteral("telefono1"), 16),
        text(QStringLiteral("telefono2"), 16),
        text(QStringLiteral("fax"), 16),
        text(QStringLiteral("note"), 0),
        integer(QStringLiteral("agente")),
        text(QStringLiteral("clicli"), 10),
        text(QStringLiteral("giornov"), 20),
        text(QStringLiteral("frequenza"), 20),
        text(QStringLiteral("tipologia"), 20),
        text(QStringLiteral("posizione"), 20),
        text(QStringLiteral("zona"), 20),
        text(QStringLiteral("insegna"), 20),
        text(QStringLiteral("gruppoapp"), 20),
    };
    // One row per site: a second row with the same pair is refused.
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codcliente"), QStringLiteral("codsed")}, true}};
    return t;
}

} // namespace vesk::customers
