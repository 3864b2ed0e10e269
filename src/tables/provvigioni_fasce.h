#pragma once
// The combined percentage of a commission band: 1 - (1 - per1/100) x
// (1 - per2/100) x (1 - per3/100), a fraction rounded to 3 decimals with
// halves to the even digit.  No value when a percentage is missing.
// A band runs from its markup `per1` ("Ric1") up to `per2` ("Ric2").

#include <QString>
#include <QVariant>
#include <optional>

namespace vesk::tables {

std::optional<double> perceri(const QVariant &per1, const QVariant &per2, const QVariant &per3);

// A band whose upper markup is below its lower one matches no line:
// refused with this message, which names the box.  Nothing when both
// bounds are filled in order, or one is empty.
std::optional<QString> fasciaRovesciata(const QVariant &per1, const QVariant &per2);

} // namespace vesk::tables
