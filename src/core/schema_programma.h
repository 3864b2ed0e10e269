#pragma once
// The declarations of every table of the program.  The program names at
// start the functions that make them (each folder's registerTables): the
// master tables' and the company tables'.  Each part is made the first
// time it is asked for, when a database is created, opened or brought up
// to date, so a start pays for nothing it has not used: the login window
// makes only the master tables'.

#include "data/schema.h"

namespace vesk {

// Makes declarations into the schema it is given.
using Dichiarazioni = void (*)(data::Schema &);

// Every declaration, each part made at its first use.
data::Schema &schemaProgramma();
// The same, with at least the declarations of `store` made.
data::Schema &schemaProgramma(data::Store store);
// Names the functions that make the master and the company declarations;
// they are added to the schema at its next use.
void dichiaraTabelle(Dichiarazioni master, Dichiarazioni societa);
// Names only the company part (the rest of the program, loaded after the
// start named the master part).
void dichiaraTabelleSocieta(Dichiarazioni societa);
void azzeraSchema();        // tests: no declarations and no functions

} // namespace vesk
