#pragma once
// Exact amounts with four decimals (a price or a cost five), and the one
// rounding rule of the
// program: halves go to the even digit, on the decimal value the user sees
// (0.125 -> 0.12, 0.375 -> 0.38), not on the binary double.

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <limits>
#include <optional>

namespace vesk {

// Rounds v to `decimals` places (0..18), halves to even, and returns the
// result scaled by 10^decimals.  v is read as the 15 significant digits a
// double reliably carries, so 2.675 rounds as the decimal 2.675; when 15
// digits do not reach the requested place (large amounts), v is read as
// the shortest decimal that gives back the same double.  No value when v
// is not finite or the result does not fit in 64 bits.
std::optional<qint64> roundScaled(double v, int decimals);

// The rounding helper every rule uses: round(v, 2) for money, and so on.
// A value too large to carry the requested decimals has none to round and
// comes back unchanged.
double arrotonda(double v, int decimals);

// A number turned into a 16-bit style integer: rounded, halves to even
// (2.5 -> 2, 3.5 -> 4).  Beyond the range of int the nearest end is
// returned.
int arrotondaIntero(double v);

// An amount in a 64-bit count of hundred-thousandths: the four decimals
// of an amount, and the fifth that a price or a cost may carry.  Sums keep
// every decimal; products and quotients are amounts, rounded to four
// decimals, so a price's fifth decimal is kept only by the exact product
// `moltiplica`, which the line totals use.
//
// An operation whose result falls outside the range (about ±922 thousand
// billion) gives the amount "fuori intervallo" instead of wrapping, much
// as a double gives NaN: it stays fuori intervallo through every further
// operation, formats as "#####", is refused when bound to a statement,
// and compares below every amount.  `checked()` turns it into no value,
// so each operation has a checked form:
//     std::optional<Decimal> p = (a * b).checked();
class Decimal {
public:
    static constexpr qint64 Scale = 100000;
    // The decimals an amount carries, and those a price or a cost carries.
    static constexpr int DecimaliImporto = 4;
    static constexpr int Decimali = 5;
    // The largest amount in units; the smallest is its negation.
    static constexpr qint64 MaxUnits = std::numeric_limits<qint64>::max();

    constexpr Decimal() = default;
    // The lowest 64-bit value is not an amount: it gives fuori intervallo.
    static constexpr Decimal fromUnits(qint64 units) { Decimal d; d.units_ = units; return d; }
    static constexpr Decimal outOfRange() { return fromUnits(Invalid); }
    static Decimal fromDouble(double v);
    static constexpr Decimal fromInt(qint64 v)
    {
        return (v > MaxUnits / Scale || v < -(MaxUnits / Scale)) ? outOfRange() : fromUnits(v * Scale);
    }
    // Plain C-locale text such as "-12.34567"; decimals past the fifth
    // are rounded half to even on all the digits typed.  No value for
    // other text or an amount outside the range.
    static std::optional<Decimal> parse(const QString &text);

    constexpr bool isValid() const { return units_ != Invalid; }
    constexpr std::optional<Decimal> checked() const
    {
        return isValid() ? std::optional<Decimal>(*this) : std::nullopt;
    }

    constexpr qint64 units() const { return units_; }
    // The double nearest to the exact amount (NaN when fuori intervallo).
    double toDouble() const;
    // Rounded to 0..5 decimals, halves to even.
    Decimal rounded(int decimals) const;
    // "1234.5600", no grouping; 0..8 decimals, those past the fifth zeros.
    QString toString(int decimals) const;
    // Every digit the value has: four decimals, and the fifth of a price
    // or a cost when it is not zero ("1234.5600", "0.01235").
    QString toString() const { return toString(decimaliSignificativi(DecimaliImporto)); }
    // The fewest decimals, at least `minimo`, that show the value exactly.
    int decimaliSignificativi(int minimo = 0) const;
    bool isZero() const { return units_ == 0; }
    // The largest whole number not above the value (its digits count the
    // blanks the prints put before a number).
    constexpr qint64 parteIntera() const
    {
        return units_ >= 0 || units_ % Scale == 0 ? units_ / Scale : units_ / Scale - 1;
    }

    // Binds directly as a statement value.
    operator QVariant() const;

    Decimal operator-() const { return isValid() ? fromUnits(-units_) : *this; }
    Decimal &operator+=(Decimal o);
    Decimal &operator-=(Decimal o);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    // Products and quotients are rounded to four decimals, halves to even;
    // a quotient by zero is fuori intervallo.  (Operands with four decimals
    // give what they always gave.)
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend constexpr auto operator<=>(Decimal a, Decimal b) = default;

private:
    static constexpr qint64 Invalid = std::numeric_limits<qint64>::min();
    qint64 units_ = 0;
};

// The exact product a x b rounded once, halves to even, to `decimals`
// places (0..5): 1.2 x 0.9042 = 1.08504 gives 1.09 to the cent, where the
// amount product (1.0850) would give 1.08.
Decimal moltiplica(Decimal a, Decimal b, int decimals);

// The exact quotient n / d (d > 0) of a wide product, rounded once, halves
// to even, to `decimals` places (0..5), n / d counting in units: out of
// range past the largest value.
Decimal quozienteEsatto(__int128 n, __int128 d, int decimals);

// The digits of `value` / 10^decimals as plain text ("-12.30" for -1230
// and 2), for values past 64 bits too.
QString scaledToString(__int128 value, int decimals);

} // namespace vesk

Q_DECLARE_METATYPE(vesk::Decimal)
