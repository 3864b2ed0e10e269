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
            text(QStringLiteral("tipodoc"), 13).detta(QStringLiteral("Tipo doc.")),
            text(QStringLiteral("codtipdoc"), 2).detta(QStringLiteral("Numeratore")),
            text(QStringLiteral("causa"), 25).detta(QStringLiteral("Causale")),
            // "F" free, "T" blocked (passed to the accounts).
            text(QStringLiteral("fl1ts"), 1).detta(QStringLiteral("Blocco")),
            integer(QStringLiteral("annofa")).detta(QStringLiteral("Anno fatt.")),
            date(QStringLiteral("datafa")).detta(QStringLiteral("Data fatt.")),
            integer(QStringLiteral("numfa")).detta(QStringLiteral("Num. fatt.")),
            date(QStringLiteral("dataus")).detta(QStringLiteral("Data uscita")),
            text(QStringLiteral("oraus"), 8).detta(QStringLiteral("Ora uscita")),
            text(QStringLiteral("aspetto"), 25).detta(QStringLiteral("Aspetto")),
            text(QStringLiteral("porto"), 25).detta(QStringLiteral("Porto")),
            text(QStringLiteral("acura"), 25).detta(QStringLiteral("A cura")),
            real(QStringLiteral("peso")).detta(QStringLiteral("Peso")),
            real(QStringLiteral("colli")).detta(QStringLiteral("Colli")),
            text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
            real(QStringLiteral("spese")).detta(QStringLiteral("Spese")),
            text(QStringLiteral("ivaspe"), 2).detta(QStringLiteral("Iva spese")),
            real(QStringLiteral("imspes")).detta(QStringLiteral("Imposta spese")),
            real(QStringLiteral("bolli")).detta(QStringLiteral("Bolli")),
            text(QStringLiteral("ivabol"), 2).detta(QStringLiteral("Iva bolli")),
            real(QStringLiteral("imsbol")).detta(QStringLiteral("Imposta bolli")),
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
        real(QStringLiteral("totimp")).detta(QStringLiteral("Imponibile")),
        real(QStringLiteral("totiva")).detta(QStringLiteral("Imposta")),
        real(QStringLiteral("totale")).detta(QStringLiteral("Totale")),
        // Electronic invoice: picked, file written, and the three ways of
        // sending it.
        text(QStringLiteral("sel"), 1).detta(QStringLiteral("Sel.")),
        text(QStringLiteral("filexml"), 100).detta(QStringLiteral("File XML")),
        text(QStringLiteral("trx"), 1),
        text(QStringLiteral("trxae"), 1),
        text(QStringLiteral("gxml"), 1),
        integer(QStringLiteral("codtra")),
        text(QStringLiteral("ora"), 8),
    };
    // The e-invoice writer looks up who names a file before it writes one.
    t.indexes.append({QStringLiteral("filexml"), {QStringLiteral("filexml")}, false});
    return t;
}

TableDecl tabellaFatmo()
{
    // Lines copied from a delivery note carry its year, number and date.
    TableDecl t = documents::tabellaRighe(QStringLiteral("fatmo"), documents::Lato::Vendita,
                                          {
                                              integer(QStringLiteral("annobo")).detta(QStringLiteral("Anno DDT")),
                                              integer(QStringLiteral("numbo")).detta(QStringLiteral("DDT")),
                                              date(QStringLiteral("databo")).detta(QStringLiteral("Data DDT")),
                                              text(QStringLiteral("codtipdoc"), 2),
                                          });
    // The lines made from a delivery note, found from the note.
    t.indexes.append({QStringLiteral("bolla"), {QStringLiteral("codute"), QStringLiteral("annobo"), QStringLiteral("numbo")}, false});
    // The searches read the lines of a range of items.
    t.indexes.append({QStringLiteral("articolo"), {QStringLiteral("codute"), QStringLiteral("articoli")}, false});
    return t;
}

} // namespace vesk::sales::invoicing
