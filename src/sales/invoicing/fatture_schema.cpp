// Tables `fatte` and `fatmo`: sales invoices, immediate and deferred, and
// customer credit notes.  Invoice, deferred invoice and credit note share
// one numbering, so company, year and number identify a document.  Lines
// copied from a delivery note carry its year, number and date.

#include "sales/invoicing/invoicing.h"

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

QString numerato(const char *prefisso, int n) { return QString::fromLatin1(prefisso) + QString::number(n); }

QString numerato2(const char *prefisso, int n)
{
    return QString::fromLatin1(prefisso) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

TableDecl tabellaFatte()
{
    TableDecl t;
    t.name = QStringLiteral("fatte");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codutente")),
        integer(QStringLiteral("anno")),
        integer(QStringLiteral("numero")),
        // The document type code, blank-padded to 13 characters when read.
        text(QStringLiteral("tipodoc"), 13),
        text(QStringLiteral("codtipdoc"), 2),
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
        text(QStringLiteral("causa"), 25),
        // "F" free, "T" blocked (passed to the accounts).
        text(QStringLiteral("fl1ts"), 1),
        // "R" once registered in the cash book.
        text(QStringLiteral("regis"), 1),
        integer(QStringLiteral("annofa")),
        date(QStringLiteral("datafa")),
        integer(QStringLiteral("numfa")),
        date(QStringLiteral("dataus")),
        text(QStringLiteral("oraus"), 8),
        text(QStringLiteral("aspetto"), 25),
        text(QStringLiteral("porto"), 25),
        text(QStringLiteral("acura"), 25),
        real(QStringLiteral("peso")),
        real(QStringLiteral("colli")),
        text(QStringLiteral("note"), 0),
        real(QStringLiteral("spese")),
        text(QStringLiteral("ivaspe"), 2),
        real(QStringLiteral("imspes")),
        real(QStringLiteral("bolli")),
        text(QStringLiteral("ivabol"), 2),
        real(QStringLiteral("imsbol")),
    };
    // VAT summary: seven slots of code, taxable amount and tax.
    for (int i = 1; i <= 7; ++i)
        t.columns.append(text(numerato2("iva", i), 2));
    for (int i = 1; i <= 7; ++i)
        t.columns.append(real(numerato2("imp", i)));
    for (int i = 1; i <= 7; ++i)
        t.columns.append(real(numerato2("ims", i)));
    // Gift summary: three slots.
    for (int i = 1; i <= 3; ++i)
        t.columns.append(text(numerato("ivam", i), 2));
    for (int i = 1; i <= 3; ++i)
        t.columns.append(real(numerato("impom", i)));
    for (int i = 1; i <= 3; ++i)
        t.columns.append(real(numerato("imsm", i)));
    t.columns += {
        real(QStringLiteral("totimp")),
        real(QStringLiteral("totiva")),
        real(QStringLiteral("totale")),
        // Electronic invoice: picked, file written, and the three ways of
        // sending it.
        text(QStringLiteral("sel"), 1),
        text(QStringLiteral("filexml"), 100),
        text(QStringLiteral("trx"), 1),
        text(QStringLiteral("trxae"), 1),
        text(QStringLiteral("gxml"), 1),
        integer(QStringLiteral("codtra")),
        text(QStringLiteral("ora"), 8),
    };
    // One document per number: a save that would reuse a number is refused.
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true}};
    return t;
}

TableDecl tabellaFatmo()
{
    TableDecl t;
    t.name = QStringLiteral("fatmo");
    t.store = Store::Company;
    t.columns = {
        integer(QStringLiteral("codute")),
        integer(QStringLiteral("bannoc")),
        integer(QStringLiteral("bnumer")),
        integer(QStringLiteral("bns")),
        date(QStringLiteral("bdator")),
        // "AR" item line, "NO" note line (a delivery-note reference).
        text(QStringLiteral("tipmov"), 2),
        text(QStringLiteral("articoli"), 15),
        text(QStringLiteral("eanrig"), 13),
        text(QStringLiteral("descrizione"), 60),
        real(QStringLiteral("quantita")),
        real(QStringLiteral("prezzo")),
        real(QStringLiteral("przpro")),
        real(QStringLiteral("sconto")),
        real(QStringLiteral("scopro")),
        real(QStringLiteral("totrig")),
        text(QStringLiteral("iva"), 2),
        text(QStringLiteral("unitam"), 2),
        integer(QStringLiteral("imballo")),
        real(QStringLiteral("colli")),
        real(QStringLiteral("costof")),
        real(QStringLiteral("cosmp")),
        integer(QStringLiteral("commesso")),
        text(QStringLiteral("dsccolore"), 15),
        text(QStringLiteral("taglia"), 3),
        text(QStringLiteral("codafo"), 10),
        text(QStringLiteral("desfor"), 45),
        text(QStringLiteral("desgru"), 20),
        // "V" sale, "O" gift, "S" goods discount.
        text(QStringLiteral("bflag1"), 1),
        text(QStringLiteral("bflag2"), 1),
        integer(QStringLiteral("annobo")),
        integer(QStringLiteral("numbo")),
        date(QStringLiteral("databo")),
        text(QStringLiteral("codtipdoc"), 2),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
                  true}};
    return t;
}

} // namespace vesk::sales::invoicing
