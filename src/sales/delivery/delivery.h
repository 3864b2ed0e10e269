#pragma once
// The delivery notes: delivery-note headers and lines of the company
// database.

#include "data/schema.h"

namespace vesk::sales::delivery {

// Table `bolte`: one row per delivery note, keyed by company, year and
// number.
data::TableDecl tabellaBolte();
// Table `bolmo`: one row per delivery-note line, keyed by company, year
// and number of its delivery note and the line number.
data::TableDecl tabellaBolmo();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::sales::delivery
