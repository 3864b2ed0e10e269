#pragma once
// The declarations of every table of the program, filled at start by each
// folder's registerTables.

#include "data/schema.h"

namespace vesk {

data::Schema &schemaProgramma();
void azzeraSchema();        // tests

} // namespace vesk
