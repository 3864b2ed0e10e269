#include "core/formato.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

struct Maschera {
    int decimali = 0;
    int minimoFrazione = 0;     // '0' after the point: decimals always shown
    int minimoIntero = 0;       // '0' before it: digits always shown
    bool gruppi = false;
};

Maschera leggiMaschera(const QString &mask)
{
    const qsizetype dot = mask.indexOf(QLatin1Char('.'));
    const QString intMask = dot < 0 ? mask : mask.left(dot);
    const QString fracMask = dot < 0 ? QString() : mask.mid(dot + 1);
    Maschera m;
    m.decimali = int(fracMask.count(QLatin1Char('0')) + fracMask.count(QLatin1Char('#')));
    m.minimoFrazione = int(fracMask.count(QLatin1Char('0')));
    m.minimoIntero = int(intMask.count(QLatin1Char('0')));
    m.gruppi = intMask.contains(QLatin1Char(','));
    return m;
}

// Lays out the digits of a rounded number: `intere` its whole part,
// `frazione` exactly m.decimali digits.
QString componi(const Maschera &m, bool negativo, QString intere, QString frazione)
{
    const auto soloZeri = [](const QString &t) {
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    };
    const bool zero = soloZeri(intere) && soloZeri(frazione);
    while (frazione.size() > m.minimoFrazione && frazione.endsWith(QLatin1Char('0')))
        frazione.chop(1);
    if (intere == QLatin1String("0") && m.minimoIntero == 0)
        intere.clear();
    intere = intere.rightJustified(m.minimoIntero, QLatin1Char('0'));
    if (m.gruppi) {
        for (qsizetype i = intere.size() - 3; i > 0; i -= 3)
            intere.insert(i, QLatin1Char('.'));
    }
    QString out = intere;
    if (!frazione.isEmpty())
        out += QLatin1Char(',') + frazione;
    return negativo && !zero ? QLatin1Char('-') + out : out;
}

Failure fuoriFormato(const QString &numero, const QString &mask)
{
    return fail(QStringLiteral("ATTENZIONE !!! Il numero %1 non può essere mostrato con il formato %2").arg(numero, mask));
}

} // namespace

Result<QString> formattaVerificato(double v, const QString &mask)
{
    const Maschera m = leggiMaschera(mask);
    const auto arrotondato = roundScaled(v, m.decimali);
    if (!arrotondato)
        return fuoriFormato(QString::number(v, 'g', 17), mask);
    const qint64 scalato = *arrotondato < 0 ? -*arrotondato : *arrotondato;
    qint64 potenza = 1;
    for (int i = 0; i < m.decimali; ++i)
        potenza *= 10;
    const QString frazione =
        m.decimali > 0 ? QString::number(scalato % potenza).rightJustified(m.decimali, QLatin1Char('0')) : QString();
    return componi(m, *arrotondato < 0, QString::number(scalato / potenza), frazione);
}

Result<QString> formattaVerificato(Decimal v, const QString &mask)
{
    if (!v.isValid())
        return fuoriFormato(SegnoFuoriFormato, mask);
    const Maschera m = leggiMaschera(mask);
    // The exact digits, rounded to the mask's decimals (five at most: an
    // amount has no more, so further ones are zeros).
    QString testo = v.toString(std::min(m.decimali, Decimal::Decimali));
    const bool negativo = testo.startsWith(QLatin1Char('-'));
    if (negativo)
        testo.remove(0, 1);
    const qsizetype punto = testo.indexOf(QLatin1Char('.'));
    const QString intere = punto < 0 ? testo : testo.left(punto);
    const QString frazione = punto < 0 ? QString() : testo.mid(punto + 1);
    return componi(m, negativo, intere, frazione.leftJustified(m.decimali, QLatin1Char('0')));
}

QString formatta(double v, const QString &mask) { return formattaVerificato(v, mask).valueOr(SegnoFuoriFormato); }

QString formatta(Decimal v, const QString &mask) { return formattaVerificato(v, mask).valueOr(SegnoFuoriFormato); }

QString numeroComeMemorizzato(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString numeroComeMemorizzato(Decimal v)
{
    return v.toString(v.decimaliSignificativi()).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString numeroGenerale(double v)
{
    return (v < 0 ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QLatin1Char(' ');
}

QString numeroGenerale(Decimal v)
{
    return (v < Decimal() ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QLatin1Char(' ');
}

QString valoreComeMemorizzato(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    const int tipo = v.typeId();
    if (tipo == QMetaType::Double || tipo == QMetaType::LongLong || tipo == QMetaType::Int)
        return numeroComeMemorizzato(v.toDouble());
    return v.toString();
}

QString dataBreve(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString dataBreve(const QString &iso)
{
    return dataBreve(QDate::fromString(iso.left(10), Qt::ISODate));
}

namespace {

// A typed number in plain C-locale form ("-1234.5"), or no value.
std::optional<QString> testoNumerico(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Thousands groups only after a first group that does not start with 0.
    static const QRegularExpression grouped(QStringLiteral("^[+-]?[1-9]\\d{0,2}(\\.\\d{3})+(,\\d*)?$"));
    static const QRegularExpression plainComma(QStringLiteral("^[+-]?\\d*(,\\d*)?$"));
    static const QRegularExpression plainDot(QStringLiteral("^[+-]?\\d*(\\.\\d*)?$"));
    QString c = t;
    if (grouped.match(t).hasMatch()) {
        c.remove(QLatin1Char('.'));
        c.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (plainComma.match(t).hasMatch()) {
        c.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (!plainDot.match(t).hasMatch()) {
        return std::nullopt;
    }
    return c;
}

} // namespace

std::optional<double> leggiNumero(const QString &typed)
{
    const auto testo = testoNumerico(typed);
    if (!testo)
        return std::nullopt;
    bool ok = false;
    const double v = testo->toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> leggiNumero(const QString &typed, Intervallo ammesso)
{
    const auto v = leggiNumero(typed);
    if (!v || !ammesso.contiene(*v))
        return std::nullopt;
    return v;
}

std::optional<Decimal> leggiImporto(const QString &typed, Intervallo ammesso)
{
    const auto testo = testoNumerico(typed);
    if (!testo)
        return std::nullopt;
    const auto d = Decimal::parse(*testo);
    if (!d || !ammesso.contiene(d->toDouble()))
        return std::nullopt;
    return d;
}

std::optional<QDate> leggiData(const QString &typed)
{
    QString t = typed.trimmed();
    int d = 0, m = 0, y = 0;
    bool ok1 = false, ok2 = false, ok3 = false;
    QString yearText;
    if (t.contains(QLatin1Char('/'))) {
        const QStringList parts = t.split(QLatin1Char('/'));
        if (parts.size() != 3)
            return std::nullopt;
        d = parts[0].trimmed().toInt(&ok1);
        m = parts[1].trimmed().toInt(&ok2);
        yearText = parts[2].trimmed();
    } else if ((t.size() == 6 || t.size() == 8) && t.toLongLong(&ok1) >= 0 && ok1) {
        d = t.left(2).toInt(&ok1);
        m = t.mid(2, 2).toInt(&ok2);
        yearText = t.mid(4);
    } else {
        return std::nullopt;
    }
    y = yearText.toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || yearText.isEmpty() || yearText.size() == 3 || yearText.size() > 4)
        return std::nullopt;
    if (yearText.size() <= 2)
        y += y < 30 ? 2000 : 1900;
    QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace vesk
