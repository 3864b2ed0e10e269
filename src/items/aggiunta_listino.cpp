#include "items/aggiunta_listino.h"

namespace vesk::items {

// Placeholder until the adders land.
Result<data::Row> aggiungiArticoloAListino(const data::Database &, RigheListino, const QString &, const QDate &,
                                           const QString &)
{
    return fail(QStringLiteral("non disponibile"));
}

} // namespace vesk::items
