#include "statistics/settimane.h"

namespace vesk::statistics {

int settimana(const QDate &data)
{
    if (!data.isValid())
        return 0;
    // The weekday of 1 January counted from Sunday (0) to Saturday (6).
    const int primo = QDate(data.year(), 1, 1).dayOfWeek() % 7;
    return 1 + (data.dayOfYear() - 1 + primo) / 7;
}

} // namespace vesk::statistics
