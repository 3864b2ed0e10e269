#include "pricelists/prezzi.h"

namespace vesk::pricelists {

namespace {

// The row in force of a list and an item, read by `sql` (one of sqlRigaInVigore's).
Result<std::optional<data::Row>> rigaInVigore(const data::Database &db, const QString &sql, const QString &codlis,
                                              const QString &codart, QDate data)
{
    return db.first(sql, {data::rtrim(codlis), data::rtrim(codart), dataVigore(data)});
}

// `tabella` is one of our own dated list tables.
QString sqlRigaInVigore(const QString &tabella)
{
    return QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE codlis = ? AND codart = ? AND ") +
           CondizioneVigore + QStringLiteral(" ORDER BY ") + OrdineVigore + QStringLiteral(" LIMIT 1");
}

// The rows in force as a table expression: every row that may be in force
// numbered within its partition in the order of OrdineVigore, the first of
// each kept.
QString sqlRigheInVigore(const QString &partizione, const QString &condizione)
{
    return QStringLiteral("(SELECT * FROM (SELECT *, rowid AS idriga, ROW_NUMBER() OVER (PARTITION BY ") + partizione +
           QStringLiteral(" ORDER BY ") + OrdineVigore + QStringLiteral(") AS vigore FROM listi01 WHERE ") +
           condizione + CondizioneVigore + QStringLiteral(") WHERE vigore = 1)");
}

} // namespace

QString dataVigore(QDate data)
{
    return (data.isValid() ? data : QDate::currentDate()).toString(Qt::ISODate);
}

Result<std::optional<data::Row>> rigaListino(const data::Database &db, const QString &codlis, const QString &codart,
                                             QDate data)
{
    static const QString sql = sqlRigaInVigore(QStringLiteral("listi01"));
    return rigaInVigore(db, sql, codlis, codart, data);
}

Result<std::optional<data::Row>> rigaListinoFornitore(const data::Database &db, const QString &codlis,
                                                      const QString &codart, QDate data)
{
    static const QString sql = sqlRigaInVigore(QStringLiteral("listi02"));
    return rigaInVigore(db, sql, codlis, codart, data);
}

data::CondizioneSql righeInVigore(const QString &codlis, QDate data)
{
    static const QString sql = sqlRigheInVigore(QStringLiteral("codart"), QStringLiteral("codlis = ? AND "));
    return {sql, {data::rtrim(codlis), dataVigore(data)}};
}

data::CondizioneSql righeInVigoreOgniListino(QDate data)
{
    static const QString sql = sqlRigheInVigore(QStringLiteral("codlis, codart"), QString());
    return {sql, {dataVigore(data)}};
}

data::CondizioneSql righeStampaListino(const QString &codlis, QDate data, bool perDescrizione)
{
    data::CondizioneSql c = righeInVigore(codlis, data);
    c.sql = QStringLiteral("SELECT codart, desart, umart, przart, ivart FROM ") + c.sql + QStringLiteral(" l ORDER BY ")
            + (perDescrizione ? QStringLiteral("desart") : QStringLiteral("codart")) + QStringLiteral(", idriga");
    return c;
}

Decimal prezzoListino(Decimal costo, Decimal ricarico)
{
    const Decimal fattore = Decimal::fromInt(100) + ricarico;
    if (!costo.isValid() || !fattore.isValid())
        return Decimal::outOfRange();
    // cost × (100 + markup) is in 10^-10; divided by 100 and brought to
    // units of 10^-5, halves to even.
    constexpr __int128 divisore = __int128(Decimal::Scale) * 100;
    __int128 n = __int128(costo.units()) * fattore.units();
    const bool negativo = n < 0;
    if (negativo)
        n = -n;
    __int128 q = n / divisore;
    const __int128 resto = n % divisore;
    if (2 * resto > divisore || (2 * resto == divisore && q % 2 != 0))
        ++q;
    if (q > Decimal::MaxUnits)
        return Decimal::outOfRange();
    return Decimal::fromUnits(qint64(negativo ? -q : q));
}

} // namespace vesk::pricelists
