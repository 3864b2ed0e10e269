#include "tables/numerazione.h"

namespace vesk::tables {

using namespace vesk::data;

namespace {

// The series' table quoted for SQL text: only the two numerator tables
// carry series.
Result<QString> tabella(const Serie &s)
{
    if (s.tabella != QLatin1String("numeri") && s.tabella != QLatin1String("pregistri"))
        return fail(QStringLiteral("Errore del programma: %1 non è una tabella di numeratori").arg(s.tabella));
    return quotaNome(s.tabella);
}

QVariantList chiave(const Serie &s) { return {s.societa, rtrim(s.tipo), s.anno}; }

Status scrivi(const Database &db, const Serie &s, qint64 numero)
{
    auto t = tabella(s);
    if (!t)
        return t.failure();
    auto n = db.exec(QStringLiteral("UPDATE %1 SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?").arg(*t),
                     QVariantList{numero} + chiave(s));
    if (!n)
        return n.failure();
    return {};
}

} // namespace

Result<std::optional<qint64>> ultimoNumero(const Database &db, const Serie &serie)
{
    auto t = tabella(serie);
    if (!t)
        return t.failure();
    auto riga = db.first(QStringLiteral("SELECT ultnum FROM %1 WHERE codutente = ? AND tipo = ? AND anno = ?").arg(*t),
                         chiave(serie));
    if (!riga)
        return riga.failure();
    if (!*riga)
        return std::optional<qint64>();
    return std::optional<qint64>((*riga)->integer(QStringLiteral("ultnum")));
}

Result<std::optional<qint64>> proponi(const Database &db, const Serie &serie)
{
    auto ultimo = ultimoNumero(db, serie);
    if (!ultimo)
        return ultimo.failure();
    if (!*ultimo)
        return std::optional<qint64>();
    if (**ultimo >= NumeroMassimo)
        return fail(MessaggioNumeriEsauriti);
    return std::optional<qint64>(**ultimo + 1);
}

Result<bool> registra(const Database &db, const Serie &serie, qint64 numero)
{
    if (numero < 0 || numero > NumeroMassimo)
        return fail(MessaggioNumeriEsauriti);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto ultimo = ultimoNumero(db, serie);
    if (!ultimo)
        return ultimo.failure();
    if (!*ultimo)
        return false;
    if (numero > **ultimo) {
        auto fatto = scrivi(db, serie, numero);
        if (!fatto)
            return fatto.failure();
    }
    auto fine = tx.commit();
    if (!fine)
        return fine.failure();
    return true;
}

Result<bool> rilascia(const Database &db, const Serie &serie, qint64 numero)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto ultimo = ultimoNumero(db, serie);
    if (!ultimo)
        return ultimo.failure();
    if (!*ultimo)
        return false;
    if (**ultimo == numero && numero > 0) {
        auto fatto = scrivi(db, serie, numero - 1);
        if (!fatto)
            return fatto.failure();
    }
    auto fine = tx.commit();
    if (!fine)
        return fine.failure();
    return true;
}

Result<std::optional<qint64>> assegna(const Database &db, const Serie &serie)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto numero = proponi(db, serie);
    if (!numero)
        return numero.failure();
    if (!*numero)
        return std::optional<qint64>();
    auto fatto = scrivi(db, serie, **numero);
    if (!fatto)
        return fatto.failure();
    auto fine = tx.commit();
    if (!fine)
        return fine.failure();
    return *numero;
}

} // namespace vesk::tables

namespace vesk::tables {

Result<int> apriSerie(const Database &db, const QString &tabellaSerie, int societa, int anno)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto tipi = db.query(QStringLiteral("SELECT tipo, descrizione FROM numtipo ORDER BY tipo"));
    if (!tipi)
        return tipi.failure();
    int aggiunte = 0;
    for (const Row &t : *tipi) {
        const Serie serie{societa, t.text(QStringLiteral("tipo")), anno, tabellaSerie};
        auto ultimo = ultimoNumero(db, serie);
        if (!ultimo)
            return ultimo.failure();
        if (*ultimo)
            continue;
        auto n = db.insert(serie.tabella, {{QStringLiteral("codutente"), societa},
                                           {QStringLiteral("anno"), anno},
                                           {QStringLiteral("tipo"), serie.tipo.left(2)},
                                           {QStringLiteral("descrizione"), t.text(QStringLiteral("descrizione"))},
                                           {QStringLiteral("ultnum"), 0}});
        if (!n)
            return n.failure();
        ++aggiunte;
    }
    auto fine = tx.commit();
    if (!fine)
        return fine.failure();
    return aggiunte;
}

} // namespace vesk::tables
