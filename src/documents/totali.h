#pragma once
// The totals of a document's lines: one routine for every document.  The
// line total is quantity times price less the line's discount; how the
// product is rounded is the kind of document's rule.

#include "data/decimal.h"

namespace vesk::documents {

enum class RegolaTotaleRiga {
    // Orders: an item line's quantity x price rounded to the cent (halves
    // to even), a note line's not rounded; then less the discount, not
    // rounded again.
    Ordine,
};

// The total of one line: `quantita` x `prezzo`, less `sconto` per cent.
Decimal totaleRiga(RegolaTotaleRiga regola, bool rigaArticolo, Decimal quantita, Decimal prezzo, Decimal sconto);

} // namespace vesk::documents
