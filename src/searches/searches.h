#pragma once
// Searches and selections: the work table `stati01` of the searches, the
// sales and purchase search runs and their windows.

#include "data/schema.h"

namespace vesk::searches {

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::searches

namespace vesk {
class Registro;
}

namespace vesk::searches {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::searches
