#pragma once
// The recount of the items' and barcodes' purchase counters from the
// supplier documents received into stock.

#include "items/giacenze.h"

namespace vesk::purchases::orders {

// Recount of the purchase counters from the converted supplier documents
// (`testao`/`ordini`) of company `societa`, dated within the range
// (invalid dates: no bound); the value on-hand is then rebuilt as
// on-hand × average cost.  An error when those tables are missing.
Status ricalcolo_acquisti(const data::Database &db, int societa, QDate daData, QDate aData,
                          const items::Progresso &progresso = {});

} // namespace vesk::purchases::orders
