#pragma once
// What the supplier-order windows hand on: the order the editor opens (a
// number with no header gives a new order of that company, year, type and
// series), and the range of orders the print window opens with.

#include "documents/salvataggio.h"

#include <QString>

namespace vesk::purchases::orders {

// The supplier-order editor's opening: the order `chiave`; a new one
// takes the type `tipo` and its numerator `numeratore` (a stored order
// keeps its own type).
struct AperturaOrdineFornitore {
    documents::ChiaveDocumento chiave;
    QString tipo;
    QString numeratore;
    bool nuovo = false;
};

// The order print's opening: the orders `dal`..`al` of `anno` (0: the
// working year, else this year).
struct AperturaStampaOrdini {
    int dal = 0;
    int al = 0;
    int anno = 0;
};

inline const QString TipoOrdineFornitore = QStringLiteral("ORDFOR");
inline const QString TipoBollaFornitore = QStringLiteral("DDTACQ");
inline const QString TipoResoFornitore = QStringLiteral("DDTRESFOR");

} // namespace vesk::purchases::orders
