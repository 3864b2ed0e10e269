#pragma once
// How the document rules reach a supplier order: its layout on the
// purchase form, its kind of document and the letters of its status.

#include "documents/dichiarazione.h"
#include "documents/totali_acquisto.h"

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

// The goods of a supplier order or delivery note as its lists and print
// value them: each line's amount in the slot of its VAT code, each slot's
// tax at the rate its code gives, no discount and no transport.  With
// `consegnato`, what was delivered: each line its final cost times the
// delivered quantity, to the cent, a line delivered 0 counting nothing;
// otherwise what was ordered, the lines' stored amounts.  Refused as the
// purchase totals refuse: an amount without a VAT code, an eighth code.
Result<documents::TotaliAcquisto> valoreOrdineFornitore(const QList<data::Row> &righe, bool consegnato);

// Stores in the header of the order or note `k` the taxable amount, VAT
// and total of its goods: an open order by what was ordered, a received
// or invoiced note by what was delivered.  Lines the totals refuse leave
// the three empty rather than wrong; a header not on file is left alone.
Status scriviTotaliOrdineFornitore(const data::Database &db, const documents::ChiaveDocumento &k);

} // namespace vesk::purchases::orders
