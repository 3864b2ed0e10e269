#pragma once
// Deletion of a year's finished customer orders.

#include "data/result.h"

namespace vesk::data { class Database; }

namespace vesk::sales::orders {

// Deletes, in one transaction, every order of company `societa` and year
// `anno` that the document states say is not open (delivered, invoiced or
// cancelled), with its lines, through
// the document core: the conversions the orders take part in are
// forgotten, and an order a line of which became a delivery note or an
// invoice still on file refuses the whole deletion, naming that document.
// Open orders stay, those whose state field is empty or missing too.
// Returns the number of orders deleted.
Result<qint64> cancellaOrdiniChiusi(const data::Database &db, int societa, int anno);

} // namespace vesk::sales::orders
