#include "sales/register/sblocco_fatture.h"

#include "core/formato.h"
#include "core/tabella_gestita.h"
#include "documents/disposizione.h"

#include <cmath>

namespace vesk::sales::emesse {

using namespace vesk::data;

Result<qint64> sbloccaFatture(const Database &db, const sales::delivery::SelezioneDocumenti &s)
{
    static const documents::Disposizione fatture = documents::disposizione(QStringLiteral("fatte"),
                                                                            QStringLiteral("fatmo"));
    // Only the bounds of the selection: company, year, type, dates, numbers.
    sales::delivery::SelezioneDocumenti limiti = s;
    limiti.cliente = 0;
    limiti.nomeCliente.clear();
    limiti.stato.clear();
    const CondizioneSql c = sales::delivery::condizioneSelezione(limiti, fatture, true);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    QVariantList valori{StatoLibero};
    valori += c.valori;
    auto scritte = db.exec(QStringLiteral("UPDATE fatte SET fl1ts = ? WHERE ") + c.sql, valori);
    if (!scritte)
        return scritte.failure();
    if (Status s = tx.commit(); !s)
        return s.failure();
    return *scritte;
}

std::optional<int> interoBreve(const QString &testo)
{
    const double v = std::nearbyint(valoreNumerico(testo));
    if (!std::isfinite(v) || !IntervalloIntero16.contiene(v))
        return std::nullopt;
    return int(v);
}

} // namespace vesk::sales::emesse
