#pragma once
// The transport data and expenses of a stored invoice (or credit note):
// found by its key, or by the delivery note its lines were made from,
// shown with the totals the expenses give, and stored with the totals
// recomputed from the lines, so saving again never counts the expenses
// twice.  A blocked or transmitted invoice is not changed; it is printed
// as it is.

#include "documents/totali.h"
#include "documents/trasporto.h"

#include <optional>

namespace vesk::sales::invoicing {

// "ATTENZIONE !!! Nessuna fattura contiene la bolla N° ... del ..."
QString nessunaFatturaDellaBolla(const documents::ChiaveDocumento &bolla);

// The invoice a delivery note went into: the document a line of the note
// was converted into, else the deferred invoice whose reference line names
// the note; none when no invoice does.
Result<std::optional<documents::ChiaveDocumento>> fatturaDellaBolla(const data::Database &db,
                                                                    const documents::ChiaveDocumento &bolla);

// The totals the stored invoice takes with `spese` as its transport
// expenses (and their VAT), its lines and stamp duty as stored.
Result<documents::RicalcoloFattura> totaliConSpese(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                   Decimal spese);

// Stores the transport data typed, the expenses with their VAT code and
// VAT, the invoice's own year, number and date, and the totals recomputed,
// in one write transaction.  Answers false, writing nothing, for an
// invoice that can no longer be changed; an invoice no longer on file is
// refused.
Result<bool> salvaTrasportoFattura(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                   const documents::DatiTrasporto &dati);

} // namespace vesk::sales::invoicing
