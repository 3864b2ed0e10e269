#include "exchange/controllo_tracciati.h"

#include <QRegularExpression>

namespace vesk::exchange {

QString difettoLettura(const QByteArray &contenuto, const Result<QList<RigaOrdineWeb>> &letto)
{
    // The lines of the file, as the reader counts them.
    const qsizetype righe = contenuto.isEmpty() ? 0 : contenuto.count('\n') + (contenuto.endsWith('\n') ? 0 : 1);
    if (!letto) {
        static const QRegularExpression riga(QStringLiteral("^Riga (\\d+): "));
        const auto m = riga.match(letto.error());
        if (!m.hasMatch())
            return letto.error().startsWith(QStringLiteral("Il file")) ? QString()
                                                                        : QStringLiteral("rifiuto senza riga: ") + letto.error();
        const qint64 n = m.captured(1).toLongLong();
        return n >= 1 && n <= righe ? QString() : QStringLiteral("riga fuori dal file: ") + letto.error();
    }
    if (letto->isEmpty())
        return QStringLiteral("nessuna riga ma nessun rifiuto");
    int precedente = 0;
    for (const RigaOrdineWeb &r : *letto) {
        if (r.riga <= precedente || r.riga > righe)
            return QStringLiteral("numero di riga %1 fuori posto").arg(r.riga);
        precedente = r.riga;
        if (r.agente < 0 || r.agente > 999 || r.anno < 1 || r.anno > 9999 || r.cliente < 0 || r.cliente > 2147483647 ||
            r.sede < 0 || r.sede > 32767 || r.reparto < -32768 || r.reparto > 32767)
            return QStringLiteral("riga %1: un valore fuori dal suo campo").arg(r.riga);
        if (!r.data.isValid() || r.articolo.size() > 15 || r.ean.size() > 13 || r.descrizione.size() > 35 ||
            r.unita.isEmpty() || r.unita.size() > 2)
            return QStringLiteral("riga %1: un testo fuori dal suo campo").arg(r.riga);
        if (!r.quantita.isValid() || !r.colli.isValid())
            return QStringLiteral("riga %1: una quantità fuori intervallo").arg(r.riga);
    }
    return {};
}

} // namespace vesk::exchange
