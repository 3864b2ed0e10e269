#include "sales/delivery/elenco_bolle.h"

#include "sales/delivery/bolle.h"

namespace vesk::sales::delivery {

QList<documents::CampoDocumenti> campiElencoBolle()
{
    return {{QStringLiteral("dataor"), QStringLiteral("Data")},
            {QStringLiteral("numero"), QStringLiteral("Numero")},
            {QStringLiteral("dsccliente"), QStringLiteral("Cliente")},
            {QStringLiteral("dscsede"), QStringLiteral("Sede")},
            {QStringLiteral("colli"), QStringLiteral("Colli")},
            {QStringLiteral("flagfa"), QStringLiteral("Stato")},
            {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc.")},
            {QStringLiteral("anno"), QStringLiteral("Anno")},
            {QStringLiteral("codlis"), QStringLiteral("Listino")}};
}

data::CondizioneSql condizioneElencoBolle(const documents::SelezioneDocumenti &s)
{
    return documents::condizioneSelezione(s, disposizioneBolle());
}

} // namespace vesk::sales::delivery
