#pragma once
// The recount of the items' and barcodes' purchase counters from the
// supplier documents received into stock.

#include "items/giacenze.h"

namespace vesk::purchases::orders {

// Recount of the purchase counters from the supplier documents received
// into stock (`testao`/`ordini` with `fl1ts` "E", of a type whose `maga`
// is "SI"), of every company of the file, since the counters of the
// items and barcodes are shared by all of them, dated within the range
// (invalid dates: no bound).  Each line counts its received quantity
// `quanci`, as the purchase postings load it; the value on-hand is then
// rebuilt as on-hand × average cost, so a second run changes nothing.
// One write transaction, taken before the first counter is reset.  An
// error when those tables are missing.
Status ricalcolo_acquisti(const data::Database &db, QDate daData, QDate aData,
                          const items::Progresso &progresso = {});

} // namespace vesk::purchases::orders
