#pragma once
// The confirm of the commission bands: the reference price list and the
// combined percentage written into every band together.

#include "data/database.h"

namespace vesk::tables {

// Sets `codlis` to `listino` and `perceri` to the band's combined
// percentage in every row of `provvitab`, in one transaction.
Status assegnaListinoProvvigioni(const data::Database &db, const QString &listino);

} // namespace vesk::tables
