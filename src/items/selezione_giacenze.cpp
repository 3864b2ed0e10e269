#include "items/selezione_giacenze.h"

#include "items/items.h"

namespace vesk::items {

using namespace vesk::data;

QString testoSelezioneStampa(const QString &posizione)
{
    if (posizione == QStringLiteral(" ") || posizione.isEmpty())
        return QStringLiteral("Selezione Articoli :  T U T T I ");
    if (posizione == QStringLiteral("1"))
        return QStringLiteral("Selezione Articoli :  Listino ");
    if (posizione == QStringLiteral("2"))
        return QStringLiteral("Selezione Articoli :  No Listino ");
    return QString();
}

bool intervalloArticoliValido(const QString &dal, const QString &al)
{
    const QString da = rtrim(dal);
    if (da.isEmpty() || al.isEmpty() || al.startsWith(QLatin1Char(' ')))
        return true;
    return rtrim(al).compare(da, Qt::CaseInsensitive) >= 0;
}

QString fornitoreArticoli(const QString &nome)
{
    static const int larghezza = tabellaArticoli().column(QStringLiteral("desfor"))->width;
    return rtrim(nome.left(larghezza));
}

Result<std::optional<Row>> fornitoreDaCodice(const Database &db, qint64 codice)
{
    return db.first(QStringLiteral("SELECT * FROM fornitori WHERE codfornitore = ?"), {codice});
}

CondizioneGiacenze condizioneGiacenze(const SelezioneGiacenze &s)
{
    CondizioneGiacenze c;
    QStringList parti{QStringLiteral("codart IS NOT NULL")};
    if (!rtrim(s.dal).isEmpty()) {
        parti << QStringLiteral("codart >= ?");
        c.valori << s.dal;
    }
    if (!s.al.isEmpty() && !s.al.startsWith(QLatin1Char(' '))) {
        parti << QStringLiteral("codart <= ?");
        c.valori << s.al;
    }
    if (s.posizione == QStringLiteral("1") || s.posizione == QStringLiteral("2")) {
        parti << QStringLiteral("tipart = ?");
        c.valori << s.posizione;
    }
    if (!rtrim(s.fornitore).isEmpty()) {
        parti << QStringLiteral("desfor = ?");
        c.valori << fornitoreArticoli(s.fornitore);
    }
    if (s.stato == QStringLiteral("5"))
        parti << QStringLiteral("COALESCE(qgia, 0) <> 0");
    else if (s.stato == QStringLiteral("6"))
        parti << QStringLiteral("COALESCE(qgia, 0) = 0");
    c.sql = parti.join(QStringLiteral(" AND "));
    return c;
}

Result<Rows> righeGiacenze(const Database &db, const CondizioneGiacenze &condizione)
{
    return db.query(QStringLiteral("SELECT ") + ColonneGiacenze + QStringLiteral(" FROM articoli WHERE ") + condizione.sql
                        + QStringLiteral(" ORDER BY codart"),
                    condizione.valori);
}

Result<Rows> barcodeGiacenze(const Database &db, const CondizioneGiacenze &condizione)
{
    return db.query(QStringLiteral("SELECT codare, eanare, desfor, egia FROM codean WHERE codare IN "
                                   "(SELECT codart FROM articoli WHERE ")
                        + condizione.sql + QStringLiteral(") ORDER BY codare, eanare"),
                    condizione.valori);
}

Result<TotaliGiacenze> totaliGiacenze(const Database &db, const CondizioneGiacenze &condizione)
{
    // Quantities are stored with four decimals: each is taken as a whole
    // number of ten-thousandths and summed as such, so the total is exact
    // (and the rounding mode never meets a half).
    auto riga = db.first(QStringLiteral("SELECT SUM(CAST(ROUND(COALESCE(qgia, 0) * 10000) AS INTEGER)), "
                                        "SUM(CAST(ROUND(COALESCE(qacq, 0) * 10000) AS INTEGER)), "
                                        "SUM(CAST(ROUND(COALESCE(qven, 0) * 10000) AS INTEGER)), "
                                        "SUM(CAST(ROUND(COALESCE(qres, 0) * 10000) AS INTEGER)), COUNT(*) FROM articoli WHERE ") +
                             condizione.sql,
                         condizione.valori);
    if (!riga)
        return riga.failure();
    TotaliGiacenze t;
    if (!riga->has_value())
        return t;
    Decimal *totali[] = {&t.giacenza, &t.acquisti, &t.vendite, &t.resi};
    for (int c = 0; c < 4; ++c)
        *totali[c] = Decimal::fromUnits((**riga).value(c).toLongLong() * (Decimal::Scale / 10000));
    t.articoli = (**riga).value(4).toLongLong();
    return t;
}

} // namespace vesk::items
