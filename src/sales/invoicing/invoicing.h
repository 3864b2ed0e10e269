#pragma once
// The sales documents of the invoice family (invoices and credit notes):
// document headers and lines of the company database.

#include "data/schema.h"

namespace vesk::sales::invoicing {

// Table `fatte`: one row per document, keyed by company, year and number.
data::TableDecl tabellaFatte();
// Table `fatmo`: one row per document line, keyed by company, year and
// number of its document and the line number.
data::TableDecl tabellaFatmo();

// Declares every table of this folder.
void registerTables(data::Schema &schema);
// Declares the states of this folder's documents (done by registerTables
// too; the program declares them at start, before any table is made).
void registerStates();

} // namespace vesk::sales::invoicing

namespace vesk {
class Registro;
}

namespace vesk::sales::invoicing {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::sales::invoicing
