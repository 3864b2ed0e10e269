#include "core/formato.h"
#include "core/percorsi.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vesk;

TEST(Formato, MasksWithItalianSeparators)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));   // the machine's locale does not matter
    struct Case { double v; QString mask; QString expected; };
    const Case cases[] = {
        {1234.5, MascheraImporto, QStringLiteral("1.234,50")},
        {0, MascheraImporto, QStringLiteral("0,00")},
        {0.125, MascheraImporto, QStringLiteral("0,12")},
        {0.375, MascheraImporto, QStringLiteral("0,38")},
        {-1234.565, MascheraImporto, QStringLiteral("-1.234,56")},
        {-0.004, MascheraImporto, QStringLiteral("0,00")},
        {-0.5, MascheraImporto, QStringLiteral("-0,50")},
        {1234567.891, MascheraTotale, QStringLiteral("1.234.567,89")},
        {999, MascheraTotale, QStringLiteral("999,00")},
        {12.345675, MascheraCosto, QStringLiteral("12,34568")},
        {-1234567.5, MascheraCosto, QStringLiteral("-1.234.567,50000")},
        {1234.5, QStringLiteral("0"), QStringLiteral("1234")},
        {2.5, QStringLiteral("0"), QStringLiteral("2")},
        {0.5, QStringLiteral("#.##"), QStringLiteral(",5")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatta(c.v, c.mask), c.expected) << c.v << " " << c.mask.toStdString();
    EXPECT_EQ(formatta(Decimal::fromDouble(150.555), MascheraImporto), QStringLiteral("150,56"));
    QLocale::setDefault(QLocale::c());
}

TEST(Formato, AmountsFormatFromTheirExactDigits)
{
    struct Case { QString amount; QString mask; QString expected; };
    const QList<Case> cases = {
        {QStringLiteral("480929188754.4948"), MascheraImporto, QStringLiteral("480.929.188.754,49")},
        {QStringLiteral("480929188754.495"), MascheraImporto, QStringLiteral("480.929.188.754,50")},
        {QStringLiteral("0.125"), MascheraImporto, QStringLiteral("0,12")},
        {QStringLiteral("0.375"), MascheraImporto, QStringLiteral("0,38")},
        {QStringLiteral("-0.005"), MascheraImporto, QStringLiteral("0,00")},
        {QStringLiteral("-1234.565"), MascheraTotale, QStringLiteral("-1.234,56")},
        {QStringLiteral("92233720368547.75807"), MascheraImporto, QStringLiteral("92.233.720.368.547,76")},
        {QStringLiteral("-92233720368547.75807"), MascheraCosto, QStringLiteral("-92.233.720.368.547,75807")},
        {QStringLiteral("0.01235"), MascheraCosto, QStringLiteral("0,01235")},
        {QStringLiteral("92233720368547.758"), MascheraCosto, QStringLiteral("92.233.720.368.547,75800")},
        {QStringLiteral("12.3456"), QStringLiteral("0"), QStringLiteral("12")},
        {QStringLiteral("0.5"), QStringLiteral("#.##"), QStringLiteral(",5")},
    };
    for (const Case &c : cases) {
        const Decimal d = *Decimal::parse(c.amount);
        EXPECT_EQ(formatta(d, c.mask), c.expected) << c.amount.toStdString() << " " << c.mask.toStdString();
        EXPECT_EQ(*formattaVerificato(d, c.mask), c.expected) << c.amount.toStdString();
    }
}

TEST(Formato, NumbersAMaskCannotShowAreMarkedNeverGarbled)
{
    struct Case { double v; QString mask; };
    const Case cases[] = {
        {9.3e13, MascheraCosto}, {-1e17, MascheraImporto}, {1e300, MascheraTotale},
        {std::nan(""), MascheraImporto}, {std::numeric_limits<double>::infinity(), QStringLiteral("0")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatta(c.v, c.mask), SegnoFuoriFormato) << c.v << " " << c.mask.toStdString();
        auto r = formattaVerificato(c.v, c.mask);
        ASSERT_FALSE(r.ok()) << c.v;
        EXPECT_TRUE(r.error().contains(c.mask)) << r.error().toStdString();
    }
    // Just inside the cost mask's range the digits are right.
    EXPECT_EQ(formatta(9.2e13, MascheraCosto), QStringLiteral("92.000.000.000.000,00000"));
    const Decimal oltre = Decimal::fromInt(1000000000) * Decimal::fromInt(1000000000);
    EXPECT_EQ(formatta(oltre, MascheraImporto), SegnoFuoriFormato);
    EXPECT_FALSE(formattaVerificato(oltre, MascheraImporto).ok());
}

// A number a print shows with no mask: the shortest form with a decimal
// comma and no grouping, a blank before it unless it is negative, a blank
// after it; exact amounts the same.
TEST(Formato, NumbersInTheGeneralFormat)
{
    struct Caso {
        double valore;
        const char *atteso;
    };
    const Caso casi[] = {{10, " 10 "},       {2.5, " 2,5 "},   {1.23457, " 1,23457 "}, {0, " 0 "},
                         {-2, "-2 "},        {-0.25, "-0,25 "}, {12345.5, " 12345,5 "}};
    for (const Caso &c : casi) {
        EXPECT_EQ(numeroGenerale(c.valore), QString::fromUtf8(c.atteso)) << c.valore;
        // An exact amount holds four decimals.
        if (c.valore * 1e4 == std::nearbyint(c.valore * 1e4)) {
            EXPECT_EQ(numeroGenerale(*Decimal::parse(QString::number(c.valore, 'g', 15))), QString::fromUtf8(c.atteso))
                << c.valore;
        }
    }
}

TEST(Formato, ShortDates)
{
    EXPECT_EQ(dataBreve(QDate(2025, 12, 31)), QStringLiteral("31/12/2025"));
    EXPECT_EQ(dataBreve(QDate(2025, 1, 5)), QStringLiteral("05/01/2025"));
    EXPECT_EQ(dataBreve(QStringLiteral("2024-02-29")), QStringLiteral("29/02/2024"));
    EXPECT_EQ(dataBreve(QString()), QString());
}

TEST(Formato, TypedNumbers)
{
    struct Case { QString typed; std::optional<double> expected; };
    const Case cases[] = {
        {QStringLiteral("1.234,56"), 1234.56}, {QStringLiteral("1234,56"), 1234.56}, {QStringLiteral("-3"), -3.0},
        {QStringLiteral(" 12,5 "), 12.5}, {QStringLiteral("12.5"), 12.5}, {QStringLiteral("1.234.567"), 1234567.0},
        {QStringLiteral("1.23,4"), std::nullopt}, {QStringLiteral("abc"), std::nullopt}, {QString(), std::nullopt},
        {QStringLiteral("1,2,3"), std::nullopt},
        // A first group that starts with 0 is no thousands group: the point is the decimal point.
        {QStringLiteral("0.125"), 0.125}, {QStringLiteral("-0.250"), -0.25}, {QStringLiteral("00.123"), 0.123},
        {QStringLiteral("012.345"), 12.345}, {QStringLiteral("0.125,5"), std::nullopt}, {QStringLiteral("0.125.000"), std::nullopt},
        {QStringLiteral("1.234"), 1234.0}, {QStringLiteral("1.234,5"), 1234.5}, {QStringLiteral("-12.345.678,9"), -12345678.9},
        {QString(400, QLatin1Char('9')), std::nullopt},
    };
    for (const Case &c : cases) {
        auto got = leggiNumero(c.typed);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.typed.toStdString();
        if (got && c.expected) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.typed.toStdString();
        }
    }
}

TEST(Formato, TypedNumbersOutsideTheColumnAreRefused)
{
    struct Case { QString typed; Intervallo ammesso; std::optional<double> expected; };
    const Case cases[] = {
        {QStringLiteral("32.767"), IntervalloIntero16, 32767.0},   {QStringLiteral("32.768"), IntervalloIntero16, std::nullopt},
        {QStringLiteral("-32768"), IntervalloIntero16, -32768.0},  {QStringLiteral("-32769"), IntervalloIntero16, std::nullopt},
        {QStringLiteral("2.147.483.648"), IntervalloIntero32, std::nullopt},
        {QStringLiteral("99.999.999.999,9999"), IntervalloImporto, 99999999999.9999},
        {QStringLiteral("100.000.000.000"), IntervalloImporto, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(leggiNumero(c.typed, c.ammesso), c.expected) << c.typed.toStdString();

    struct Importo { QString typed; std::optional<QString> expected; };
    const QList<Importo> importi = {
        {QStringLiteral("1.234,5678"), QStringLiteral("1234.5678")}, {QStringLiteral("0,00005"), QStringLiteral("0.00005")},
        {QStringLiteral("0,000150000001"), QStringLiteral("0.00015")}, {QStringLiteral("0.125"), QStringLiteral("0.1250")},
        {QStringLiteral("-0.250"), QStringLiteral("-0.2500")},         {QStringLiteral("99.999.999.999,99999"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
    };
    for (const Importo &c : importi) {
        const auto d = leggiImporto(c.typed);
        EXPECT_EQ(d.has_value(), c.expected.has_value()) << c.typed.toStdString();
        if (d && c.expected) {
            EXPECT_EQ(d->toString(), *c.expected) << c.typed.toStdString();
        }
    }
}

TEST(Formato, TypedDates)
{
    struct Case { QString typed; QDate expected; };
    const Case cases[] = {
        {QStringLiteral("31/12/2023"), QDate(2023, 12, 31)}, {QStringLiteral("31/12/23"), QDate(2023, 12, 31)},
        {QStringLiteral("1/1/99"), QDate(1999, 1, 1)},        {QStringLiteral("31122023"), QDate(2023, 12, 31)},
        {QStringLiteral("311223"), QDate(2023, 12, 31)},     {QStringLiteral("29/02/2023"), QDate()},
        {QStringLiteral("32/13/2023"), QDate()},              {QStringLiteral("31/12/"), QDate()},
        {QStringLiteral("abc"), QDate()},
    };
    for (const Case &c : cases) {
        auto got = leggiData(c.typed);
        EXPECT_EQ(got.value_or(QDate()), c.expected) << c.typed.toStdString();
    }
}

TEST(Percorsi, WindowsPathsMapIntoTheDataFolder)
{
    qputenv("VESK_HOME", (percorsi::cartellaDati() + QStringLiteral("/nuova")).toUtf8());
    const QString home = percorsi::cartellaDati();
    EXPECT_EQ(percorsi::daWindows(QStringLiteral("c:\\client.mdb")), home + QStringLiteral("/client.db"));
    EXPECT_EQ(percorsi::daWindows(QStringLiteral("C:\\vesk\\bts.txt")), home + QStringLiteral("/vesk/bts.txt"));
    EXPECT_EQ(percorsi::daWindows(QStringLiteral("c:\\meteor\\ordini.dat")), home + QStringLiteral("/meteor/ordini.dat"));
    EXPECT_EQ(percorsi::risolvi(QStringLiteral("azienda1.db")), home + QStringLiteral("/azienda1.db"));
    EXPECT_EQ(percorsi::risolvi(QStringLiteral("/tmp/x.db")), QStringLiteral("/tmp/x.db"));
    EXPECT_EQ(percorsi::relativo(home + QStringLiteral("/azienda1.db")), QStringLiteral("azienda1.db"));
    EXPECT_EQ(QFile::permissions(home) & 0x0077, 0);   // owner only
}
