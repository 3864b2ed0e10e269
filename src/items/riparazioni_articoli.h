#pragma once
// One-off repairs of the item table.  Each runs in one transaction with
// set-based statements, so it either repairs every row or none, and
// returns false when the table was empty and nothing ran.

#include "data/result.h"

namespace vesk::data { class Database; }

namespace vesk::items {

// Makes every item a primary item (`prisec` 1); `codarpri` stays.
Result<bool> rendiArticoliPrimari(const data::Database &db);

// For every item whose average cost is below 0: the average cost becomes
// the last cost, and the stock value the quantity on hand times the last
// cost rounded to 2 decimals, halves to even (0 when the quantity is not
// above 0).  Empty values stay empty.
Result<bool> sistemaCostiNegativi(const data::Database &db);

// Gives the connection the SQL function arrotonda(value, decimals), the
// program's rounding (halves to even on the decimal value).
Status registraArrotonda(const data::Database &db);

// Offers the two repairs above to the archive-check window.
void registerRepairs();

} // namespace vesk::items
