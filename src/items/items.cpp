#include "items/items.h"

#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

namespace vesk::items {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaArticoli());
    schema.add(tabellaGruppi());
    schema.add(tabellaUnita());
    schema.add(tabellaCodean());
    schema.add(tabellaMovimenti());
    schema.add(tabellaPv());
    // An item names its colour: a colour in use is not deleted.
    schema.addReferrer(QStringLiteral("colori"), {QStringLiteral("articoli"), {QStringLiteral("colore")}, tables::RifiutoColore});
    // Items and barcodes keep their supplier's name, not its code: a
    // supplier they name is not deleted.  A schema without suppliers has
    // none to keep.
    if (schema.table(QStringLiteral("fornitori"))) {
        schema.addReferrer(QStringLiteral("fornitori"), {QStringLiteral("articoli"), {QStringLiteral("desfor")},
                                                         suppliers::RifiutoFornitoreArticoli, {}, {QStringLiteral("dscfornitore")}});
        schema.addReferrer(QStringLiteral("fornitori"), {QStringLiteral("codean"), {QStringLiteral("desfor")},
                                                         suppliers::RifiutoFornitoreCodici, {}, {QStringLiteral("dscfornitore")}});
    }
}

} // namespace vesk::items
