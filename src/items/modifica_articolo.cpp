#include "items/modifica_articolo.h"

namespace vesk::items {

using namespace vesk::data;

Result<Modifica> modificaArticolo(const Database &db, const QString &codart, const Values &articolo,
                                  const DatiRipetuti &ripetuti)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    const Values chiave{{QStringLiteral("codart"), codart}};
    Values campi;
    for (const auto &campo : articolo)
        if (campo.first != QLatin1String("codart"))
            campi.append(campo);
    auto fatte = db.update(QStringLiteral("articoli"), campi, chiave);
    if (!fatte)
        return fatte.failure();
    if (*fatte == 0)
        return Modifica::Scomparso;

    if (auto r = db.update(QStringLiteral("codean"),
                           {{QStringLiteral("desart"), ripetuti.desart}, {QStringLiteral("codafo"), ripetuti.codafo}},
                           {{QStringLiteral("codare"), codart}});
        !r)
        return r.failure();
    if (auto r = db.update(QStringLiteral("listi01"),
                           {{QStringLiteral("desart"), ripetuti.desart},
                            {QStringLiteral("desfor"), ripetuti.desfor.left(45)},
                            {QStringLiteral("codafo"), ripetuti.codafo},
                            {QStringLiteral("umart"), ripetuti.umvrt},
                            {QStringLiteral("tipges"), ripetuti.tipges},
                            {QStringLiteral("desgru"), ripetuti.desgru},
                            {QStringLiteral("imbart"), ripetuti.imbart},
                            {QStringLiteral("ivart"), ripetuti.ivart}},
                           chiave);
        !r)
        return r.failure();
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return Modifica::Fatta;
}

} // namespace vesk::items
