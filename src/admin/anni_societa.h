#pragma once
// The year list `anni` of a company database: one row per year that the
// windows of the company offer, with the same layout as the master
// database's list.

#include "data/schema.h"

#include <limits>

namespace vesk {

// The declaration of the company's `anni`, starting with last, current
// and next year.
data::TableDecl tabellaAnniSocieta();

// Creates the company's `anni` when it is missing and adds its starting
// years when they are missing; rows already there stay as they are.
Status preparaAnniSocieta(const data::Database &db);

// The years of the list `anni` of `db` (a company's or the master's) from
// `dal` on, each once, in order.
Result<QList<int>> anniElencati(const data::Database &db, int dal = std::numeric_limits<int>::min());

} // namespace vesk
