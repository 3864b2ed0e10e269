#pragma once
// The sales list rows of one item following the item card: deleted with
// the item, and given what they repeat of it when it changes.  The item
// rules run these inside their own transaction (see items/seguito_articolo.h).

#include "data/database.h"
#include "items/modifica_articolo.h"

namespace vesk::pricelists {

// Deletes every `listi01` row of item `codart`, in every list.
Status eliminaRigheArticolo(const data::Database &db, const QString &codart);

// Gives every `listi01` row of item `codart`, in every list and for every
// date, the data of `ripetuti` (the supplier's name cut to the row's 45
// characters); prices, markups, promotions, dates and positions stay.
Status aggiornaRigheArticolo(const data::Database &db, const QString &codart, const items::DatiRipetuti &ripetuti);

} // namespace vesk::pricelists
