#pragma once
// How the document rules reach a supplier order: its layout on the
// purchase form, its kind of document and the letters of its status.

#include "documents/dichiarazione.h"

namespace vesk::purchases::orders {

// `fl2ts`: the road of one `testao` row.
inline const QString StatoOrdine = QStringLiteral("O");       // an open order
inline const QString StatoRicevuto = QStringLiteral("B");     // its goods received: the delivery note
inline const QString StatoFatturato = QStringLiteral("F");    // taken into a supplier invoice

// `testao`/`ordini` on the purchase form, listed and selected by `fl2ts`.
documents::Disposizione disposizioneOrdiniFornitori();

// The kind "ordini fornitori": totals of the stored lines, the number the
// opener gives raising the document type's series, states on `testao`.
const documents::DichiarazioneDocumento &regoleOrdiniFornitori();

} // namespace vesk::purchases::orders
