#pragma once
// The delivery-note list's own rules: its table, its columns in the
// grid's order, its order, the field its packages are summed from, the
// masks of its totals and the rows it shows.

#include "documents/elenco_documenti.h"

namespace vesk::sales::delivery {

// The masks of the delivery-note list's totals: packages and notes.
inline const QString MascheraTotaleColli = QStringLiteral("#,###,###0");
inline const QString MascheraTotaleBolle = QStringLiteral("###,##0");

// The table of the delivery-note list and its columns in the grid's order.
inline const QString TabellaElencoBolle = QStringLiteral("bolte");
QList<documents::CampoDocumenti> campiElencoBolle();
// The field the delivery-note list is in, and the field its summed packages.
inline const QString OrdineElencoBolle = QStringLiteral("numero");
inline const QString CampoColli = QStringLiteral("colli");

// The rows of the delivery-note list: the selection's notes of every type.
data::CondizioneSql condizioneElencoBolle(const documents::SelezioneDocumenti &s);

} // namespace vesk::sales::delivery
