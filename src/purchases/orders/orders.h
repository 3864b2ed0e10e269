#pragma once
// The supplier orders: one header row per order in `testao`, which the
// receipt of the goods turns into the supplier's delivery note in the same
// row, and one row per line in `ordini`.

#include "data/schema.h"

namespace vesk::purchases::orders {

// Table `testao`: one row per supplier order (and the delivery note made
// from it), keyed by company, year and number.
data::TableDecl tabellaTestao();
// Table `ordini`: one row per line, keyed by company, year and number of
// its order and the line number.
data::TableDecl tabellaOrdini();

// Table `ordean`: how a supplier order line is split over the barcodes
// of its item, with the quantity ordered and confirmed of each; keyed like
// the order's lines.
data::TableDecl tabellaOrdean();

// Declares every table of this folder.
void registerTables(data::Schema &schema);
// Declares the states of this folder's documents (done by registerTables
// too; the program declares them at start, before any table is made).
void registerStates();

} // namespace vesk::purchases::orders

namespace vesk {
class Registro;
}

namespace vesk::purchases::orders {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::purchases::orders
