#pragma once
// The one price lookup of the program: the row of a sales list for an
// item in force on a date.  The stock rule, the item pickers, the
// price-list windows and the document editors all price through it.

#include "data/database.h"

#include <QDate>
#include <optional>

namespace vesk::pricelists {

// The `listi01` row of list `codlis` and item `codart` in force on `data`
// (today when invalid): among the rows dated not after it, the one with
// the latest validity date; a row without a date counts as valid from the
// start.  No row: the item is not in that list.  Codes compare without
// their trailing blanks, as the lists store them.
Result<std::optional<data::Row>> rigaListino(const data::Database &db, const QString &codlis, const QString &codart,
                                             QDate data = {});

// The price an item gets in a list from its cost and the list's markup
// (per cent): cost + cost × markup / 100, not rounded.
double prezzoDaRicarico(double costo, double ricarico);

} // namespace vesk::pricelists
