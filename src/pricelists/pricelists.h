#pragma once
// The price lists of the company database: the rows `listi01` of the
// sales lists and the rows `listi02` of the supplier lists (whose headers,
// `listini` and `fistini`, belong to the reference tables).

#include "data/schema.h"
#include "tables/riferimento.h"

namespace vesk::pricelists {

data::TableDecl tabellaListi01();
data::TableDecl tabellaListi02();

using tables::ListinoGenerale;
using tables::RifiutoListino;
using tables::tabellaListini;

// Declares every table of this folder.
void registerTables(data::Schema &schema);

} // namespace vesk::pricelists

namespace vesk {
class Registro;
}

namespace vesk::pricelists {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::pricelists
