#pragma once
// The customer orders: order headers and order lines of the company
// database.

#include "data/schema.h"

namespace vesk::sales::orders {

// Table `testa`: one row per order, keyed by company, year and number.
data::TableDecl tabellaTesta();
// Table `movimenti`: one row per order line, keyed by company, year and
// number of its order and the line number.
data::TableDecl tabellaMovimenti();

// Declares every table of this folder.
void registerTables(data::Schema &schema);
// Declares the states of this folder's documents (done by registerTables
// too; the program declares them at start, before any table is made).
void registerStates();

} // namespace vesk::sales::orders

namespace vesk {
class Registro;
}

namespace vesk::sales::orders {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::sales::orders
