#include "data/decimal.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

namespace vesk {
namespace {

constexpr __int128 Limite = Decimal::MaxUnits;

__int128 pow10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides n by d (d > 0), halves to even.
__int128 divideHalfEven(__int128 n, __int128 d)
{
    const bool neg = n < 0;
    if (neg)
        n = -n;
    __int128 q = n / d;
    const __int128 r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        ++q;
    return neg ? -q : q;
}

Decimal fromWide(__int128 units)
{
    return (units > Limite || units < -Limite) ? Decimal::outOfRange() : Decimal::fromUnits(qint64(units));
}

// A positive finite double as decimal digits: v = digits * 10^exponent.
struct Cifre {
    __int128 digits = 0;
    int exponent = 0;
};

// Reads "d.ddde+XX" (or "de+XX"), as printf and to_chars write it.
Cifre leggiScientifico(const char *p, const char *end)
{
    Cifre c;
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') {
            c.digits = c.digits * 10 + (*p - '0');
            ++count;
        }
    int e = 0;
    if (p < end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, e);
    c.exponent = e - (count - 1);
    return c;
}

// The 15 significant digits a double reliably carries.
Cifre cifre15(double v)
{
    char buf[40];
    const int n = std::snprintf(buf, sizeof buf, "%.14e", v);
    return leggiScientifico(buf, buf + n);
}

// The shortest decimal that reads back as the same double (up to 17 digits).
Cifre cifreBrevi(double v)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return leggiScientifico(buf, r.ptr);
}

// The double nearest to scaled / 10^decimals.
double versoDouble(__int128 scaled, int decimals)
{
    constexpr __int128 esatti = __int128(1) << 53;
    if (scaled <= esatti && scaled >= -esatti)
        return double(qint64(scaled)) / double(qint64(pow10(decimals)));   // one correctly rounded division
    const QByteArray text = scaledToString(scaled, decimals).toLatin1();
    double v = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), v);
    return v;
}

} // namespace

std::optional<qint64> roundScaled(double v, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 18);
    if (!std::isfinite(v) || decimals < 0 || decimals > 18)
        return std::nullopt;
    if (v == 0.0)
        return 0;
    // A whole number below 10^15 reads as itself.
    if (decimals == 0 && std::fabs(v) < 1e15 && v == std::trunc(v))
        return qint64(v);
    const bool neg = v < 0;
    Cifre c = cifre15(std::fabs(v));
    int k = c.exponent + decimals;   // v * 10^decimals = digits * 10^k
    if (k > 0) {
        c = cifreBrevi(std::fabs(v));
        k = c.exponent + decimals;
    }
    __int128 r = 0;
    if (k >= 0) {
        if (k > 20)   // at least 10^20: past 64 bits
            return std::nullopt;
        r = c.digits * pow10(k);
    } else if (k >= -36) {
        r = divideHalfEven(c.digits, pow10(-k));
    }
    if (r > Limite)
        return std::nullopt;
    return qint64(neg ? -r : r);
}

double arrotonda(double v, int decimals)
{
    const auto s = roundScaled(v, decimals);
    if (!s)
        return v;
    return versoDouble(*s, decimals);
}

int arrotondaIntero(double v)
{
    const auto s = roundScaled(v, 0);
    if (!s)
        return std::isnan(v) ? 0 : (v > 0 ? INT_MAX : INT_MIN);
    return int(qBound(qint64(INT_MIN), *s, qint64(INT_MAX)));
}

QString scaledToString(__int128 value, int decimals)
{
    const bool neg = value < 0;
    unsigned __int128 u = neg ? -static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    char buf[48];
    int n = 0;
    do {
        buf[n++] = char('0' + int(u % 10));
        u /= 10;
    } while (u != 0 || n <= decimals);
    QString out;
    out.reserve(n + 2);
    if (neg)
        out += QLatin1Char('-');
    for (int i = n - 1; i >= 0; --i) {
        out += QLatin1Char(buf[i]);
        if (i == decimals && decimals > 0)
            out += QLatin1Char('.');
    }
    return out;
}

Decimal Decimal::fromDouble(double v)
{
    // The double nearest to an amount of five decimals (every amount the
    // program stores is one) is that amount: below 10^10 it has at most 15
    // significant digits, which the full reading gives back unchanged.
    // Checked with one product and one quotient, it spares the reading
    // through text for most values read from the database.
    if (std::fabs(v) < 1e10) {
        const double scalato = std::nearbyint(v * double(Scale));
        if (scalato / double(Scale) == v)
            return fromUnits(qint64(scalato));
    }
    const auto s = roundScaled(v, Decimali);
    return s ? fromWide(*s) : outOfRange();
}

std::optional<Decimal> Decimal::parse(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        neg = t[i] == QLatin1Char('-');
        ++i;
    }
    __int128 units = 0;
    int fracDigits = 0;
    int firstDropped = -1;          // the first decimal past the kept ones
    bool nonZeroAfter = false;      // any non-zero digit after it
    bool seenDot = false, seenDigit = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == u'.' && !seenDot) {
            seenDot = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c - u'0';
        seenDigit = true;
        if (!seenDot) {
            units = units * 10 + d;
            if (units > Limite / Scale + 1)
                return std::nullopt;
        } else if (fracDigits < Decimali) {
            units = units * 10 + d;
            ++fracDigits;
        } else if (firstDropped < 0) {
            firstDropped = d;
        } else if (d != 0) {
            nonZeroAfter = true;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    if (!seenDot)
        units *= Scale;
    else
        units *= pow10(Decimali - fracDigits);
    if (firstDropped > 5 || (firstDropped == 5 && (nonZeroAfter || units % 2 != 0)))
        ++units;
    const Decimal d = fromWide(neg ? -units : units);
    return d.checked();
}

Decimal::operator QVariant() const { return QVariant::fromValue(*this); }

double Decimal::toDouble() const
{
    if (!isValid())
        return std::nan("");
    return versoDouble(units_, Decimali);
}

Decimal Decimal::rounded(int decimals) const
{
    Q_ASSERT(decimals >= 0 && decimals <= Decimali);
    if (!isValid())
        return *this;
    const __int128 step = pow10(Decimali - qBound(0, decimals, Decimali));
    return fromWide(divideHalfEven(units_, step) * step);
}

QString Decimal::toString(int decimals) const
{
    Q_ASSERT(decimals >= 0 && decimals <= 8);
    if (!isValid())
        return QStringLiteral("#####");
    decimals = qBound(0, decimals, 8);
    const int tenute = std::min(decimals, Decimali);
    QString testo = scaledToString(divideHalfEven(units_, pow10(Decimali - tenute)), tenute);
    if (decimals > tenute)
        testo += QString(decimals - tenute, QLatin1Char('0'));
    return testo;
}

int Decimal::decimaliSignificativi(int minimo) const
{
    int d = Decimali;
    qint64 u = units_;
    while (d > minimo && u % 10 == 0) {
        u /= 10;
        --d;
    }
    return std::max(d, minimo);
}

Decimal &Decimal::operator+=(Decimal o)
{
    *this = isValid() && o.isValid() ? fromWide(__int128(units_) + o.units_) : outOfRange();
    return *this;
}

Decimal &Decimal::operator-=(Decimal o)
{
    *this = isValid() && o.isValid() ? fromWide(__int128(units_) - o.units_) : outOfRange();
    return *this;
}

namespace {

// An amount's units from a count of ten-thousandths.
constexpr __int128 PassoImporto = 10;   // units in a ten-thousandth

Decimal daImporto(__int128 decimillesimi)
{
    const __int128 limite = Limite / PassoImporto;
    return (decimillesimi > limite || decimillesimi < -limite) ? Decimal::outOfRange()
                                                                : Decimal::fromUnits(qint64(decimillesimi * PassoImporto));
}

} // namespace

Decimal operator*(Decimal a, Decimal b)
{
    if (!a.isValid() || !b.isValid())
        return Decimal::outOfRange();
    // units x units is the product in 10^-10; to ten-thousandths.
    return daImporto(divideHalfEven(__int128(a.units_) * b.units_, pow10(2 * Decimal::Decimali - Decimal::DecimaliImporto)));
}

Decimal operator/(Decimal a, Decimal b)
{
    if (!a.isValid() || !b.isValid() || b.units_ == 0)
        return Decimal::outOfRange();
    __int128 n = __int128(a.units_) * pow10(Decimal::DecimaliImporto);
    __int128 d = b.units_;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return daImporto(divideHalfEven(n, d));
}

Decimal moltiplica(Decimal a, Decimal b, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= Decimal::Decimali);
    if (!a.isValid() || !b.isValid())
        return Decimal::outOfRange();
    return quozienteEsatto(__int128(a.units()) * b.units(), pow10(Decimal::Decimali), decimals);
}

Decimal quozienteEsatto(__int128 n, __int128 d, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= Decimal::Decimali && d > 0);
    decimals = qBound(0, decimals, Decimal::Decimali);
    const __int128 passo = pow10(Decimal::Decimali - decimals);
    return fromWide(divideHalfEven(n, d * passo) * passo);
}

} // namespace vesk
