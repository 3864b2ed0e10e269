// Table `agenti`: the sales agents to whom customers, delivery sites and
// sales documents are assigned by their `agente` field.  Agents carry no
// company code: every company kept in the same database shares them.
// `stato` is "0" active, "1" blocked; a new agent is "0".  The suppliers'
// agents `agentif` have the same columns without `stato`.

#include "suppliers/definizioni_fornitori.h"
#include "suppliers/suppliers.h"

namespace vesk::suppliers {

using namespace vesk::data;

namespace {

// The columns the two kinds of agent share: name, tax data, address,
// bank, and the telephones and e-mail of their windows' "Telefoni:" frame.
QList<Column> colonneAgente()
{
    return {
        integer(QStringLiteral("codage")).corto().positivo().detta(QStringLiteral("Codice")),
        text(QStringLiteral("dscagente"), 45).detta(QStringLiteral("Agente")),
        text(QStringLiteral("codfis"), 16).detta(QStringLiteral("Codice fiscale")),
        text(QStringLiteral("piva"), 11).detta(QStringLiteral("Partita IVA")),
        text(QStringLiteral("indirizzo"), 30).detta(QStringLiteral("Indirizzo")),
        text(QStringLiteral("cap"), 5).detta(QStringLiteral("C.A.P.")),
        text(QStringLiteral("citta"), 20).detta(QStringLiteral("Città")),
        text(QStringLiteral("provincia"), 2).detta(QStringLiteral("Prov.")),
        text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        text(QStringLiteral("banca"), 40).detta(QStringLiteral("Banca")),
        text(QStringLiteral("abi"), 5).detta(QStringLiteral("ABI")),
        text(QStringLiteral("cab"), 5).detta(QStringLiteral("CAB")),
        text(QStringLiteral("cc"), 20).detta(QStringLiteral("C/C")),
        text(QStringLiteral("cin"), 5).detta(QStringLiteral("CIN")),
        text(QStringLiteral("telefono1"), 16).detta(QStringLiteral("1° Numero")),
        text(QStringLiteral("telefono2"), 16).detta(QStringLiteral("2° Numero")),
        text(QStringLiteral("fax"), 16).detta(QStringLiteral("TeleFax")),
        text(QStringLiteral("email"), 60).detta(QStringLiteral("E-mail")),
    };
}

} // namespace

TableDecl tabellaAgenti()
{
    TableDecl t;
    t.name = QStringLiteral("agenti");
    t.store = Store::Company;
    t.columns = colonneAgente();
    t.columns.append(text(QStringLiteral("stato"), 1).detta(QStringLiteral("Stato")));
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codage")}, true},
                 {QStringLiteral("dscagente"), {QStringLiteral("dscagente")}, false}};
    // Customers, their sites and the sales documents name an agent: each
    // adds its reference where it is declared.
    return t;
}

TableDecl tabellaAgentif()
{
    TableDecl t;
    t.name = QStringLiteral("agentif");
    t.store = Store::Company;
    t.columns = colonneAgente();
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codage")}, true},
                 {QStringLiteral("dscagente"), {QStringLiteral("dscagente")}, false}};
    t.referrers = {{QStringLiteral("fornitori"), {QStringLiteral("agefor")}, RifiutoAgente}};
    return t;
}

} // namespace vesk::suppliers
