#include "sales/orders/cancellazione.h"

#include "data/database.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {
// The state of an open order.
const QString Aperto = QStringLiteral("L");
} // namespace

Result<qint64> cancellaOrdiniChiusi(const Database &db, int societa, int anno)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // Lines first: they are found through the headers about to go.  A Null
    // state compares as unknown, so headers without one are not chosen.
    auto righe = db.exec(QStringLiteral("DELETE FROM movimenti WHERE codute = ? AND bannoc = ? AND bnumer IN "
                                        "(SELECT numero FROM testa WHERE codutente = ? AND anno = ? AND flagfa <> ?)"),
                         {societa, anno, societa, anno, Aperto});
    if (!righe)
        return righe.failure();
    auto testate = db.exec(QStringLiteral("DELETE FROM testa WHERE codutente = ? AND anno = ? AND flagfa <> ?"),
                           {societa, anno, Aperto});
    if (!testate)
        return testate.failure();
    auto fatto = tx.commit();
    if (!fatto)
        return fatto.failure();
    return *testate;
}

} // namespace vesk::sales::orders
