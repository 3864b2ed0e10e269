#pragma once
// The columns the result grids share: a column of the work table with its
// heading and width in twips (0: the grid's own width).

#include "core/elenco.h"

namespace vesk::searches {

inline ColonnaElenco colonna(const char *campo, const char *intestazione, int twip = 0,
                             Formato formato = Formato::Testo)
{
    return {QString::fromUtf8(campo), QString::fromUtf8(intestazione), twip == 0 ? 1000 : twip, formato};
}

// The company of a row, hidden: a row opens the document of its own
// company.
inline ColonnaElenco colonnaSocieta() { return {QStringLiteral("codutente"), QStringLiteral("Società"), 0, Formato::Intero}; }

} // namespace vesk::searches
