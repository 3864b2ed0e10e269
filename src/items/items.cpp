#include "items/items.h"

#include "tables/definizioni.h"

namespace vesk::items {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaArticoli());
    // An item names its colour: a colour in use is not deleted.
    schema.addReferrer(QStringLiteral("colori"), {QStringLiteral("articoli"), {QStringLiteral("colore")}, tables::RifiutoColore});
}

} // namespace vesk::items
