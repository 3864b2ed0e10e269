#include "sales/invoicing/riparazioni_fatture.h"

#include "admin/riparazioni.h"
#include "data/database.h"
#include "documents/salvataggio.h"
#include "sales/invoicing/fatture_vendita.h"

#include <map>

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

// A copied value is no change of the user's: each invoice is written as a
// mark, whatever its state (a blocked or sent invoice too).
documents::SalvataggioDocumento copia(const documents::ChiaveDocumento &k)
{
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneFatture();
    s.chiave = k;
    s.azione = documents::Azione::Segna;
    return s;
}

} // namespace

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
    // Each line looks its item up through the item's unique code index;
    // only the lines whose group differs are written.
    auto diverse = db.query(QStringLiteral("SELECT m.codute, m.bannoc, m.bnumer, m.bns, a.desgru FROM fatmo AS m "
                                           "JOIN articoli AS a ON a.codart = m.articoli "
                                           "JOIN fatte AS t ON t.codutente = m.codute AND t.anno = m.bannoc "
                                           "AND t.numero = m.bnumer "
                                           "WHERE m.desgru IS NOT a.desgru ORDER BY m.codute, m.bannoc, m.bnumer, m.bns"));
    if (!diverse)
        return diverse.failure();
    std::map<std::tuple<int, int, qint64>, documents::SalvataggioDocumento> perFattura;
    for (const Row &r : std::as_const(*diverse)) {
        const documents::ChiaveDocumento k{int(r.integer(QStringLiteral("codute"))),
                                           int(r.integer(QStringLiteral("bannoc"))),
                                           r.integer(QStringLiteral("bnumer"))};
        auto voce = perFattura.try_emplace({k.societa, k.anno, k.numero}, copia(k)).first;
        voce->second.righe.append(
            {int(r.integer(QStringLiteral("bns"))), {{QStringLiteral("desgru"), r.value(QStringLiteral("desgru"))}},
             std::nullopt});
    }
    for (const auto &[chiave, s] : perFattura)
        if (auto scritta = documents::salva(db, s); !scritta)
            return scritta.failure();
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
    auto fatture = db.query(QStringLiteral("SELECT f.numero, c.codpagamento FROM fatte AS f JOIN clienti AS c "
                                           "ON c.codcliente = f.cliente WHERE f.codutente = ? AND f.anno = ? "
                                           "ORDER BY f.numero"),
                            {societa, anno});
    if (!fatture)
        return fatture.failure();
    for (const Row &f : std::as_const(*fatture)) {
        documents::SalvataggioDocumento s = copia({societa, anno, f.integer(QStringLiteral("numero"))});
        s.testata = Values{{QStringLiteral("codpagamento"), f.value(QStringLiteral("codpagamento"))}};
        if (auto scritta = documents::salva(db, s); !scritta)
            return scritta.failure();
    }
    auto chiuso = tx.commit();
    if (!chiuso)
        return chiuso.failure();
    return qint64(fatture->size());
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
