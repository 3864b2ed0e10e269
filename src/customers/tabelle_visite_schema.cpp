// The visit lookup tables of the customers: each row is one text that a
// customer (or a delivery site) stores as it is.  The six tables the
// customer card adds to are kept unique by their index `primarykey`; the
// days of visit and the visit frequencies are the firm's own rows, which
// no window writes.

#include "customers/customers.h"

namespace vesk::customers {

using namespace vesk::data;

namespace {

TableDecl tabellaVisita(const QString &nome, const QString &intestazione, bool chiave)
{
    TableDecl t;
    t.name = nome;
    t.store = Store::Company;
    t.columns = {text(QStringLiteral("descrizione"), 20).detta(intestazione)};
    if (chiave)
        t.indexes = {{QStringLiteral("primarykey"), {QStringLiteral("descrizione")}, true}};
    return t;
}

} // namespace

QList<TableDecl> tabelleVisite()
{
    return {
        tabellaVisita(QStringLiteral("tipologia"), QStringLiteral("Tipologia cliente"), true),
        tabellaVisita(QStringLiteral("posizione"), QStringLiteral("Pos.geografica"), true),
        tabellaVisita(QStringLiteral("zone"), QStringLiteral("Zona"), true),
        tabellaVisita(QStringLiteral("insegna"), QStringLiteral("Insegna"), true),
        tabellaVisita(QStringLiteral("gruppoapp"), QStringLiteral("Gruppo di appartenenza"), true),
        tabellaVisita(QStringLiteral("cap"), QStringLiteral("C.A.P."), true),
        tabellaVisita(QStringLiteral("giorni"), QStringLiteral("Giorno di visita"), false),
        tabellaVisita(QStringLiteral("frequenza"), QStringLiteral("Frequenza. Visita"), false),
    };
}

} // namespace vesk::customers
