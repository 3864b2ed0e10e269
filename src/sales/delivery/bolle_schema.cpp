// Tables `bolte` and `bolmo`: sales delivery notes, document type
// "DDTVEN".  The status `flagfa` is "B" to be invoiced, "F" invoiced, "C"
// blocked, or the status a reason for transport gives.  The transport
// descriptions (`aspetto`, `porto`, `acura`, `causa`) are stored as text,
// not as codes.  A line belongs to the delivery note whose company, year
// and number it carries in `codute`, `bannoc` and `bnumer`.

#include "sales/delivery/delivery.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

TableDecl tabellaBolte()
{
    TableDecl t;
    t.name = QStringLiteral("bolte");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codutente")),
        integer(QStringLiteral("anno")),
        integer(QStringLiteral("numero")),
        date(QStringLiteral("dataor")),
        text(QStringLiteral("tipodoc"), 13),
        integer(QStringLiteral("cliente")),
        text(QStringLiteral("dsccliente"), 45),
        integer(QStringLiteral("codsede")),
        text(QStringLiteral("dscsede"), 45),
        text(QStringLiteral("codlis"), 3),
        integer(QStringLiteral("agente")),
        integer(QStringLiteral("commesso")),
        integer(QStringLiteral("codpagamento")),
        integer(QStringLiteral("codrep")),
        text(QStringLiteral("flagfa"), 1),
        // "R" once the sale was registered into the due dates.
        text(QStringLiteral("regis"), 1),
        text(QStringLiteral("pagato"), 1),
        // The delivery note's own year, number and date, as copied from
        // the order it was made from.
        integer(QStringLiteral("annobo")),
        integer(QStringLiteral("numbo")),
        date(QStringLiteral("databo")),
        date(QStringLiteral("dataus")),
        // Time of dispatch, "HH:MM:SS".
        text(QStringLiteral("oraus"), 8),
        real(QStringLiteral("colli")),
        real(QStringLiteral("peso")),
        real(QStringLiteral("spese")),
        text(QStringLiteral("aspetto"), 25),
        text(QStringLiteral("porto"), 25),
        text(QStringLiteral("acura"), 25),
        text(QStringLiteral("causa"), 25),
        text(QStringLiteral("note"), 0),
    };
    // One delivery note per number: a save that would reuse a number is
    // refused.
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true}};
    return t;
}

TableDecl tabellaBolmo()
{
    TableDecl t;
    t.name = QStringLiteral("bolmo");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codute")),
        integer(QStringLiteral("bannoc")),
        integer(QStringLiteral("bnumer")),
        integer(QStringLiteral("bns")),
        date(QStringLiteral("bdator")),
        // "AR" item line, "NO" note line.
        text(QStringLiteral("tipmov"), 2),
        text(QStringLiteral("articoli"), 15),
        text(QStringLiteral("eanrig"), 13),
        text(QStringLiteral("descrizione"), 60),
        real(QStringLiteral("quantita")),
        text(QStringLiteral("unitam"), 2),
        real(QStringLiteral("prezzo")),
        real(QStringLiteral("przpro")),
        real(QStringLiteral("sconto")),
        real(QStringLiteral("scopro")),
        real(QStringLiteral("totrig")),
        text(QStringLiteral("iva"), 2),
        real(QStringLiteral("colli")),
        real(QStringLiteral("costof")),
        real(QStringLiteral("cosmp")),
        integer(QStringLiteral("commesso")),
        text(QStringLiteral("dsccolore"), 15),
        text(QStringLiteral("taglia"), 3),
        // "V" sale, "O" free goods, "S" goods discount.
        text(QStringLiteral("bflag1"), 1),
        text(QStringLiteral("bflag2"), 1),
        integer(QStringLiteral("imballo")),
        text(QStringLiteral("codafo"), 10),
        text(QStringLiteral("desfor"), 45),
        text(QStringLiteral("desgru"), 20),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
                  true}};
    return t;
}

} // namespace vesk::sales::delivery
