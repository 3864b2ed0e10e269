#pragma once
// The recount of the items' and barcodes' purchase counters from the
// supplier documents received into stock.

#include "items/giacenze.h"

namespace vesk::purchases::orders {

// Recount of the purchase counters (`qacq`, `eacq`) of every item and
// barcode from what the postings of the documents dated within the range
// (invalid dates: no bound) loaded, of every company of the file, since
// the counters are shared by all of them: the journal's postings, and the
// received supplier lines it does not know, by the rule of
// `items::movimentiDocumenti` (the purchase part of the full recount's).
// The quantity on hand moves by the change of the purchases, its value by
// that change at the average cost; a counter that already holds what the
// postings moved is left exactly as it is, so a run after the postings,
// or a second run, changes nothing.  One write transaction.  An error,
// with nothing written, when a table it reads is missing.
Status ricalcolo_acquisti(const data::Database &db, QDate daData, QDate aData,
                          const items::Progresso &progresso = {});

} // namespace vesk::purchases::orders
