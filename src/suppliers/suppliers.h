#pragma once
// Suppliers and agents: the agents table of the company database.

#include "data/schema.h"

namespace vesk::suppliers {

// Table `agenti`: one row per sales agent, keyed by its code.
data::TableDecl tabellaAgenti();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::suppliers
