#pragma once
// Inventories and stock recomputation: the inventory documents kept in
// `invte` (headers) and `invmo` (lines).

#include "data/schema.h"

namespace vesk::stock {

// Declares every table of this folder.
void registerTables(data::Schema &schema);
// Declares the states of the inventories (done by registerTables too; the
// program declares them at start, before any table is made).
void registerStates();

} // namespace vesk::stock

namespace vesk {
class Registro;
}

namespace vesk::stock {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::stock
