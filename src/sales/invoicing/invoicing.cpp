#include "sales/invoicing/invoicing.h"

#include "documents/documents.h"
#include "sales/invoicing/fatture_vendita.h"
#include "documents/stati.h"
#include "sales/invoicing/controllo_bolle.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::sales::invoicing {

void registerStates()
{
    // Invoices and credit notes: `fl1ts` "F" free, "T" blocked (passed to
    // the accounts).  Sent is "T" in any of the three sending marks:
    // `trx` by FTP, `trxae` to the revenue agency's system, `gxml` by
    // certified mail; "S" is read as sent too, as older data holds it.
    // `regis` "R" once the sale is registered in the cash book; only an
    // empty mark is free: any other, or none at all, counts as registered,
    // as an invoice that took it from its source does.  `sel` "X" marks
    // the invoice chosen in the register for sending, which leaves it as
    // it is.
    using documents::Stato;
    const auto inviata = [](const char *campo) {
        return documents::CampoStato{QString::fromLatin1(campo),
                                     {{QString(), Stato::Aperto},
                                      {QStringLiteral("T"), Stato::Trasmesso},
                                      {QStringLiteral("S"), Stato::Trasmesso}}};
    };
    auto d = regoleFatture();
    d.stati = {{QStringLiteral("fl1ts"), {{QStringLiteral("F"), Stato::Aperto}, {QStringLiteral("T"), Stato::Bloccato}}},
               inviata("trx"),
               inviata("trxae"),
               inviata("gxml"),
               {QStringLiteral("regis"),
                {{QString(), Stato::Aperto}, {QStringLiteral("R"), Stato::Confermato}},
                Stato::Confermato,
                Stato::Confermato},
               {QStringLiteral("sel"), {{QString(), Stato::Aperto}, {QStringLiteral("X"), Stato::Aperto}}}};
    documents::dichiaraDocumento(d);
}

void registerTables(data::Schema &schema)
{
    registerStates();
    schema.add(tabellaFatte());
    schema.add(tabellaFatmo());
    schema.add(tabellaCtrbolle());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("fatte"), QStringLiteral("fatmo"));
    // An invoice names its document type.
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("fatte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
    // The VAT codes of the invoice's expenses, stamp duty and summaries.
    QStringList aliquote = {QStringLiteral("ivaspe"), QStringLiteral("ivabol")};
    for (int i = 1; i <= 7; ++i)
        aliquote << QStringLiteral("iva%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 3; ++i)
        aliquote << QStringLiteral("ivam%1").arg(i);
    for (const QString &colonna : aliquote)
        schema.addReferrer(QStringLiteral("aliquote"), {QStringLiteral("fatte"), {colonna}, tables::RifiutoAliquota});
}

} // namespace vesk::sales::invoicing
