#pragma once
// One declaration per table of this folder, each in its own file.

#include "data/schema.h"

namespace vesk::tables {

data::TableDecl tabellaAliquote();
data::TableDecl tabellaTabsca();
data::TableDecl tabellaPagamenti();
data::TableDecl tabellaColori();
data::TableDecl tabellaBanche();
data::TableDecl tabellaCategorie();

} // namespace vesk::tables
