#pragma once
// The agents' commissions: their percentages on the sales price lists and
// on single items of a list, in the company database.

#include "data/schema.h"

namespace vesk::commissions {

// Table `provvigioni`: an agent's commission on a sales price list.
data::TableDecl tabellaProvvigioni();
// Table `provviart`: an agent's commissions on one item of a price list.
data::TableDecl tabellaProvviart();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::commissions

namespace vesk {
class Registro;
}

namespace vesk::commissions {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::commissions
