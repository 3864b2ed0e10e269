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

// The kind "ordini fornitori": totals of the stored lines and the value of
// its goods in the header, the number the opener gives raising the
// document type's series, states on `testao`.  Its lines move no stock
// (the goods reach stock when the order becomes a delivery note), keep
// the unit typed, and nothing changes once the order was received or
// invoiced.
const documents::DichiarazioneDocumento &regoleOrdiniFornitori();

// The kind "bolle fornitori": the lines of an order once received, in the
// same rows.  Changed while the note is received, never once it was
// invoiced; each store posts by the correction rule only what changed
// since the line's last posting, its deletion takes that back.  The unit
// is the item's, and a note line is never looked up as an item.
const documents::DichiarazioneDocumento &regoleBolleFornitori();

// The goods of a supplier order or delivery note as its lists and print
// value them (`documents::valoreMerce`).
Result<documents::TotaliAcquisto> valoreOrdineFornitore(const QList<data::Row> &righe, bool consegnato);

// The header totals of the order or note `k`, as its kind's totals step
// stores them (`documents::scriviTotaliMerce`): for a save that does not
// take the kind's step.
Status scriviTotaliOrdineFornitore(const data::Database &db, const documents::ChiaveDocumento &k);

} // namespace vesk::purchases::orders
