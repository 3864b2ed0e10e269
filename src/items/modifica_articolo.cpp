#include "items/modifica_articolo.h"

#include "items/seguito_articolo.h"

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
    // The price-list rows of the item take what they repeat of it.
    if (Status seguito = modificaSeguitoArticolo(db, codart, ripetuti); !seguito)
        return seguito.failure();
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return Modifica::Fatta;
}

} // namespace vesk::items
