#pragma once
// The returns documents: returns to suppliers and the other document types
// kept in `reste` (headers) and `resmo` (lines), whose tables the delivery
// notes declare, since the two share their numbers.

#include "data/schema.h"

namespace vesk::purchases::returns {

// Declares what this folder adds to the returns tables: the parties,
// price list, VAT codes, items and types they name.
void registerTables(data::Schema &schema);

} // namespace vesk::purchases::returns

namespace vesk {
class Registro;
}

namespace vesk::purchases::returns {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::purchases::returns
