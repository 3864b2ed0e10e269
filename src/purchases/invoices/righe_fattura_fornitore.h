#pragma once
// The lines of a supplier invoice as its line window stores them: rows of
// `ordinif` under the invoice's `testaof` header.

#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

#include <QString>

namespace vesk::purchases::invoices {

// A line's VAT code is needed: zero, or a text that is no number, is
// refused.
inline const QString MsgAliquotaIvaErrata = QStringLiteral("ATTENZIONE !!!! Aliquota Iva errata ...");

// The supplier-invoice lines: the invoice's kind as its folder declares
// it (found by its name), with its lines' own rules.  Each store posts,
// when the invoice's type moves stock, only the change of the delivered
// quantity since the line's last posting, its deletion takes that back;
// nothing is stored or deleted while the invoice is blocked.  The unit is
// the item's, "PZ" for a line without an item, a note line is never
// looked up as an item, and a line totals its final cost times the
// delivered quantity: the invoice bills what was delivered.
documents::DichiarazioneDocumento righeFattureFornitori();

} // namespace vesk::purchases::invoices
