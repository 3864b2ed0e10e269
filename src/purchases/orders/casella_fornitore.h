#pragma once
// The supplier box of the purchase editors: the typed code read and the
// supplier looked up, each refusal shown on the box.

#include "data/database.h"

#include <optional>

class QLineEdit;
class QWidget;

namespace vesk::purchases::orders {

// The supplier whose code is typed in `codforw` of `finestra`: its code,
// 0 when the box holds none and the name may still find it (`daNome`
// false), nothing after a refusal shown (a code that is not a whole
// number, no code when the name was the last chance, a supplier not on
// file, a failure reading it).
std::optional<qint64> fornitoreDigitato(QWidget *finestra, const data::Database &db, QLineEdit *codforw, bool daNome);

} // namespace vesk::purchases::orders
