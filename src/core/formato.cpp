#include "core/formato.h"

#include <QRegularExpression>
#include <QStringList>

namespace vesk {

QString formatta(double v, const QString &mask)
{
    const qsizetype dot = mask.indexOf(QLatin1Char('.'));
    const QString intMask = dot < 0 ? mask : mask.left(dot);
    const QString fracMask = dot < 0 ? QString() : mask.mid(dot + 1);
    const int decimals = int(fracMask.count(QLatin1Char('0')) + fracMask.count(QLatin1Char('#')));
    const int minFrac = int(fracMask.count(QLatin1Char('0')));
    const int minInt = int(intMask.count(QLatin1Char('0')));
    const bool grouping = intMask.contains(QLatin1Char(','));

    qint64 scaled = roundScaled(v, decimals);
    const bool negative = scaled < 0;
    if (negative)
        scaled = -scaled;
    qint64 pow = 1;
    for (int i = 0; i < decimals; ++i)
        pow *= 10;
    QString intDigits = QString::number(scaled / pow);
    QString fracDigits = decimals > 0 ? QString::number(scaled % pow).rightJustified(decimals, QLatin1Char('0')) : QString();
    while (fracDigits.size() > minFrac && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);
    if (intDigits == QLatin1String("0") && minInt == 0)
        intDigits.clear();
    intDigits = intDigits.rightJustified(minInt, QLatin1Char('0'));
    if (grouping) {
        for (qsizetype i = intDigits.size() - 3; i > 0; i -= 3)
            intDigits.insert(i, QLatin1Char('.'));
    }
    QString out = intDigits;
    if (!fracDigits.isEmpty())
        out += QLatin1Char(',') + fracDigits;
    const bool isZero = scaled == 0;
    return negative && !isZero ? QLatin1Char('-') + out : out;
}

QString formatta(Decimal v, const QString &mask) { return formatta(v.toDouble(), mask); }

QString dataBreve(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString dataBreve(const QString &iso)
{
    return dataBreve(QDate::fromString(iso.left(10), Qt::ISODate));
}

std::optional<double> leggiNumero(const QString &typed)
{
    QString t = typed.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression grouped(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    static const QRegularExpression plainComma(QStringLiteral("^[+-]?\\d*(,\\d*)?$"));
    static const QRegularExpression plainDot(QStringLiteral("^[+-]?\\d*(\\.\\d*)?$"));
    QString c;
    if (grouped.match(t).hasMatch()) {
        c = t;
        c.remove(QLatin1Char('.'));
        c.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (plainComma.match(t).hasMatch()) {
        c = t;
        c.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (plainDot.match(t).hasMatch()) {
        c = t;
    } else {
        return std::nullopt;
    }
    bool ok = false;
    double v = c.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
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
