#pragma once
// What the stock lists share: the totals of the rows they show, read with
// the list's own condition and search, so they always match the grid.

#include "core/elenco.h"
#include "items/selezione_giacenze.h"

#include <optional>

namespace vesk::items {

// The totals of the rows `elenco` shows; none when it shows no rows or the
// database cannot be read (the error is shown).
std::optional<TotaliGiacenze> totaliMostrati(const FinestraElenco &elenco);

// The condition of the rows `elenco` shows; none when it cannot be built
// or the database cannot be read (the error is shown).
std::optional<CondizioneGiacenze> condizioneMostrata(const FinestraElenco &elenco);

} // namespace vesk::items
