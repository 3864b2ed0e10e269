#pragma once
// What the folders above the price lists read of a sales list without
// editing it: one item of a list as the agents' per-item commissions take
// it.

#include "data/database.h"

#include <optional>

namespace vesk::pricelists {

// One row of item `codart` in list `codlis` (the first stored), with its
// `codart`, its `desart` and the item card's description as `articolo`
// (empty when the card is gone); none when the list has no row for the
// item.
Result<std::optional<data::Row>> articoloDelListino(const data::Database &db, const QString &codlis,
                                                    const QString &codart);

} // namespace vesk::pricelists
