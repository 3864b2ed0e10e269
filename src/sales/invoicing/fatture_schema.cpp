// Tables `fatte` and `fatmo`: sales invoices, immediate and deferred, and
// customer credit notes.  Invoice, deferred invoice and credit note share
// one numbering, so company, year and number identify a document.  Lines
// copied from a delivery note carry its year, number and date.

#include "sales/invoicing/invoicing.h"

#include "documents/disposizione.h"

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
    TableDecl t = documents::tabellaTestata(
        QStringLiteral("fatte"), documents::Lato::Vendita,
        {
            // The document type code, blank-padded to 13 characters when read.
            text(QStringLiteral("tipodoc"), 13),
            text(QStringLiteral("codtipdoc"), 2),
            text(QStringLiteral("causa"), 25),
            // "F" free, "T" blocked (passed to the accounts).
            text(QStringLiteral("fl1ts"), 1),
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
        });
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
    return t;
}

TableDecl tabellaFatmo()
{
    // Lines copied from a delivery note carry its year, number and date.
    return documents::tabellaRighe(QStringLiteral("fatmo"), documents::Lato::Vendita,
                                   {
                                       integer(QStringLiteral("annobo")),
                                       integer(QStringLiteral("numbo")),
                                       date(QStringLiteral("databo")),
                                       text(QStringLiteral("codtipdoc"), 2),
                                   });
}

} // namespace vesk::sales::invoicing
