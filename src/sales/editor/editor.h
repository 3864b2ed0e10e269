#pragma once
// The sales document editor: its tables (the cash book) and its windows.

#include "data/schema.h"

namespace vesk {
class Registro;
}

namespace vesk::sales::editor {

// Declares every table of this folder.
void registerTables(data::Schema &schema);

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::sales::editor
