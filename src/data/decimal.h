#pragma once
// Exact amounts with four decimals, and the one rounding rule of the
// program: halves go to the even digit, on the decimal value the user sees
// (0.125 -> 0.12, 0.375 -> 0.38), not on the binary double.

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace vesk {

// Rounds v to `decimals` places (0..9), halves to even, and returns the
// result scaled by 10^decimals.  v is first read as the 15 significant
// digits a double reliably carries, so 2.675 rounds as the decimal 2.675.
qint64 roundScaled(double v, int decimals);

// The rounding helper every rule uses: round(v, 2) for money, and so on.
double arrotonda(double v, int decimals);

// A number turned into a 16-bit style integer: rounded, halves to even
// (2.5 -> 2, 3.5 -> 4).
int arrotondaIntero(double v);

class Decimal {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Decimal() = default;
    static constexpr Decimal fromUnits(qint64 units) { Decimal d; d.units_ = units; return d; }
    static Decimal fromDouble(double v) { return fromUnits(roundScaled(v, 4)); }
    static constexpr Decimal fromInt(qint64 v) { return fromUnits(v * Scale); }
    // Plain C-locale text such as "-12.3456"; more than four decimals are
    // rounded half to even.
    static std::optional<Decimal> parse(const QString &text);

    constexpr qint64 units() const { return units_; }
    double toDouble() const { return double(units_) / double(Scale); }
    // Rounded to 0..4 decimals, halves to even; the result keeps 4 decimals.
    Decimal rounded(int decimals) const;
    QString toString(int decimals = 4) const;   // "1234.5600", no grouping
    bool isZero() const { return units_ == 0; }

    Decimal operator-() const { return fromUnits(-units_); }
    Decimal &operator+=(Decimal o) { units_ += o.units_; return *this; }
    Decimal &operator-=(Decimal o) { units_ -= o.units_; return *this; }
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    // Products and quotients are rounded to four decimals, halves to even.
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend constexpr auto operator<=>(Decimal a, Decimal b) = default;

private:
    qint64 units_ = 0;
};

} // namespace vesk
