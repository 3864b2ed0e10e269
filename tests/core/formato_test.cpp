#include "core/formato.h"
#include "core/percorsi.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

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
    };
    for (const Case &c : cases) {
        auto got = leggiNumero(c.typed);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.typed.toStdString();
        if (got && c.expected) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.typed.toStdString();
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
