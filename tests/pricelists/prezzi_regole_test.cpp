// The price lookup: the row of a list and an item in force on a date.

#include "pricelists/prezzi.h"
#include "pricelists/pricelists.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

class PrezziListino : public testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        pricelists::registerTables(schema);
        auto aperto = Database::open(test::home() + QStringLiteral("/listini.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        ASSERT_TRUE(bringUpToDate(db, schema, Store::Company).ok());
    }

    void riga(const QString &listino, const QString &articolo, const QVariant &validita, double prezzo)
    {
        auto r = db.insert(QStringLiteral("listi01"), {{QStringLiteral("codlis"), listino},
                                                       {QStringLiteral("codart"), articolo},
                                                       {QStringLiteral("datval"), validita},
                                                       {QStringLiteral("przart"), prezzo}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // The price found, or -1 when the item is not in the list.
    double prezzo(const QString &listino, const QString &articolo, QDate data)
    {
        auto r = pricelists::rigaListino(db, listino, articolo, data);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        if (!r.ok() || !r->has_value())
            return -1;
        return (**r).real(QStringLiteral("przart"));
    }

    Database db;
};

} // namespace

TEST_F(PrezziListino, TheLatestValidityNotAfterTheDateWins)
{
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QVariant(), 5);                        // from the start
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QStringLiteral("2026-01-01"), 10);
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QStringLiteral("2026-06-01"), 12);
    riga(QStringLiteral("001"), QStringLiteral("ART2"), QStringLiteral("2026-03-01"), 7);
    riga(QStringLiteral("002"), QStringLiteral("ART1"), QStringLiteral("2025-01-01"), 99);     // another list

    struct Caso {
        const char *listino, *articolo;
        QDate data;
        double atteso;
    };
    const Caso casi[] = {
        {"001", "ART1", QDate(2025, 12, 31), 5},     // before every date: the undated row
        {"001", "ART1", QDate(2026, 1, 1), 10},      // on the date itself
        {"001", "ART1", QDate(2026, 5, 31), 10},
        {"001", "ART1", QDate(2026, 6, 1), 12},
        {"001", "ART1", QDate(2030, 1, 1), 12},
        {"001", "ART2", QDate(2026, 2, 28), -1},     // its only row is not yet valid
        {"001", "ART2", QDate(2026, 3, 1), 7},
        {"001", "ART3", QDate(2026, 3, 1), -1},      // not in the list
        {"002", "ART1", QDate(2026, 3, 1), 99},
        {"001 ", "ART1  ", QDate(2026, 3, 1), 10},   // codes compare without trailing blanks
        {"001", "art1", QDate(2026, 3, 1), 10},      // and without case, as the old engine
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.listino) + "/" + c.articolo + " " + c.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(prezzo(QString::fromLatin1(c.listino), QString::fromLatin1(c.articolo), c.data), c.atteso);
    }
    // Without a date the lookup is for today.
    EXPECT_EQ(prezzo(QStringLiteral("001"), QStringLiteral("ART1"), QDate()),
              QDate::currentDate() >= QDate(2026, 6, 1) ? 12 : 10);
}

TEST_F(PrezziListino, OneRowPerListItemAndDate)
{
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QStringLiteral("2026-01-01"), 10);
    auto doppia = db.insert(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QStringLiteral("001")},
                                                        {QStringLiteral("codart"), QStringLiteral("ART1")},
                                                        {QStringLiteral("datval"), QStringLiteral("2026-01-01")},
                                                        {QStringLiteral("przart"), 11}});
    EXPECT_FALSE(doppia.ok()) << "a second price for the same list, item and date";
    EXPECT_EQ(prezzo(QStringLiteral("001"), QStringLiteral("ART1"), QDate(2026, 2, 1)), 10);
}

// The rows in force of a whole list are, item by item, the rows the single
// lookup gives: undated rows, several dates, rows not yet valid, two
// undated rows, and the rows of another list, at dates around each of them.
TEST_F(PrezziListino, TheRowsInForceOfAListAreTheRowsOfTheLookup)
{
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QVariant(), 5);
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QStringLiteral("2026-01-01"), 10);
    riga(QStringLiteral("001"), QStringLiteral("ART1"), QStringLiteral("2026-06-01"), 12);
    riga(QStringLiteral("001"), QStringLiteral("ART2"), QStringLiteral("2026-03-01"), 7);    // not valid before
    riga(QStringLiteral("001"), QStringLiteral("ART3"), QVariant(), 1);                      // two undated rows:
    riga(QStringLiteral("001"), QStringLiteral("ART3"), QVariant(), 2);                      // the later one
    riga(QStringLiteral("001"), QStringLiteral("ART4"), QStringLiteral("2027-01-01"), 9);    // only in the future
    riga(QStringLiteral("002"), QStringLiteral("ART1"), QStringLiteral("2025-01-01"), 99);
    riga(QStringLiteral("002"), QStringLiteral("ART5"), QStringLiteral("2026-01-01"), 50);
    const QStringList listini = {QStringLiteral("001"), QStringLiteral("002")};
    const QStringList articoli = {QStringLiteral("ART1"), QStringLiteral("ART2"), QStringLiteral("ART3"),
                                  QStringLiteral("ART4"), QStringLiteral("ART5")};

    // Each item's price in force, as rigaListino finds it (the prices of
    // one item differ, so the price names the row).
    auto attese = [&](const QString &listino, QDate data) {
        QMap<QString, double> prezzi;
        for (const QString &articolo : articoli)
            if (const double p = prezzo(listino, articolo, data); p >= 0)
                prezzi.insert(articolo, p);
        return prezzi;
    };
    auto lette = [&](const CondizioneSql &espressione, const QString &listino) {
        QMap<QString, double> prezzi;
        // `idriga` is the rowid of the row in force.
        auto r = db.query(QStringLiteral("SELECT l.codlis, l.codart, l.przart, t.przart AS prezzoriga FROM ") +
                              espressione.sql + QStringLiteral(" l JOIN listi01 t ON t.rowid = l.idriga"),
                          espressione.valori);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        for (const Row &x : r.valueOr({})) {
            if (x.text(QStringLiteral("codlis")) != listino)
                continue;
            EXPECT_FALSE(prezzi.contains(x.text(QStringLiteral("codart")))) << "an item twice";
            EXPECT_EQ(x.real(QStringLiteral("przart")), x.real(QStringLiteral("prezzoriga")));
            prezzi.insert(x.text(QStringLiteral("codart")), x.real(QStringLiteral("przart")));
        }
        return prezzi;
    };
    for (const QDate &data : {QDate(2025, 6, 1), QDate(2026, 1, 1), QDate(2026, 2, 28), QDate(2026, 3, 1),
                              QDate(2026, 6, 1), QDate(2030, 1, 1)}) {
        for (const QString &listino : listini) {
            SCOPED_TRACE(listino.toStdString() + " " + data.toString(Qt::ISODate).toStdString());
            const auto attesa = attese(listino, data);
            EXPECT_EQ(lette(pricelists::righeInVigore(listino, data), listino), attesa);
            EXPECT_EQ(lette(pricelists::righeInVigoreOgniListino(data), listino), attesa);
        }
    }
    // Without a date: today's rows; a list code with trailing blanks is the list.
    EXPECT_EQ(lette(pricelists::righeInVigore(QStringLiteral("001 "), QDate()), QStringLiteral("001")),
              attese(QStringLiteral("001"), QDate::currentDate()));
}

TEST(PrezzoListino, TheMarkupPriceIsExactAndRoundedOnceToAPrice)
{
    // cost, markup, price: cost × (100 + markup) / 100 to five decimals,
    // halves to even, where a double would carry the binary error along.
    const char *const casi[][3] = {
        {"10", "25", "12.5"},
        {"0.1", "33.3", "0.1333"},
        {"1234.56789", "17.5", "1450.61727"},
        {"0.00001", "50", "0.00002"},
        {"0.00003", "50", "0.00004"},
        {"8", "0", "8"},
        {"7.5", "-100", "0"},
        {"-10", "10", "-11"},
    };
    for (const auto &c : casi) {
        const auto d = [](const char *t) { return *Decimal::parse(QString::fromLatin1(t)); };
        EXPECT_EQ(pricelists::prezzoListino(d(c[0]), d(c[1])), d(c[2])) << c[0] << " " << c[1];
    }
    EXPECT_FALSE(pricelists::prezzoListino(Decimal::outOfRange(), Decimal::fromInt(10)).isValid());
}
