#include "sales/invoicing/riparazioni_fatture.h"

#include "admin/riparazioni.h"
#include "data/database.h"

namespace vesk::sales::invoicing {

using namespace vesk::data;

Result<bool> aggiornaGruppiFatture(const Database &db)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto righe = db.first(QStringLiteral("SELECT 1 FROM fatmo LIMIT 1"));
    if (!righe)
        return righe.failure();
    if (!righe->has_value())
        return false;
    // Each line looks its item up through the item's unique code index.
    auto fatto = db.exec(QStringLiteral("UPDATE fatmo SET desgru = a.desgru FROM articoli AS a "
                                        "WHERE a.codart = fatmo.articoli"));
    if (!fatto)
        return fatto.failure();
    auto chiuso = tx.commit();
    if (!chiuso)
        return chiuso.failure();
    return true;
}

Result<qint64> aggiornaPagamentiFatture(const Database &db, int societa, int anno)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto fatto = db.exec(QStringLiteral("UPDATE fatte SET codpagamento = c.codpagamento FROM clienti AS c "
                                        "WHERE c.codcliente = fatte.cliente AND fatte.codutente = ? AND fatte.anno = ?"),
                         {societa, anno});
    if (!fatto)
        return fatto.failure();
    auto chiuso = tx.commit();
    if (!chiuso)
        return chiuso.failure();
    return *fatto;
}

void registerRepairs()
{
    admin::registraRiparazione(admin::RiparazioneGruppiFatture,
                               [](const Database &db, const admin::AmbitoRiparazione &) { return aggiornaGruppiFatture(db); });
    admin::registraRiparazione(admin::RiparazionePagamentiFatture,
                               [](const Database &db, const admin::AmbitoRiparazione &ambito) -> Result<bool> {
                                   auto cambiati = aggiornaPagamentiFatture(db, ambito.societa, ambito.anno);
                                   if (!cambiati)
                                       return cambiati.failure();
                                   // Done also when the year had no document.
                                   return true;
                               });
}

} // namespace vesk::sales::invoicing
