#pragma once
// The week of a date in the sales exports: weeks begin on Sunday and week
// 1 is the week that holds 1 January, so a year has weeks 1 to 53, or 54
// in a leap year that begins on a Saturday.

#include <QDate>

namespace vesk::statistics {

// The highest week number of any year.
inline constexpr int UltimaSettimana = 54;

// The week number (1 to 54) of `data`; 0 for an invalid date.
int settimana(const QDate &data);

} // namespace vesk::statistics
