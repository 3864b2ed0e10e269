#include "pricelists/righe_articolo.h"

namespace vesk::pricelists {

using namespace vesk::data;

Status eliminaRigheArticolo(const Database &db, const QString &codart)
{
    if (auto r = db.remove(QStringLiteral("listi01"), {{QStringLiteral("codart"), codart}}); !r)
        return r.failure();
    return {};
}

Status aggiornaRigheArticolo(const Database &db, const QString &codart, const items::DatiRipetuti &ripetuti)
{
    if (auto r = db.update(QStringLiteral("listi01"),
                           {{QStringLiteral("desart"), ripetuti.desart},
                            {QStringLiteral("desfor"), ripetuti.desfor.left(45)},
                            {QStringLiteral("codafo"), ripetuti.codafo},
                            {QStringLiteral("umart"), ripetuti.umvrt},
                            {QStringLiteral("tipges"), ripetuti.tipges},
                            {QStringLiteral("desgru"), ripetuti.desgru},
                            {QStringLiteral("imbart"), ripetuti.imbart},
                            {QStringLiteral("ivart"), ripetuti.ivart}},
                           {{QStringLiteral("codart"), codart}});
        !r)
        return r.failure();
    return {};
}

} // namespace vesk::pricelists
