#pragma once
// The combined percentage of a commission band: 1 - (1 - per1/100) x
// (1 - per2/100) x (1 - per3/100), a fraction rounded to 3 decimals with
// halves to the even digit.  No value when a percentage is missing.

#include <QVariant>
#include <optional>

namespace vesk::tables {

std::optional<double> perceri(const QVariant &per1, const QVariant &per2, const QVariant &per3);

} // namespace vesk::tables
