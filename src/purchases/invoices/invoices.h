#pragma once
// The supplier invoices: one header row per invoice in `testaof` and one
// row per line in `ordinif`.

#include "data/schema.h"

namespace vesk::purchases::invoices {

// Table `testaof`: one row per supplier invoice, keyed by company, year
// and number.
data::TableDecl tabellaTestaof();
// Table `ordinif`: one row per invoice line, keyed by company, year and
// number of its invoice and the line number; the supplier-order line's
// fields, and on a reference line the delivery note it names.
data::TableDecl tabellaOrdinif();

// Declares every table of this folder.
void registerTables(data::Schema &schema);
// Declares the states of this folder's documents (done by registerTables
// too; the program declares them at start, before any table is made).
void registerStates();

} // namespace vesk::purchases::invoices

namespace vesk {
class Registro;
}

namespace vesk::purchases::invoices {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::purchases::invoices
