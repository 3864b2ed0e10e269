#include "items/articoli.h"

#include "items/seguito_articolo.h"

namespace vesk::items {

using namespace vesk::data;

Result<Eliminazione> eliminaArticolo(const Database &db, const QString &codart)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto riga = db.first(QStringLiteral("SELECT COALESCE(qgia, 0) AS qgia, COALESCE(qven, 0) AS qven, "
                                        "COALESCE(qacq, 0) AS qacq FROM articoli WHERE codart = ?"),
                         {codart});
    if (!riga)
        return riga.failure();
    if (!riga->has_value())
        return Eliminazione::Scomparso;
    for (const char *contatore : {"qgia", "qven", "qacq"})
        if ((**riga).real(QString::fromLatin1(contatore)) != 0) // double: a stock counter, a quantity
            return Eliminazione::Movimentato;
    if (auto r = db.remove(QStringLiteral("codean"), {{QStringLiteral("codare"), codart}}); !r)
        return r.failure();
    // The price-list rows of the item go with it.
    if (Status seguito = eliminaSeguitoArticolo(db, codart); !seguito)
        return seguito.failure();
    if (auto r = db.remove(QStringLiteral("articoli"), {{QStringLiteral("codart"), codart}}); !r)
        return r.failure();
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return Eliminazione::Eliminato;
}

Result<bool> inserisciArticolo(const Database &db, const QString &codart, const Values &valori)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto esiste = db.first(QStringLiteral("SELECT codart FROM articoli WHERE codart = ?"), {codart});
    if (!esiste)
        return esiste.failure();
    if (*esiste)
        return false;
    if (auto id = db.insert(QStringLiteral("articoli"), valori); !id)
        return id.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return true;
}

Result<std::optional<Row>> rigaArticolo(const Database &db, const QString &codart)
{
    return db.first(QStringLiteral("SELECT * FROM articoli WHERE codart = ?"), {codart});
}

Result<std::optional<QString>> unitaArticolo(const Database &db, const QString &codart)
{
    auto riga = db.first(QStringLiteral("SELECT umart FROM articoli WHERE codart = ?"), {codart});
    if (!riga)
        return riga.failure();
    if (!*riga)
        return std::optional<QString>();
    return std::optional<QString>((*riga)->text(QStringLiteral("umart")));
}

} // namespace vesk::items
