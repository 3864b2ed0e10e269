#include "data/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vesk {
namespace {

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides n by d (d > 0), halves to even.
qint64 divideHalfEven(__int128 n, __int128 d)
{
    bool neg = n < 0;
    if (neg)
        n = -n;
    __int128 q = n / d;
    __int128 r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        ++q;
    return qint64(neg ? -q : q);
}

} // namespace

qint64 roundScaled(double v, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 9);
    if (!std::isfinite(v) || v == 0.0)
        return 0;
    // 15 significant digits: mantissa D (integer) and exponent E, v = D * 10^(E-14)
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    bool neg = buf[0] == '-';
    const char *p = buf + (neg ? 1 : 0);
    qint64 digits = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits = digits * 10 + (*p - '0');
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    int k = exponent - 14 + decimals;
    qint64 result;
    if (k >= 0) {
        Q_ASSERT(k <= 4 && "amount out of range");
        result = digits * pow10(k);
    } else if (k < -18) {
        result = 0;
    } else {
        result = divideHalfEven(digits, pow10(-k));
    }
    return neg ? -result : result;
}

double arrotonda(double v, int decimals)
{
    return double(roundScaled(v, decimals)) / double(pow10(decimals));
}

int arrotondaIntero(double v)
{
    return int(roundScaled(v, 0));
}

std::optional<Decimal> Decimal::parse(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool neg = false;
    int i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        neg = t[0] == QLatin1Char('-');
        i = 1;
    }
    __int128 whole = 0;
    __int128 frac = 0;
    int fracDigits = 0;
    bool seenDot = false, seenDigit = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c == QLatin1Char('.') && !seenDot) {
            seenDot = true;
        } else if (c.isDigit()) {
            seenDigit = true;
            if (seenDot) {
                if (fracDigits < 18) {
                    frac = frac * 10 + c.digitValue();
                    ++fracDigits;
                }
            } else {
                whole = whole * 10 + c.digitValue();
                if (whole > (__int128(1) << 62) / Scale)
                    return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    __int128 units = whole * Scale;
    if (fracDigits <= 4) {
        units += frac * pow10(4 - fracDigits);
    } else {
        units += divideHalfEven(frac, pow10(fracDigits - 4));
    }
    return fromUnits(qint64(neg ? -units : units));
}

Decimal Decimal::rounded(int decimals) const
{
    Q_ASSERT(decimals >= 0 && decimals <= 4);
    qint64 step = pow10(4 - decimals);
    return fromUnits(divideHalfEven(units_, step) * step);
}

QString Decimal::toString(int decimals) const
{
    Decimal r = rounded(decimals);
    qint64 u = r.units_ < 0 ? -r.units_ : r.units_;
    QString s = QString::number(u / Scale);
    if (decimals > 0) {
        QString f = QString::number(u % Scale).rightJustified(4, QLatin1Char('0'));
        s += QLatin1Char('.') + f.left(decimals);
    }
    return r.units_ < 0 ? QLatin1Char('-') + s : s;
}

Decimal operator*(Decimal a, Decimal b)
{
    return Decimal::fromUnits(divideHalfEven(__int128(a.units_) * b.units_, Decimal::Scale));
}

Decimal operator/(Decimal a, Decimal b)
{
    Q_ASSERT(b.units_ != 0);
    __int128 n = __int128(a.units_) * Decimal::Scale;
    __int128 d = b.units_;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Decimal::fromUnits(divideHalfEven(n, d));
}

} // namespace vesk
