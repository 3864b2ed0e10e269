#include "pricelists/consultazione_listino.h"

namespace vesk::pricelists {

Result<std::optional<data::Row>> articoloDelListino(const data::Database &db, const QString &codlis,
                                                    const QString &codart)
{
    return db.first(QStringLiteral("SELECT l.codart, l.desart, a.desart AS articolo FROM listi01 l "
                                   "LEFT JOIN articoli a ON a.codart = l.codart "
                                   "WHERE l.codlis = ? AND l.codart = ? LIMIT 1"),
                    {codlis, codart});
}

} // namespace vesk::pricelists
