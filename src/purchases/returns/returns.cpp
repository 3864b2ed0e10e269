#include "purchases/returns/returns.h"

#include "customers/definizioni_clienti.h"
#include "purchases/returns/resi.h"
#include "suppliers/definizioni_fornitori.h"
#include "items/articoli.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk::purchases::returns {

void registerTables(data::Schema &schema)
{
    const QString testata = TabellaResi, righe = TabellaRigheResi;
    // The party is a supplier or a customer by the type's archive, which
    // the header keeps in `archi`: such a party is not deleted.
    schema.addReferrer(QStringLiteral("fornitori"), {testata, {QStringLiteral("cliente")}, suppliers::RifiutoFornitore,
                                                     {{CampoArchivio, ArchivioFornitori}}});
    schema.addReferrer(QStringLiteral("clienti"), {testata, {QStringLiteral("cliente")}, customers::RifiutoCliente,
                                                   {{CampoArchivio, ArchivioClienti}}});
    schema.addReferrer(QStringLiteral("tipodoc"), {testata, {QStringLiteral("tipodoc")}, tables::RifiutoTipoUsato});
    schema.addReferrer(QStringLiteral("listini"), {testata, {QStringLiteral("codlis")}, tables::RifiutoListino});
    schema.addReferrer(QStringLiteral("aliquote"), {righe, {QStringLiteral("iva")}, tables::RifiutoAliquota});
    schema.addReferrer(QStringLiteral("articoli"), {righe, {QStringLiteral("articoli")}, items::ArticoloMovimentato});
    documents::dichiaraDocumento(dichiarazioneResi());
}

} // namespace vesk::purchases::returns
