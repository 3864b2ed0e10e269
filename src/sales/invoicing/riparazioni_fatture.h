#pragma once
// One-off repairs of the sales invoices: values copied again from the
// item and customer records into the documents.  Each runs in one
// transaction, every invoice written through the document save as a mark
// that leaves it as it is.

#include "data/result.h"

namespace vesk::data { class Database; }

namespace vesk::sales::invoicing {

// Copies each item's group `desgru` into the invoice lines of that item,
// of every company and year.  Lines whose item does not exist, and lines
// whose invoice header is gone, stay.
// False when there was no invoice line and nothing ran.
Result<bool> aggiornaGruppiFatture(const data::Database &db);

// Copies each customer's payment code into the sales documents of company
// `societa` and year `anno`.  Documents whose customer does not exist
// stay.  Returns the number of documents changed.
Result<qint64> aggiornaPagamentiFatture(const data::Database &db, int societa, int anno);

// Offers the two repairs above to the archive-check window.
void registerRepairs();

} // namespace vesk::sales::invoicing
