#pragma once
// The working-context values of the statistics windows: the period of the
// last run, which its result window shows and prints.

#include "core/contesto.h"

#include <QDate>

namespace vesk {

struct ContestoStatistiche {
    // First and last day of the period; invalid: no bound.
    QDate data_dal;
    QDate data_al;
};

} // namespace vesk
