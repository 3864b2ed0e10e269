#pragma once
// The items: the item master table of the company database.

#include "data/schema.h"

namespace vesk::items {

// Table `articoli`: one row per item, keyed by its code.
data::TableDecl tabellaArticoli();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::items
