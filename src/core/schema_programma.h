#pragma once
// The declarations of every table of the program, filled at start by each
// folder's registerTables.

#include "data/schema.h"

namespace vesk {

data::Schema &schemaProgramma();
void azzeraSchema();        // tests

namespace core {
// The tables of login and administration: the master tables, and the
// company tables this folder owns.
void registerTables(data::Schema &schema);
} // namespace core

} // namespace vesk
