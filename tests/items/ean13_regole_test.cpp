// The EAN-13 patterns against the tables of the standard (ISO/IEC 15420):
// each digit in sets A, B and C, the leading-digit parities, and whole
// codes module by module, read back by a decoder written from the same
// tables.

#include "items/ean13.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vesk::items;

namespace {

// The standard's tables, as printed: L (set A), G (set B), R (set C) and
// the parity of the six left digits for each leading digit.
const char *const TabellaL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
const char *const TabellaG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                  "0111001", "0000101", "0010001", "0001001", "0010111"};
const char *const TabellaR[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                  "1001110", "1010000", "1000100", "1001000", "1110100"};
const char *const TabellaParita[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                       "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

QString testoEan(const char *s) { return QString::fromLatin1(s); }
QChar cifraEan(int d) { return QChar(u'0' + d); }

// Reads a 95-module symbol back into its 13 digits; empty when any part
// does not follow the standard.
QString decodificaEan(const QString &moduli)
{
    if (moduli.size() != 95 || moduli.mid(0, 3) != u"101" || moduli.mid(45, 5) != u"01010" ||
        moduli.mid(92, 3) != u"101")
        return {};
    QString sinistra, parita, destra;
    for (int p = 0; p < 6; ++p) {
        const QString gruppo = moduli.mid(3 + 7 * p, 7);
        int trovata = -1;
        for (int d = 0; d < 10; ++d) {
            if (gruppo == testoEan(TabellaL[d])) {
                trovata = d;
                parita += QLatin1Char('L');
            } else if (gruppo == testoEan(TabellaG[d])) {
                trovata = d;
                parita += QLatin1Char('G');
            }
        }
        if (trovata < 0)
            return {};
        sinistra += cifraEan(trovata);
    }
    for (int p = 0; p < 6; ++p) {
        const QString gruppo = moduli.mid(50 + 7 * p, 7);
        int trovata = -1;
        for (int d = 0; d < 10; ++d)
            if (gruppo == testoEan(TabellaR[d]))
                trovata = d;
        if (trovata < 0)
            return {};
        destra += cifraEan(trovata);
    }
    for (int d = 0; d < 10; ++d)
        if (parita == testoEan(TabellaParita[d]))
            return cifraEan(d) + sinistra + destra;
    return {};
}

} // namespace

TEST(Ean13, EachDigitHasTheStandardPatternInEverySet)
{
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(codiceA(cifraEan(d)), testoEan(TabellaL[d]));
        EXPECT_EQ(codiceB(cifraEan(d)), testoEan(TabellaG[d]));
        EXPECT_EQ(codiceC(cifraEan(d)), testoEan(TabellaR[d]));
        // The left-half parities written with A for L and B for G.
        EXPECT_EQ(parita(cifraEan(d)), testoEan(TabellaParita[d]).replace(QLatin1Char('L'), QLatin1Char('A'))
                                        .replace(QLatin1Char('G'), QLatin1Char('B')));
    }
}

TEST(Ean13, ParitiesBeginWithAHoldThreeBAndAreAllDifferent)
{
    EXPECT_EQ(parita(u'0'), QStringLiteral("AAAAAA"));
    QSet<QString> viste;
    for (int d = 0; d < 10; ++d) {
        const QString p = parita(cifraEan(d));
        viste.insert(p);
        ASSERT_EQ(p.size(), 6);
        EXPECT_EQ(p.at(0), QLatin1Char('A'));
        if (d > 0) {
            EXPECT_EQ(p.count(QLatin1Char('B')), 3) << d;
        }
    }
    EXPECT_EQ(viste.size(), 10);
}

TEST(Ean13, CharactersThatAreNotDigitsHaveNoPattern)
{
    for (QChar c : {QChar(u' '), QChar(u'A'), QChar(u'/'), QChar(u':'), QChar()}) {
        EXPECT_TRUE(codiceA(c).isEmpty());
        EXPECT_TRUE(codiceB(c).isEmpty());
        EXPECT_TRUE(codiceC(c).isEmpty());
        EXPECT_TRUE(parita(c).isEmpty());
    }
}

TEST(Ean13, WholeCodesAreDrawnModuleByModuleAndReadBack)
{
    struct Caso {
        const char *codice;
        const char *moduli;     // the 95 modules as the standard builds them
    };
    // 4006381333931: leading 4 gives L G L L G G on 006381, then R on 333931.
    const Caso casi[] = {
        {"4006381333931",
         "101" "0001101" "0100111" "0101111" "0111101" "0001001" "0110011" "01010"
         "1000010" "1000010" "1000010" "1110100" "1000010" "1100110" "101"},
        // 8: L G L G G L on 001234, R on 567897.
        {"8001234567897",
         "101" "0001101" "0100111" "0011001" "0011011" "0100001" "0100011" "01010"
         "1001110" "1010000" "1000100" "1001000" "1110100" "1000100" "101"},
        // 2: L L G G L G on 000000, R on 000015.
        {"2000000000015",
         "101" "0001101" "0001101" "0100111" "0100111" "0001101" "0100111" "01010"
         "1110010" "1110010" "1110010" "1110010" "1100110" "1001110" "101"},
        // 0: six L.
        {"0000000000000",
         "101" "0001101" "0001101" "0001101" "0001101" "0001101" "0001101" "01010"
         "1110010" "1110010" "1110010" "1110010" "1110010" "1110010" "101"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        const QString moduli = moduliEan13(testoEan(c.codice));
        ASSERT_EQ(moduli.size(), ModuliEan13);
        EXPECT_EQ(moduli, testoEan(c.moduli));
        EXPECT_EQ(decodificaEan(moduli), testoEan(c.codice));
    }
    // Every leading digit reads back, the check digit drawn as stored.
    for (int d = 0; d < 10; ++d) {
        const QString codice = cifraEan(d) + QStringLiteral("123456789012");
        EXPECT_EQ(decodificaEan(moduliEan13(codice)), codice);
    }
}

TEST(Ean13, OnlyThirteenDigitsMakeASymbol)
{
    for (const char *codice : {"", "400638133393", "40063813339310", "40063813339 1", "A006381333931"}) {
        EXPECT_FALSE(codiceEan13Valido(testoEan(codice))) << codice;
        EXPECT_TRUE(moduliEan13(testoEan(codice)).isEmpty()) << codice;
    }
    EXPECT_TRUE(codiceEan13Valido(QStringLiteral("4006381333931")));
}
