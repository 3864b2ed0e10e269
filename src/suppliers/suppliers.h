#pragma once
// Suppliers and agents: their tables in the company database.

#include "data/schema.h"

namespace vesk::suppliers {

// Table `agenti`: one row per sales agent, keyed by its code.
data::TableDecl tabellaAgenti();
// Table `agentif`: the suppliers' agents, the same columns without `stato`.
data::TableDecl tabellaAgentif();
// Table `fornitori`: one row per supplier, keyed by its code.
data::TableDecl tabellaFornitori();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::suppliers

namespace vesk {
class Registro;
}

namespace vesk::suppliers {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::suppliers
