#include "items/codici_articolo.h"

#include "data/decimal.h"

#include <cmath>

namespace vesk::items {

using namespace vesk::data;

qint64 numeroDelCodice(const QString &codice)
{
    // Blanks are skipped anywhere in the number, as the old reading did.
    QString cifre;
    bool punto = false;
    for (QChar c : codice) {
        if (c == QLatin1Char(' '))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && cifre.isEmpty()) {
            cifre += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            cifre += c;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
            cifre += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = cifre.toDouble(&ok); // double: the digits of an item code
    if (!ok || !std::isfinite(v))
        return 0;
    // Far beyond any code the numeric mode gives; kept within 64 bits.
    constexpr double Limite = 1e18;
    if (std::fabs(v) >= Limite)
        return v > 0 ? qint64(Limite) : -qint64(Limite);
    return qint64(arrotonda(v, 0));
}

Result<QString> prossimoCodiceArticolo(const Database &db, bool numerico)
{
    if (!numerico)
        return QString();
    // Every code that starts with a number takes part; the highest wins,
    // whatever its place in text order ("9" sorts after "10").
    auto codici = db.query(QStringLiteral("SELECT codart FROM articoli WHERE TRIM(codart) GLOB '[0-9+.-]*'"));
    if (!codici)
        return codici.failure();
    qint64 massimo = 0;
    for (const Row &r : *codici)
        massimo = qMax(massimo, numeroDelCodice(r.text(QStringLiteral("codart"))));
    if (massimo >= UltimoCodiceNumerico)
        return fail(QStringLiteral("ATTENZIONE !!!. Non ci sono più codici articolo numerici disponibili: "
                                   "l'ultimo codice è %1.").arg(massimo));
    return QString::number(massimo + 1);
}

} // namespace vesk::items
