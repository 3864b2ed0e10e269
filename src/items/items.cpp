#include "items/items.h"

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
}

} // namespace vesk::items
