#pragma once
// Deletion of a year's finished customer orders.

#include "data/result.h"

namespace vesk::data { class Database; }

namespace vesk::sales::orders {

// Deletes, in one transaction, every order header of company `societa`
// and year `anno` whose state is set and is not "L" (open), together with
// the lines that carry the company, year and number of a deleted header.
// Headers without a state stay.  Returns the number of headers deleted.
Result<qint64> cancellaOrdiniChiusi(const data::Database &db, int societa, int anno);

} // namespace vesk::sales::orders
