#include "sales/orders/elenco_ordini.h"

namespace vesk::sales::orders {

CondizioneElenco nessunOrdine() { return {QStringLiteral("0"), {}}; }

int annoDigitato(const QString &testo)
{
    bool ok = false;
    const int anno = testo.trimmed().toInt(&ok);
    return ok && anno >= 1 && anno <= 9999 ? anno : 0;
}

std::optional<AperturaOrdine> ordineDellaRiga(int societa, const data::Row &riga)
{
    for (const char *campo : {"anno", "numero", "dataor", "codlis"})
        if (!riga.has(QString::fromLatin1(campo)))
            return std::nullopt;
    const int anno = int(riga.integer(QStringLiteral("anno")));
    const qint64 numero = riga.integer(QStringLiteral("numero"));
    if (anno == 0 || numero == 0)
        return std::nullopt;
    // Dates are stored as ISO text, with or without a time after them.
    const QDate data = QDate::fromString(riga.text(QStringLiteral("dataor")).left(10), Qt::ISODate);
    return AperturaOrdine{{societa, anno, numero}, data, riga.text(QStringLiteral("codlis")).trimmed()};
}

} // namespace vesk::sales::orders
