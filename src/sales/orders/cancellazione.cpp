#include "sales/orders/cancellazione.h"

#include "data/database.h"
#include "documents/magazzino_documento.h"
#include "sales/orders/ordini.h"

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
    // The orders about to go forget the delivery notes and invoices their
    // lines became, so a later order given one of their numbers is free to
    // be delivered.  A Null state compares as unknown, so headers without
    // one are not chosen.
    auto numeri = db.query(QStringLiteral("SELECT numero FROM testa WHERE codutente = ? AND anno = ? AND flagfa <> ?"),
                           {societa, anno, Aperto});
    if (!numeri)
        return numeri.failure();
    for (const Row &n : std::as_const(*numeri))
        if (auto s = documents::dimenticaConversioniDocumento(db, societa, disposizioneOrdini().righe, anno,
                                                              n.integer(QStringLiteral("numero")));
            !s)
            return s.failure();
    // Lines first: they are found through the headers about to go.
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
