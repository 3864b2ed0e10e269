// Table `categorie`: the categories of due dates and cash-book entries.

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

namespace vesk::tables {

data::TableDecl tabellaCategorie()
{
    data::TableDecl t;
    t.name = QStringLiteral("categorie");
    t.store = data::Store::Company;
    t.columns = {
        data::integer(QStringLiteral("codcategoria")).positivo().detta(QStringLiteral("Codice")),
        data::text(QStringLiteral("dsccategoria"), 45).detta(QStringLiteral("Categoria")),
    };
    t.indexes = {{QStringLiteral("codcategoria"), {QStringLiteral("codcategoria")}, true}};
    t.referrers = {{QStringLiteral("scadenze"), {QStringLiteral("codcategoria")}, RifiutoCategoria}};
    return t;
}

} // namespace vesk::tables
