#include "data/decimal.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Decimal::parse(QStringLiteral("-12.34565"))->toString(), QStringLiteral("-12.3456"));
    EXPECT_EQ(Decimal::parse(QStringLiteral("0.00015"))->toString(), QStringLiteral("0.0002"));
    EXPECT_FALSE(Decimal::parse(QStringLiteral("12,5")).has_value());
    EXPECT_FALSE(Decimal::parse(QStringLiteral("")).has_value());
    EXPECT_EQ(Decimal::fromDouble(0.125).rounded(2).toString(2), QStringLiteral("0.12"));
    EXPECT_EQ(Decimal::fromDouble(-0.375).rounded(2).toString(2), QStringLiteral("-0.38"));
    EXPECT_EQ(Decimal::fromDouble(1234.5).toString(0), QStringLiteral("1234"));
}
