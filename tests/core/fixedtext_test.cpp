#include "core/contesto.h"

#include <gtest/gtest.h>

using namespace vesk;

TEST(FixedText, PadsCutsAndComparesAgainstThePaddedValue)
{
    FixedText<30> nome;
    EXPECT_FALSE(nome == QString());                 // unassigned equals nothing
    EXPECT_FALSE(nome == QString(30, QLatin1Char(' ')));
    nome = QStringLiteral("RODEDE");
    EXPECT_TRUE(nome == QStringLiteral("RODEDE") + QString(24, QLatin1Char(' ')));
    EXPECT_FALSE(nome == QStringLiteral("RODEDE"));
    EXPECT_EQ(nome.value().size(), 30);
    EXPECT_EQ(nome.trimmed(), QStringLiteral("RODEDE"));

    FixedText<2> codice(QStringLiteral("123"));
    EXPECT_EQ(codice.value(), QStringLiteral("12"));
    FixedText<1> vuoto(QString{});
    EXPECT_TRUE(vuoto == QStringLiteral(" "));
    EXPECT_TRUE(vuoto.isBlank());
    EXPECT_FALSE(vuoto == QString());
}
