#include "sales/delivery/delivery.h"

#include "documents/documents.h"
#include "documents/stati.h"
#include "sales/delivery/bolle.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

void registerStates()
{
    // A delivery note: "B" to be invoiced, "F" invoiced, "C" blocked, or
    // the letter its reason for transport gives, which keeps the note as it
    // is, like a block, and out of invoicing.
    using documents::Stato;
    auto d = regoleBolle();
    d.stati = {{QStringLiteral("flagfa"),
                {{BollaDaFatturare, Stato::Aperto}, {BollaFatturata, Stato::Fatturato}, {BollaBloccata, Stato::Bloccato}},
                Stato::Bloccato,
                std::nullopt,
                true}};
    documents::dichiaraDocumento(d);
}

void registerTables(data::Schema &schema)
{
    registerStates();
    schema.add(tabellaBolte());
    schema.add(tabellaBolmo());
    schema.add(tabellaReste());
    schema.add(tabellaResmo());
    documents::dichiaraRiferimentiVendita(schema, QStringLiteral("bolte"), QStringLiteral("bolmo"));
    // A delivery note names its document type.
    schema.addReferrer(QStringLiteral("tipodoc"), {QStringLiteral("bolte"), {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
}

} // namespace vesk::sales::delivery
