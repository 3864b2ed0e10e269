#pragma once
// The customers: the customer master table of the company database.

#include "data/schema.h"

namespace vesk::customers {

// Table `clienti`: one row per customer, keyed by its 32-bit code.
data::TableDecl tabellaClienti();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::customers
