#pragma once
// The EAN-13 symbology: the digit patterns of number sets A, B and C, the
// parity of the left half chosen by the leading digit, and the 95 modules
// of a whole code.  The label sheets draw symbols from these.

#include <QChar>
#include <QString>

namespace vesk::items {

// Seven modules, leftmost first, "1" dark and "0" light; empty for a
// character that is not a digit.
QString codiceA(QChar cifra);   // set A, odd parity (left half)
QString codiceB(QChar cifra);   // set B, even parity (left half)
QString codiceC(QChar cifra);   // set C (right half)
// The sets of the six left digits for leading digit `cifra`, "A" or "B"
// each ("0" gives "AAAAAA"); empty for a character that is not a digit.
QString parita(QChar cifra);

// Modules of the symbol, counted from its left edge: start guard 0-2, left
// digits 3-44, centre guard 45-49, right digits 50-91, end guard 92-94.
inline constexpr int ModuliEan13 = 95;

// True when `codice` is 13 digits, the only codes drawn as bars.
bool codiceEan13Valido(const QString &codice);
// The 95 modules of `codice` ("1" dark, "0" light), guards included; empty
// when the code is not 13 digits.  The check digit is drawn as stored.
QString moduliEan13(const QString &codice);

} // namespace vesk::items
