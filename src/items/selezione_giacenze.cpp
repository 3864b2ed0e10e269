#include "items/selezione_giacenze.h"

namespace vesk::items {

using namespace vesk::data;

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
        c.valori << s.fornitore;
    }
    if (s.stato == QStringLiteral("5"))
        parti << QStringLiteral("COALESCE(qgia, 0) <> 0");
    else if (s.stato == QStringLiteral("6"))
        parti << QStringLiteral("COALESCE(qgia, 0) = 0");
    c.sql = parti.join(QStringLiteral(" AND "));
    return c;
}

Result<TotaliGiacenze> totaliGiacenze(const Database &db, const CondizioneGiacenze &condizione)
{
    auto righe = db.query(QStringLiteral("SELECT qgia, qacq, qven, qres FROM articoli WHERE ") + condizione.sql,
                          condizione.valori);
    if (!righe)
        return righe.failure();
    TotaliGiacenze t;
    for (const Row &r : *righe) {
        t.giacenza += r.decimal(QStringLiteral("qgia"));
        t.acquisti += r.decimal(QStringLiteral("qacq"));
        t.vendite += r.decimal(QStringLiteral("qven"));
        t.resi += r.decimal(QStringLiteral("qres"));
    }
    return t;
}

} // namespace vesk::items
