#include "sales/register/sblocco_fatture.h"

#include "core/formato.h"
#include "core/tabella_gestita.h"
#include "documents/disposizione.h"
#include "documents/salvataggio.h"

#include <cmath>

namespace vesk::sales::emesse {

using namespace vesk::data;

Result<qint64> sbloccaFatture(const Database &db, const documents::SelezioneDocumenti &s)
{
    static const documents::Disposizione fatture = documents::disposizione(QStringLiteral("fatte"),
                                                                            QStringLiteral("fatmo"));
    // Only the bounds of the selection: company, year, type, dates, numbers.
    documents::SelezioneDocumenti limiti = s;
    limiti.cliente = 0;
    limiti.nomeCliente.clear();
    limiti.stato.clear();
    documents::CambioStati c;
    c.disposizione = fatture;
    c.condizione = documents::condizioneSelezione(limiti, fatture, true);
    c.campo = QStringLiteral("fl1ts");
    c.valore = StatoLibero;
    c.azione = documents::Azione::Sblocca;
    return documents::cambiaStati(db, c);
}

std::optional<int> interoBreve(const QString &testo)
{
    const double v = std::nearbyint(valoreNumerico(testo));
    if (!std::isfinite(v) || !IntervalloIntero16.contiene(v))
        return std::nullopt;
    return int(v);
}

} // namespace vesk::sales::emesse
