#include "sales/invoicing/invoicing.h"

#include "documents/documents.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/invoicing/controllo_bolle.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::sales::invoicing {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaFatte());
    schema.add(tabellaFatmo());
    schema.add(tabellaCtrbolle());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("fatte"), QStringLiteral("fatmo"));
    documents::dichiaraDocumento(regoleFatture());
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
