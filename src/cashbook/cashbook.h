#pragma once
// The cash book and due dates: the categories of the cash movements
// (`comepago`), the cash-book view with its print, and the entry and
// maintenance of the movements entered by hand.

#include "data/schema.h"

namespace vesk::cashbook {

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::cashbook

namespace vesk {
class Registro;
}

namespace vesk::cashbook {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::cashbook
