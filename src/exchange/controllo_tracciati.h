#pragma once
// What every answer of the order-file reader must satisfy, whatever the
// bytes it was given: each order line within the bounds of its fields, or
// a refusal naming a line inside the file (or the file as a whole).  The
// fuzzing targets and the tests that replay their corpus ask it.

#include "exchange/tracciato_ordini.h"

#include <QString>

namespace vesk::exchange {

// Empty when the answer holds; else what does not.
QString difettoLettura(const QByteArray &contenuto, const Result<QList<RigaOrdineWeb>> &letto);

} // namespace vesk::exchange
