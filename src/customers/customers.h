#pragma once
// The customers: the customer master table and the customers' delivery
// sites of the company database.

#include "data/schema.h"

namespace vesk::customers {

// Table `clienti`: one row per customer, keyed by its 32-bit code.
data::TableDecl tabellaClienti();
// Table `sedi`: one row per delivery site, keyed by customer and site code.
data::TableDecl tabellaSedi();
// The visit lookup tables (`tipologia`, `posizione`, `zone`, `insegna`,
// `gruppoapp`, `cap`, `giorni`, `frequenza`): one text each.
QList<data::TableDecl> tabelleVisite();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::customers

namespace vesk {
class Registro;
}

namespace vesk::customers {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::customers
