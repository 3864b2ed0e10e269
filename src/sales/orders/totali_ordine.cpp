#include "sales/orders/totali_ordine.h"

namespace vesk::sales::orders {

using namespace vesk::data;

Result<TotaliRighe> totaliOrdine(const Database &db, const ChiaveOrdine &ordine)
{
    auto righe = db.query(QStringLiteral("SELECT quantita, prezzo, przpro, totrig, colli FROM movimenti "
                                         "WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                          {ordine.societa, ordine.anno, ordine.numero});
    if (!righe)
        return righe.failure();
    TotaliRighe t;
    for (const Row &r : *righe) {
        const Decimal quantita = Decimal::fromDouble(r.real(QStringLiteral("quantita")));
        const Decimal promo = Decimal::fromDouble(r.real(QStringLiteral("przpro")));
        const Decimal prezzo = promo != Decimal() ? promo : Decimal::fromDouble(r.real(QStringLiteral("prezzo")));
        t.lordo += quantita * prezzo;
        t.netto += Decimal::fromDouble(r.real(QStringLiteral("totrig")));
        t.quantita += quantita;
        t.colli += Decimal::fromDouble(r.real(QStringLiteral("colli")));
        ++t.righe;
    }
    return t;
}

} // namespace vesk::sales::orders
