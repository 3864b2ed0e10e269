#pragma once
// One declaration per table of this folder, each in its own file.

#include "data/schema.h"

namespace vesk::tables {

data::TableDecl tabellaAliquote();

} // namespace vesk::tables
