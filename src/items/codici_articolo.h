#pragma once
// The code a new item card proposes.

#include "data/database.h"

namespace vesk::items {

// The item an item card opens on, as its opener hands it over.
struct CodiceArticolo {
    QString codart;
};

// The largest item code the numeric mode hands out.
inline constexpr qint64 UltimoCodiceNumerico = 2147483647;

// The number an item code reads as: its leading digits (blanks skipped,
// a sign and a decimal point allowed), rounded to a whole number with
// halves to even; 0 when it does not start with a number ("12A" is 12,
// "A12" is 0, "0998" is 998).
qint64 numeroDelCodice(const QString &codice);

// In numeric mode (`numerico`), one above the numerically highest code on
// file, without leading zeros ("1" for an empty table), so it never
// repeats a code that exists; refused with a message once the highest
// code is UltimoCodiceNumerico.  In free mode nothing is proposed (empty).
Result<QString> prossimoCodiceArticolo(const data::Database &db, bool numerico);

} // namespace vesk::items
