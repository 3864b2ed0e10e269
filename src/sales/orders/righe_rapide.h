#pragma once
// Several lines of one order written by one save: the quick-entry windows
// put every chosen row on the order in one confirmation, so either all
// its lines are written or none is.

#include "sales/orders/righe_ordine.h"

namespace vesk::sales::orders {

// Adds or rewrites `righe` on `ordine` through the order's one save: new
// lines numbered after the highest of the order, in the order given, only
// while the order is open, each line's total by the orders' rule.  Each
// line's own `ordine` is not read: the lines go to `ordine`.  The answer
// is the numbers of the lines written, in the order given.
Result<QList<int>> salvaRighe(const data::Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe);

} // namespace vesk::sales::orders
