// Tables `testa` and `movimenti`: customer orders (also counter sales).
// The order state `flagfa` is "L" open, "B" delivery note made, "F"
// invoiced, "A" cancelled, or empty for orders imported from the handheld
// terminal.  A line belongs to the order whose company, year and number
// it carries in `codute`, `bannoc` and `bnumer`.

#include "sales/orders/orders.h"

namespace vesk::sales::orders {

using namespace vesk::data;

TableDecl tabellaTesta()
{
    TableDecl t;
    t.name = QStringLiteral("testa");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codutente")),
        integer(QStringLiteral("anno")),
        integer(QStringLiteral("numero")),
        date(QStringLiteral("dataor")),
        integer(QStringLiteral("cliente")),
        text(QStringLiteral("dsccliente"), 45),
        integer(QStringLiteral("codsede")),
        text(QStringLiteral("dscsede"), 45),
        text(QStringLiteral("codlis"), 3),
        integer(QStringLiteral("agente")),
        integer(QStringLiteral("commesso")),
        integer(QStringLiteral("codpagamento")),
        integer(QStringLiteral("codrep")),
        text(QStringLiteral("regis"), 1),
        text(QStringLiteral("flagfa"), 1),
        // "S" once printed as a picking list.
        text(QStringLiteral("fl1ts"), 1),
    };
    // One order per number: a save that would reuse a number is refused.
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true}};
    return t;
}

TableDecl tabellaMovimenti()
{
    TableDecl t;
    t.name = QStringLiteral("movimenti");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codute")),
        // The company as some writers store it instead of `codute`.
        integer(QStringLiteral("codutente")),
        integer(QStringLiteral("bannoc")),
        integer(QStringLiteral("bnumer")),
        integer(QStringLiteral("bns")),
        date(QStringLiteral("bdator")),
        text(QStringLiteral("articoli"), 15),
        text(QStringLiteral("eanrig"), 13),
        text(QStringLiteral("descrizione"), 60),
        text(QStringLiteral("unitam"), 2),
        real(QStringLiteral("quantita")),
        real(QStringLiteral("quaril")),
        real(QStringLiteral("colli")),
        integer(QStringLiteral("imballo")),
        real(QStringLiteral("prezzo")),
        real(QStringLiteral("przpro")),
        real(QStringLiteral("scopro")),
        real(QStringLiteral("sconto")),
        real(QStringLiteral("totrig")),
        text(QStringLiteral("iva"), 2),
        real(QStringLiteral("costof")),
        real(QStringLiteral("cosmp")),
        integer(QStringLiteral("commesso")),
        text(QStringLiteral("dsccolore"), 15),
        text(QStringLiteral("taglia"), 3),
        text(QStringLiteral("codafo"), 10),
        text(QStringLiteral("desfor"), 45),
        text(QStringLiteral("desgru"), 20),
        // "AR" item line, "NO" note line.
        text(QStringLiteral("tipmov"), 2),
        // "V" sale, "O" gift, "S" goods discount.
        text(QStringLiteral("bflag1"), 1),
        text(QStringLiteral("bflag2"), 1),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
                  true}};
    return t;
}

} // namespace vesk::sales::orders
