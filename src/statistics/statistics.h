#pragma once
// Sales and purchase statistics: the work tables the statistics runs fill
// and their result windows show.

#include "data/schema.h"

namespace vesk::statistics {

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::statistics

namespace vesk {
class Registro;
}

namespace vesk::statistics {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::statistics
