#include "exchange/tracciato_terminale.h"

#include "core/cp1252.h"
#include "exchange/cifre.h"

#include <QRegularExpression>
#include <cmath>

namespace vesk::exchange {

namespace {

bool cifra(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// The numeric text at the start of `campo` (blanks skipped): sign, digits,
// a point and digits.  Empty when it holds no digit.
QStringView testoNumero(QStringView campo)
{
    qsizetype i = 0;
    const qsizetype n = campo.size();
    while (i < n && campo[i] == u' ')
        ++i;
    const qsizetype inizio = i;
    if (i < n && (campo[i] == u'+' || campo[i] == u'-'))
        ++i;
    qsizetype cifre = 0;
    while (i < n && cifra(campo[i])) {
        ++i;
        ++cifre;
    }
    if (i < n && campo[i] == u'.') {
        ++i;
        while (i < n && cifra(campo[i])) {
            ++i;
            ++cifre;
        }
    }
    return cifre == 0 ? QStringView() : campo.mid(inizio, i - inizio);
}

// Whether `campo` is a number and nothing else, blanks around it aside.
bool soloNumero(QStringView campo)
{
    const QStringView t = testoNumero(campo);
    if (t.isEmpty())
        return false;
    const qsizetype fine = t.data() - campo.data() + t.size();
    for (qsizetype i = fine; i < campo.size(); ++i)
        if (campo[i] != u' ')
            return false;
    return true;
}

QString rigaDelTerminale(int riga, const QString &testo) { return QStringLiteral("Riga %1: %2").arg(riga).arg(testo); }

} // namespace

double valoreTerminale(QStringView campo)
{
    const QStringView t = testoNumero(campo);
    if (t.isEmpty())
        return 0;
    if (const auto intero = numeroIntero(t))
        return *intero;
    bool ok = false;
    const double v = t.toDouble(&ok); // double: counts and codes of the terminal's boxes, never amounts
    return ok && std::isfinite(v) ? v : 0;
}

QString normalizzaEanTerminale(const QString &campo)
{
    const QString t = campo.left(LarghezzaEanTerminale).leftJustified(LarghezzaEanTerminale, QLatin1Char(' '));
    const qsizetype k = t.indexOf(QLatin1Char(' '));
    if (k <= 0)
        return t;
    return QString(LarghezzaEanTerminale - k, QLatin1Char('0')) + t.left(k);
}

bool rigaDellaSocieta(const RigaTerminale &r, int societa)
{
    if (societa == 1)
        return r.lettera == QLatin1Char('B');
    if (societa == 2)
        return r.lettera == QLatin1Char('D');
    return true;
}

Result<QList<RigaTerminale>> leggiTracciatoTerminale(const QByteArray &contenuto)
{
    if (contenuto.size() > MassimoFileTerminale)
        return fail(QStringLiteral("Il file del terminalino è troppo grande (%1 byte).").arg(contenuto.size()));
    QList<RigaTerminale> righe;
    righe.reserve(contenuto.count('\n') + 1);
    qsizetype inizio = 0;
    int numero = 0;
    while (inizio < contenuto.size()) {
        qsizetype fine = contenuto.indexOf('\n', inizio);
        if (fine < 0)
            fine = contenuto.size();
        ++numero;
        QByteArray byte = contenuto.mid(inizio, fine - inizio);
        inizio = fine + 1;
        if (byte.endsWith('\r'))
            byte.chop(1);
        bool buono = true;
        const QString testo = fromCp1252(byte, &buono);
        if (!buono)
            return fail(rigaDelTerminale(numero, QStringLiteral("la riga contiene byte che non sono caratteri Windows-1252.")));
        if (haControlli(testo))
            return fail(rigaDelTerminale(numero, QStringLiteral("la riga contiene caratteri di controllo.")));
        if (testo.trimmed().isEmpty())
            continue;
        const QString b = testo.left(LunghezzaRigaTerminale).leftJustified(LunghezzaRigaTerminale, QLatin1Char(' '));
        RigaTerminale r;
        r.riga = numero;
        const QStringView v(b);
        r.ordine = valoreTerminale(v.mid(0, 4));
        r.ordineIntero = r.ordine >= 1 && r.ordine <= 2147483647.0 && std::floor(r.ordine) == r.ordine;
        r.lettera = b.at(4);
        r.cliente = arrotondaIntero(valoreTerminale(v.mid(5, 4)));
        r.campoEan = b.mid(9, LarghezzaEanTerminale);
        r.ean = normalizzaEanTerminale(r.campoEan);
        const QStringView q = v.mid(52, 5);
        r.campoQuantita = q.toString();
        r.quantitaNumero = soloNumero(q);
        const double quantita = valoreTerminale(q);
        // A whole count (the field holds five characters) is exact as it is.
        r.quantita = quantita == std::trunc(quantita) && std::fabs(quantita) < 1e9
                         ? Decimal::fromInt(qint64(quantita))
                         : Decimal::fromDouble(arrotonda(quantita, Decimal::DecimaliImporto));
        righe.append(std::move(r));
    }
    return righe;
}

QString difettoTerminale(const QByteArray &contenuto, const Result<QList<RigaTerminale>> &letto)
{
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
    int precedente = 0;
    for (const RigaTerminale &r : *letto) {
        if (r.riga <= precedente || r.riga > righe)
            return QStringLiteral("numero di riga %1 fuori posto").arg(r.riga);
        precedente = r.riga;
        if (r.cliente < -999 || r.cliente > 9999 || r.ordine < -999 || r.ordine > 9999)
            return QStringLiteral("riga %1: un numero fuori dal suo campo").arg(r.riga);
        if (r.campoEan.size() != LarghezzaEanTerminale || r.ean.size() != LarghezzaEanTerminale)
            return QStringLiteral("riga %1: un codice a barre fuori dal suo campo").arg(r.riga);
        if (!r.quantita.isValid() || r.quantita > Decimal::fromInt(99999) || r.quantita < Decimal::fromInt(-9999))
            return QStringLiteral("riga %1: una quantità fuori dal suo campo").arg(r.riga);
        if (r.ean != normalizzaEanTerminale(r.ean))
            return QStringLiteral("riga %1: il codice a barre normalizzato cambia ancora").arg(r.riga);
    }
    return {};
}

} // namespace vesk::exchange
