// Tables `provvigioni` and `provviart`: an agent's commission percentage
// on each sales price list, and on single items of a list (with a minimum
// price and three price steps).  Both name the agent, so an agent with
// commission rows cannot be deleted.

#include "suppliers/definizioni_fornitori.h"
#include "commissions/commissions.h"

namespace vesk::commissions {

using namespace vesk::data;

TableDecl tabellaProvvigioni()
{
    TableDecl t;
    t.name = QStringLiteral("provvigioni");
    t.store = Store::Company;
    t.columns = {integer(QStringLiteral("codage")).corto().positivo().detta(QStringLiteral("Agente")),
                 text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Listino")),
                 text(QStringLiteral("dsclistino"), 45).detta(QStringLiteral("Descrizione")),
                 real(QStringLiteral("provvi")).detta(QStringLiteral("Perc"))};
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codage"), QStringLiteral("codlis")}, true}};
    return t;
}

TableDecl tabellaProvviart()
{
    TableDecl t;
    t.name = QStringLiteral("provviart");
    t.store = Store::Company;
    t.columns = {integer(QStringLiteral("codage")).corto().positivo().detta(QStringLiteral("Agente")),
                 text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Listino")),
                 text(QStringLiteral("codart"), 15).detta(QStringLiteral("Codice")),
                 text(QStringLiteral("desart"), 35).detta(QStringLiteral("Descrizione")),
                 real(QStringLiteral("premi")).detta(QStringLiteral("Prz.Min.")),
                 real(QStringLiteral("pro1")).detta(QStringLiteral("Perc1")),
                 real(QStringLiteral("pre1")).detta(QStringLiteral("Prz.1")),
                 real(QStringLiteral("pro2")).detta(QStringLiteral("Perc2")),
                 real(QStringLiteral("pre2")).detta(QStringLiteral("Prz.2")),
                 real(QStringLiteral("pro3")).detta(QStringLiteral("Perc3")),
                 real(QStringLiteral("pre3")).detta(QStringLiteral("Prz.3")),
                 text(QStringLiteral("dsclistino"), 25).detta(QStringLiteral("Listino"))};
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codage"), QStringLiteral("codlis"), QStringLiteral("codart")},
                  true}};
    return t;
}

} // namespace vesk::commissions
