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
        data::integer(QStringLiteral("codbanca")).positivo().detta(QStringLiteral("Codice")),
        data::text(QStringLiteral("dscbanca"), 45).detta(QStringLiteral("Banca")),
        data::text(QStringLiteral("codfis"), 16).detta(QStringLiteral("Codice Fiscale")),
        data::text(QStringLiteral("piva"), 11).detta(QStringLiteral("Partita IVA")),
        data::text(QStringLiteral("indirizzo"), 45).detta(QStringLiteral("Indirizzo")),
        data::text(QStringLiteral("cap"), 5).detta(QStringLiteral("C.A.P.")),
        data::text(QStringLiteral("citta"), 30).detta(QStringLiteral("Città")),
        data::text(QStringLiteral("provincia"), 2).detta(QStringLiteral("Prov.")),
        // The bank's e-mail address.
        data::text(QStringLiteral("nazione"), 50).detta(QStringLiteral("e-mail")),
        data::text(QStringLiteral("telefono1"), 20).detta(QStringLiteral("1° Numero")),
        data::text(QStringLiteral("telefono2"), 20).detta(QStringLiteral("2° Numero")),
        data::text(QStringLiteral("fax"), 20).detta(QStringLiteral("TeleFax")),
        data::text(QStringLiteral("abi"), 5).detta(QStringLiteral("ABI")),
        data::text(QStringLiteral("cab"), 5).detta(QStringLiteral("CAB")),
        data::text(QStringLiteral("cc"), 20).detta(QStringLiteral("C/C")),
        data::text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        data::real(QStringLiteral("saldo")).detta(QStringLiteral("Saldo")),
        data::date(QStringLiteral("datasa")).detta(QStringLiteral("Alla data")),
    };
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codbanca")}, true}};
    t.startingRows = [] {
        return QList<data::Values>{{{QStringLiteral("codbanca"), CodiceCassa},
                                    {QStringLiteral("dscbanca"), QStringLiteral("CASSA")},
                                    {QStringLiteral("saldo"), 0}}};
    };
    t.referrers = {
        // The cash book declares its own reference with its table.
        {QStringLiteral("pagamenti"), {QStringLiteral("codbanca")}, RifiutoBanca},
    };
    return t;
}

} // namespace vesk::tables
