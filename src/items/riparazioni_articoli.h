#pragma once
// One-off repairs of stored data.  Each runs in one transaction with
// set-based statements, so it either repairs every row or none.  Those
// that report whether their table had rows return false when it was empty
// and nothing ran.

#include "data/result.h"

namespace vesk::data { class Database; }

namespace vesk {

// Makes every item a primary item (`prisec` 1); `codarpri` stays.
Result<bool> rendiArticoliPrimari(const data::Database &db);

// Copies each item's group `desgru` into the invoice lines of that item,
// of every company and year.  Lines whose item does not exist stay.
Result<bool> aggiornaGruppiFatture(const data::Database &db);

// For every item whose average cost is below 0: the average cost becomes
// the last cost, and the stock value the quantity on hand times the last
// cost rounded to 2 decimals, halves to even (0 when the quantity is not
// above 0).  Empty values stay empty.
Result<bool> sistemaCostiNegativi(const data::Database &db);

// Copies each customer's payment code into the sales documents of company
// `societa` and year `anno`.  Documents whose customer does not exist
// stay.  Returns the number of documents changed.
Result<qint64> aggiornaPagamentiFatture(const data::Database &db, int societa, int anno);

// Gives the connection the SQL function arrotonda(value, decimals), the
// program's rounding (halves to even on the decimal value).
Status registraArrotonda(const data::Database &db);

} // namespace vesk
