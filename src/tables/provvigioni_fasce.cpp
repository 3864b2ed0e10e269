#include "tables/provvigioni_fasce.h"

#include "data/database.h"
#include "data/decimal.h"

namespace vesk::tables {

std::optional<double> perceri(const QVariant &per1, const QVariant &per2, const QVariant &per3)
{
    for (const QVariant *p : {&per1, &per2, &per3})
        if (p->isNull() || !p->isValid())
            return std::nullopt;
    double d = 100 - per1.toDouble(); // double: commission percentages, compounded into a rate
    d = d - per2.toDouble() * d / 100; // double: as above
    d = d - per3.toDouble() * d / 100; // double: as above
    return arrotonda((100 - d) / 100, 3) + 0.0;
}

std::optional<QString> fasciaRovesciata(const QVariant &per1, const QVariant &per2)
{
    if (per1.isNull() || !per1.isValid() || per2.isNull() || !per2.isValid())
        return std::nullopt;
    if (data::decimalValue(per2) >= data::decimalValue(per1))
        return std::nullopt;
    return QStringLiteral("ATTENZIONE ! ! ! . Il campo Ric2 non può essere minore di Ric1 !!!");
}

} // namespace vesk::tables
