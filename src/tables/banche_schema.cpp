// Table `banche`: the firm's banks and, under the fixed code 1, its cash
// desk, shared by every company of the database.

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

namespace vesk::tables {

data::TableDecl tabellaBanche()
{
    data::TableDecl t;
    t.name = QStringLiteral("banche");
    t.store = data::Store::Company;
    t.columns = {
        data::integer(QStringLiteral("codbanca")),
        data::text(QStringLiteral("dscbanca"), 45),
        data::text(QStringLiteral("codfis"), 16),
        data::text(QStringLiteral("piva"), 11),
        data::text(QStringLiteral("indirizzo"), 45),
        data::text(QStringLiteral("cap"), 5),
        data::text(QStringLiteral("citta"), 30),
        data::text(QStringLiteral("provincia"), 2),
        data::text(QStringLiteral("nazione"), 50),      // the bank's e-mail address
        data::text(QStringLiteral("telefono1"), 20),
        data::text(QStringLiteral("telefono2"), 20),
        data::text(QStringLiteral("fax"), 20),
        data::text(QStringLiteral("abi"), 5),
        data::text(QStringLiteral("cab"), 5),
        data::text(QStringLiteral("cc"), 20),
        data::text(QStringLiteral("note"), 0),
        data::real(QStringLiteral("saldo")),
        data::date(QStringLiteral("datasa")),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codbanca")}, true}};
    t.startingRows = [] {
        return QList<data::Values>{{{QStringLiteral("codbanca"), CodiceCassa},
                                    {QStringLiteral("dscbanca"), QStringLiteral("CASSA")},
                                    {QStringLiteral("saldo"), 0}}};
    };
    t.referrers = {
        {QStringLiteral("pagamenti"), {QStringLiteral("codbanca")}, RifiutoBanca},
        {QStringLiteral("pnota"), {QStringLiteral("codclifor")}, RifiutoBanca},
    };
    return t;
}

} // namespace vesk::tables
