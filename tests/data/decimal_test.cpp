#include "data/decimal.h"

#include <QList>
#include <cmath>
#include <iomanip>
#include <gtest/gtest.h>
#include <limits>

using vesk::Decimal;

TEST(Rounding, HalvesGoToTheEvenDigitOnTheDecimalValue)
{
    struct Case { double v; int decimals; double expected; };
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.675, 2, 2.68}, {1.005, 2, 1.0}, {1.015, 2, 1.02},
        {-0.125, 2, -0.12}, {-2.675, 2, -2.68}, {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2},
        {123456789.125, 2, 123456789.12}, {0.00005, 4, 0.0}, {0.00015, 4, 0.0002}, {10.0, 2, 10.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(vesk::arrotonda(c.v, c.decimals), c.expected) << c.v << " to " << c.decimals;
    EXPECT_EQ(vesk::arrotondaIntero(2.5), 2);
    EXPECT_EQ(vesk::arrotondaIntero(3.5), 4);
    EXPECT_EQ(vesk::arrotondaIntero(-3.5), -4);
}

TEST(Decimal, ExactSumsWhereDoublesDrift)
{
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum += Decimal::fromDouble(0.1);
    EXPECT_EQ(sum, Decimal::fromInt(100));
    double d = 0;
    for (int i = 0; i < 1000; ++i)
        d += 0.1;
    EXPECT_NE(d, 100.0);   // why the exact type exists
}

TEST(Decimal, ProductsParseAndText)
{
    // 50.555 * 22% = 11.1221 rounded to four decimals
    Decimal tax = Decimal::fromDouble(50.555) * Decimal::fromInt(22) / Decimal::fromInt(100);
    EXPECT_EQ(tax.toString(), QStringLiteral("11.1221"));
    EXPECT_EQ(Decimal::parse(QStringLiteral("-12.34565"))->toString(4), QStringLiteral("-12.3456"));
    EXPECT_EQ(Decimal::parse(QStringLiteral("0.00015"))->toString(4), QStringLiteral("0.0002"));
    EXPECT_FALSE(Decimal::parse(QStringLiteral("12,5")).has_value());
    EXPECT_FALSE(Decimal::parse(QStringLiteral("")).has_value());
    EXPECT_EQ(Decimal::fromDouble(0.125).rounded(2).toString(2), QStringLiteral("0.12"));
    EXPECT_EQ(Decimal::fromDouble(-0.375).rounded(2).toString(2), QStringLiteral("-0.38"));
    EXPECT_EQ(Decimal::fromDouble(1234.5).toString(0), QStringLiteral("1234"));
    // A price keeps its fifth decimal, read from text or from a double,
    // and shows it when asked for five or more.
    EXPECT_EQ(Decimal::parse(QStringLiteral("0.01235"))->toString(5), QStringLiteral("0.01235"));
    EXPECT_EQ(Decimal::fromDouble(0.01235).toString(8), QStringLiteral("0.01235000"));
    EXPECT_EQ(Decimal::fromDouble(0.01235).toString(), QStringLiteral("0.01235"));
    EXPECT_EQ(Decimal::fromDouble(0.01235).decimaliSignificativi(2), 5);
    EXPECT_EQ(Decimal::fromDouble(1.5).decimaliSignificativi(2), 2);
    EXPECT_EQ(Decimal::fromDouble(1.125).decimaliSignificativi(0), 3);
}

TEST(Decimal, TextWithoutPlacesKeepsEveryDigit)
{
    // An amount keeps its four places, as the files and prints always had
    // it; a price or a cost with a fifth decimal shows it, never rounded away.
    struct Caso {
        const char *testo;
        const char *atteso;
    };
    const Caso casi[] = {
        {"0", "0.0000"},          {"12.5", "12.5000"},       {"-3.1416", "-3.1416"},
        {"0.01235", "0.01235"},   {"-0.00001", "-0.00001"},  {"1234.56785", "1234.56785"},
        {"7.12340", "7.1234"},    {"92233720368547.75807", "92233720368547.75807"},
    };
    for (const Caso &c : casi) {
        const auto d = Decimal::parse(QString::fromLatin1(c.testo));
        ASSERT_TRUE(d.has_value()) << c.testo;
        EXPECT_EQ(d->toString(), QString::fromLatin1(c.atteso)) << c.testo;
        // The text reads back as the same value.
        EXPECT_EQ(Decimal::parse(d->toString()), d) << c.testo;
    }
    EXPECT_EQ(Decimal::outOfRange().toString(), QStringLiteral("#####"));
}

namespace {

const Decimal Massimo = Decimal::fromUnits(Decimal::MaxUnits);
const Decimal Minimo = Decimal::fromUnits(-Decimal::MaxUnits);
const Decimal Unita = Decimal::fromUnits(1);

} // namespace

TEST(Decimal, AmountProductsKeepFourDecimalsExactProductsRoundOnce)
{
    const auto d = [](const char *t) { return *Decimal::parse(QString::fromLatin1(t)); };
    // Products and quotients of amounts are what they were with four places.
    EXPECT_EQ(d("1.2345") * d("0.22"), d("0.2716"));
    EXPECT_EQ(d("1") / d("3"), d("0.3333"));
    EXPECT_EQ(d("0.01235") * d("10000"), d("123.5"));
    // The exact product rounded once: 1.2 x 0.9042 = 1.08504.
    EXPECT_EQ(vesk::moltiplica(d("1.2"), d("0.9042"), 2), d("1.09"));
    EXPECT_EQ(d("1.2") * d("0.9042"), d("1.085"));
    EXPECT_EQ(vesk::moltiplica(d("0.01235"), d("3"), 5), d("0.03705"));
    EXPECT_EQ(vesk::moltiplica(d("-0.125"), d("1"), 2), d("-0.12"));
    EXPECT_EQ(vesk::moltiplica(d("0.135"), d("1"), 2), d("0.14"));
    EXPECT_FALSE(vesk::moltiplica(Massimo, d("2"), 2).isValid());
}

TEST(Decimal, ResultsOutsideTheRangeAreReportedNeverWrapped)
{
    const Decimal miliardo = Decimal::fromInt(1000000000);
    struct Case { const char *what; Decimal result; };
    const Case cases[] = {
        {"1e9 * 1e9", miliardo * miliardo},
        {"max + 0.00001", Massimo + Unita},
        {"min - 0.00001", Minimo - Unita},
        {"max * 2", Massimo * Decimal::fromInt(2)},
        {"max / 0.5", Massimo / Decimal::fromUnits(5000)},
        {"1 / 0", Decimal::fromInt(1) / Decimal()},
        {"fromInt past the range", Decimal::fromInt(92233720368548)},
        {"fromInt of the lowest integer", Decimal::fromInt(std::numeric_limits<qint64>::min())},
        {"fromDouble 1e15", Decimal::fromDouble(1e15)},
        {"fromDouble -1e300", Decimal::fromDouble(-1e300)},
        {"fromDouble NaN", Decimal::fromDouble(std::nan(""))},
        {"max rounded up", Massimo.rounded(0)},
        {"max rounded up to an amount", Massimo.rounded(4)},
        {"lowest units", Decimal::fromUnits(std::numeric_limits<qint64>::min())},
        {"fuori intervallo stays so", (miliardo * miliardo) - (miliardo * miliardo) + Decimal::fromInt(1)},
        {"negated", -(miliardo * miliardo)},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.result.isValid()) << c.what;
        EXPECT_FALSE(c.result.checked().has_value()) << c.what;
        EXPECT_EQ(c.result.toString(), QStringLiteral("#####")) << c.what;
        EXPECT_TRUE(std::isnan(c.result.toDouble())) << c.what;
    }
    // The ends of the range themselves are amounts.
    EXPECT_EQ((Massimo - Unita + Unita).checked(), Massimo);
    EXPECT_EQ((-Massimo).checked(), Minimo);
    EXPECT_EQ(Decimal::fromInt(92233720368547).checked(), Decimal::fromUnits(9223372036854700000));
    EXPECT_EQ((Decimal::fromInt(92233720368547) / Decimal::fromInt(1)).checked(), Decimal::fromInt(92233720368547));
    EXPECT_EQ(Massimo.rounded(5), Massimo);
    EXPECT_EQ(Massimo.toString(0), QStringLiteral("92233720368548"));   // text has no range to leave
}

TEST(Decimal, ParseRoundsHalfToEvenOnEveryTypedDigit)
{
    struct Case { QString text; std::optional<QString> expected; };
    const QList<Case> cases = {
        {QStringLiteral("0.000004999999999999999999"), QStringLiteral("0.00000")},
        {QStringLiteral("1.0000050000000000000000001"), QStringLiteral("1.00001")},
        {QStringLiteral("-1.0000050000000000000000001"), QStringLiteral("-1.00001")},
        {QStringLiteral("1.000005"), QStringLiteral("1.00000")},
        {QStringLiteral("1.000015"), QStringLiteral("1.00002")},
        {QStringLiteral("1.0000150000000000000000000"), QStringLiteral("1.00002")},
        {QStringLiteral("2.000004999"), QStringLiteral("2.00000")},
        {QStringLiteral("0.999999"), QStringLiteral("1.00000")},
        {QStringLiteral("0.01235"), QStringLiteral("0.01235")},
        {QStringLiteral(" +5 "), QStringLiteral("5.00000")},
        {QStringLiteral(".5"), QStringLiteral("0.50000")},
        {QStringLiteral("-0"), QStringLiteral("0.00000")},
        {QStringLiteral("0000000000000000000000000000007"), QStringLiteral("7.00000")},
        {QStringLiteral("92233720368547.75807"), QStringLiteral("92233720368547.75807")},
        {QStringLiteral("-92233720368547.75807"), QStringLiteral("-92233720368547.75807")},
        {QStringLiteral("92233720368547.758075"), std::nullopt},
        {QStringLiteral("92233720368547.75808"), std::nullopt},
        {QStringLiteral("-3333333333333333333333333333333"), std::nullopt},
        {QStringLiteral("12,5"), std::nullopt},
        {QStringLiteral("1.2.3"), std::nullopt},
        {QStringLiteral("1e5"), std::nullopt},
        {QStringLiteral("."), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QString::fromUtf8("\u0661\u0662"), std::nullopt},   // Arabic-Indic digits are not plain text digits
    };
    for (const Case &c : cases) {
        const auto d = Decimal::parse(c.text);
        EXPECT_EQ(d.has_value(), c.expected.has_value()) << c.text.toStdString();
        if (d && c.expected) {
            EXPECT_EQ(d->toString(5), *c.expected) << c.text.toStdString();
        }
    }
}

TEST(Decimal, DoublesBothWaysKeepEveryDigitAReal64Holds)
{
    // The nearest double to the exact amount, and back to the same amount.
    const QStringList amounts = {QStringLiteral("480929188754.4948"), QStringLiteral("-99999999999.9999"),
                                 QStringLiteral("0.0001"),            QStringLiteral("2.675"),
                                 QStringLiteral("123456789012.3457"), QStringLiteral("0.01235"),
                                 QStringLiteral("-12345.67891")};
    for (const QString &a : amounts) {
        const Decimal d = *Decimal::parse(a);
        EXPECT_EQ(d.toDouble(), a.toDouble()) << a.toStdString();
        EXPECT_EQ(Decimal::fromDouble(d.toDouble()), d) << a.toStdString();
    }
    EXPECT_EQ(Massimo.toDouble(), 92233720368547.75807);
    EXPECT_EQ(vesk::roundScaled(480929188754.4948, 4), 4809291887544948);
    EXPECT_EQ(vesk::roundScaled(12345678901234.56, 2), 1234567890123456);
    EXPECT_FALSE(vesk::roundScaled(1e17, 2).has_value());
    EXPECT_FALSE(vesk::roundScaled(std::numeric_limits<double>::infinity(), 2).has_value());
    // Too large to carry the decimals asked for: nothing to round.
    EXPECT_EQ(vesk::arrotonda(1e300, 2), 1e300);
    EXPECT_EQ(vesk::arrotondaIntero(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(vesk::arrotondaIntero(-1e12), std::numeric_limits<int>::min());
}

// Amounts read from a double take a short road when the double is the
// nearest to an amount of five decimals: it must give what the full
// reading gives, for those doubles, their neighbours, halves and the
// edges of the short road.
TEST(Decimal, FromDoubleAgreesWithTheFullReading)
{
    QList<double> valori = {0.0, -0.0, 0.0001, 0.00005, 0.00015, -0.00025, 2.675, 1.005, 0.1 + 0.2, 1e10, -1e10,
                            9999999999.9999, 9999999999.99995, 12345678901.2345, 1e-9, 22 * 12.35 / 100};
    quint64 seme = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        seme ^= seme << 13;
        seme ^= seme >> 7;
        seme ^= seme << 17;
        const qint64 unita = qint64(seme % 2000000000000000ull) - 1000000000000000ll;
        const double v = double(unita >> (i % 40)) / 100000.0;
        valori << v << std::nextafter(v, 1e300) << std::nextafter(v, -1e300) << v * 1.5 / 7;
    }
    // Whole numbers read as themselves.
    EXPECT_EQ(vesk::roundScaled(22.0, 0), 22);
    EXPECT_EQ(vesk::roundScaled(-123456789012345.0, 0), -123456789012345);
    EXPECT_EQ(vesk::arrotondaIntero(-7.0), -7);
    for (double v : std::as_const(valori)) {
        const auto pieno = vesk::roundScaled(v, Decimal::Decimali);
        ASSERT_TRUE(pieno.has_value()) << v;
        EXPECT_EQ(Decimal::fromDouble(v).units(), *pieno) << std::setprecision(17) << v;
    }
}
