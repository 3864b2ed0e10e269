#pragma once
// Numbers and dates as the user sees them, with Italian separators
// whatever the machine's locale: "1.234,56", "31/12/2025".

#include "data/decimal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vesk {

// The number masks of the program.
inline const QString MascheraImporto = QStringLiteral("###,##0.00");
inline const QString MascheraTotale = QStringLiteral("#,###,##0.00");
inline const QString MascheraCosto = QStringLiteral("###,###,##0.00000");

// Renders `v` with a mask of '#', '0', ',' (grouping) and '.' (decimal
// point): '0' is a digit always shown, '#' one shown when significant.
// Rounded halves go to the even digit, like every rounding of the program.
QString formatta(double v, const QString &mask);
QString formatta(Decimal v, const QString &mask);

// Short date: day/month/four-digit year.
QString dataBreve(const QDate &d);
// The same from a stored ISO date; empty when there is none.
QString dataBreve(const QString &iso);

// A number typed the Italian way ("1.234,56", "-3", "12,5"); a lone '.'
// that is not a thousands separator is taken as the decimal point.
std::optional<double> leggiNumero(const QString &typed);
// A date typed as d/m/y (two- or four-digit year), or as 6 or 8 digits.
// Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
std::optional<QDate> leggiData(const QString &typed);

} // namespace vesk
