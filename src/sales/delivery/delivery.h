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
// Table `reste`: the returns documents, keyed by company, year and number.
data::TableDecl tabellaReste();
// Table `resmo`: their lines, keyed by the document's company, year and
// number and the line number.
data::TableDecl tabellaResmo();

// Declares every table of this folder.
void registerTables(data::Schema &schema);
// Declares the states of this folder's documents (done by registerTables
// too; the program declares them at start, before any table is made).
void registerStates();

} // namespace vesk::sales::delivery

namespace vesk {
class Registro;
}

namespace vesk::sales::delivery {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::sales::delivery
