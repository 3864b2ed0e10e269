#pragma once
// Data exchange: the agents' orders downloaded from the exchange server
// and imported as open orders, the agents' customer, site and price-list
// files and their upload, and the register of imported files.

#include "data/schema.h"

namespace vesk::exchange {

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::exchange

namespace vesk {
class Registro;
}

namespace vesk::exchange {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::exchange
