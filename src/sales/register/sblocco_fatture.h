#pragma once
// The unlock of issued invoices passed to accounting: every `fatte` row of
// a selection (company and year always, then the type, the dates and the
// numbers that are set) goes back to the free state "F", in one statement
// and one transaction, so a failure leaves every row as it was.  Also the
// reading of the dialogs' 16-bit boxes (year and numbers).

#include "data/database.h"
#include "documents/selezione.h"

#include <optional>

namespace vesk::sales::emesse {

inline const QString StatoLibero = QStringLiteral("F");
inline const QString StatoBloccato = QStringLiteral("T");

// Sets `fl1ts` to "F" on the invoices `s` selects; rows already free are
// written again.  Returns how many rows the selection held.
Result<qint64> sbloccaFatture(const data::Database &db, const documents::SelezioneDocumenti &s);

inline const QString MsgNumeroFuoriLimiti =
    QStringLiteral("ATTENZIONE !!! Il numero inserito deve essere compreso tra -32768 e 32767");

// A year or document number as typed: the number the text starts with,
// rounded half to even (0 when there is none); no value when it does not
// fit in 16 bits.
std::optional<int> interoBreve(const QString &testo);

} // namespace vesk::sales::emesse
