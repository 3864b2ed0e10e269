#pragma once
// How many characters a box may take: the declared width of the column
// it writes, read from the program's table declarations so that no width
// is typed twice.

#include "data/schema.h"

#include <QString>

namespace vesk {

// The declared width of the text column `colonna` of `tabella`; 0 when the
// column has none.  The table and column must be declared.
int larghezzaColonna(const QString &tabella, const QString &colonna, data::Store store = data::Store::Company);

} // namespace vesk
