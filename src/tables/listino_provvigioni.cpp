#include "tables/listino_provvigioni.h"

#include "tables/provvigioni_fasce.h"

namespace vesk::tables {

using namespace vesk::data;

Status assegnaListinoProvvigioni(const Database &db, const QString &listino)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto righe = db.query(QStringLiteral("SELECT rowid AS riga_interna, per1, per2, per3 FROM provvitab"));
    if (!righe)
        return righe.failure();
    for (const Row &r : std::as_const(*righe)) {
        const auto p = perceri(r.value(QStringLiteral("per1")), r.value(QStringLiteral("per2")),
                               r.value(QStringLiteral("per3")));
        auto n = db.exec(QStringLiteral("UPDATE provvitab SET codlis = ?, perceri = ? WHERE rowid = ?"),
                         {listino, p ? QVariant(*p) : QVariant(), r.integer(QStringLiteral("riga_interna"))});
        if (!n)
            return n.failure();
    }
    return tx.commit();
}

} // namespace vesk::tables
