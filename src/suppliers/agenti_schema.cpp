// Table `agenti`: the sales agents to whom customers, delivery sites and
// sales documents are assigned by their `agente` field.  Agents carry no
// company code: every company kept in the same database shares them.
// `stato` is "0" active, "1" blocked, and stays empty for an agent never
// confirmed in its management window.

#include "suppliers/suppliers.h"

namespace vesk::suppliers {

using namespace vesk::data;

TableDecl tabellaAgenti()
{
    TableDecl t;
    t.name = QStringLiteral("agenti");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codage")),
        text(QStringLiteral("dscagente"), 45),
        text(QStringLiteral("codfis"), 16),
        text(QStringLiteral("piva"), 11),
        text(QStringLiteral("indirizzo"), 30),
        text(QStringLiteral("cap"), 5),
        text(QStringLiteral("citta"), 20),
        text(QStringLiteral("provincia"), 2),
        text(QStringLiteral("note"), 0),
        text(QStringLiteral("banca"), 40),
        text(QStringLiteral("abi"), 5),
        text(QStringLiteral("cab"), 5),
        text(QStringLiteral("cc"), 20),
        text(QStringLiteral("cin"), 5),
        text(QStringLiteral("stato"), 1),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codage")}, true}};
    return t;
}

} // namespace vesk::suppliers
