#include "documents/elenco_documenti.h"

namespace vesk::documents {

using namespace vesk::data;

// Each amount is summed as a whole count of ten-thousandths, so the sum is
// exact whatever the number of rows.
Result<SommeDocumenti> sommeDocumenti(const Database &db, const QString &tabella, const CondizioneSql &condizione,
                                      const QStringList &campi, const QString &soloCon)
{
    auto t = quotaNome(tabella);
    if (!t)
        return t.failure();
    auto nomi = quotaNomi(campi);
    if (!nomi)
        return nomi.failure();
    QString presente;
    if (!soloCon.isEmpty()) {
        auto p = quotaNome(soloCon);
        if (!p)
            return p.failure();
        presente = *p;
    }
    QString sql = QStringLiteral("SELECT COUNT(*)");
    for (const QString &c : *nomi) {
        // A row without the field adds nothing: its value becomes no value.
        const QString valore = presente.isEmpty()
                                   ? c
                                   : QStringLiteral("CASE WHEN ") + presente + QStringLiteral(" IS NOT NULL THEN ") + c +
                                         QStringLiteral(" END");
        sql += QStringLiteral(", COALESCE(SUM(CAST(ROUND(") + valore + QStringLiteral(" * 10000) AS INTEGER)), 0)");
    }
    sql += QStringLiteral(" FROM ") + *t;
    if (!condizione.sql.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + condizione.sql;
    auto r = db.first(sql, condizione.valori);
    if (!r)
        return r.failure();
    SommeDocumenti s;
    if (!*r)
        return s;
    s.documenti = (**r).value(0).toLongLong();
    for (int i = 0; i < campi.size(); ++i)
        s.somme << Decimal::fromUnits((**r).value(i + 1).toLongLong() * (Decimal::Scale / 10000));   // ten-thousandths
    return s;
}

std::optional<ChiaveDocumento> documentoDellaRiga(int societa, const Row &riga)
{
    const auto intero = [&riga](const QString &campo) -> qint64 {
        if (!riga.has(campo))
            return 0;
        bool ok = false;
        const qint64 v = riga.value(campo).toString().trimmed().toLongLong(&ok);
        return ok ? v : 0;
    };
    const qint64 anno = intero(QStringLiteral("anno"));
    const qint64 numero = intero(QStringLiteral("numero"));
    if (anno <= 0 || anno > 9999 || numero == 0)
        return std::nullopt;
    return ChiaveDocumento{societa, int(anno), numero};
}

} // namespace vesk::documents
