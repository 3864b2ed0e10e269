#include "azienda_prova.h"
#include "tables/numerazione.h"

#include <QDate>
#include <QSet>
#include <thread>

using namespace vesk;
using namespace vesk::tables;

namespace {

const int Anno = QDate::currentDate().year();

Serie fatture() { return Serie{1, QStringLiteral("FA"), Anno}; }

void impostaUltimo(const data::Database &db, const Serie &s, qint64 n)
{
    auto r = db.update(s.tabella, {{QStringLiteral("ultnum"), n}},
                       {{QStringLiteral("codutente"), s.societa}, {QStringLiteral("tipo"), s.tipo},
                        {QStringLiteral("anno"), s.anno}});
    ASSERT_TRUE(r.ok());
}

qint64 ultimo(const data::Database &db, const Serie &s)
{
    auto u = ultimoNumero(db, s);
    EXPECT_TRUE(u.ok());
    return u.ok() && *u ? **u : -1;
}

} // namespace

TEST(Numerazione, NewSeriesProposesOneAndFollowsRecordedNumbers)
{
    auto db = test::apriAzienda();
    auto p = proponi(db, fatture());
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(*p, std::optional<qint64>(1));

    struct Caso {
        qint64 prima;
        qint64 registrato;
        qint64 dopo;
    };
    const Caso casi[] = {
        {0, 1, 1},
        {10, 7, 10},     // a typed number below the last never lowers it
        {10, 10, 10},
        {10, 15, 15},
        {41, 42, 42},
        {100000, 100001, 100001},    // past the old 16-bit range
    };
    for (const Caso &c : casi) {
        impostaUltimo(db, fatture(), c.prima);
        auto r = registra(db, fatture(), c.registrato);
        ASSERT_TRUE(r.ok());
        EXPECT_TRUE(*r);
        EXPECT_EQ(ultimo(db, fatture()), c.dopo) << c.prima << " " << c.registrato;
    }
}

TEST(Numerazione, ReleaseLowersOnlyForTheLastNumber)
{
    auto db = test::apriAzienda();
    impostaUltimo(db, fatture(), 5);
    ASSERT_TRUE(rilascia(db, fatture(), 3).ok());
    EXPECT_EQ(ultimo(db, fatture()), 5);
    ASSERT_TRUE(rilascia(db, fatture(), 5).ok());
    ASSERT_TRUE(rilascia(db, fatture(), 4).ok());
    EXPECT_EQ(ultimo(db, fatture()), 3);
    EXPECT_EQ(*proponi(db, fatture()), std::optional<qint64>(4));
}

TEST(Numerazione, WithoutARowNothingIsProposedOrWritten)
{
    auto db = test::apriAzienda();
    const Serie chiuso{1, QStringLiteral("FA"), Anno + 5};
    EXPECT_FALSE(proponi(db, chiuso)->has_value());
    EXPECT_FALSE(*registra(db, chiuso, 3));
    EXPECT_FALSE(*rilascia(db, chiuso, 3));
    EXPECT_FALSE(assegna(db, chiuso)->has_value());
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("numeri"), {{QStringLiteral("anno"), Anno + 5}}), 0);
}

TEST(Numerazione, PaddedSeriesCodeFindsItsRow)
{
    auto db = test::apriAzienda();
    impostaUltimo(db, fatture(), 8);
    EXPECT_EQ(ultimo(db, Serie{1, QStringLiteral("fa "), Anno}), 8);
}

TEST(Numerazione, RecordingInsideAFailedSaveLeavesTheNumeratorAlone)
{
    auto db = test::apriAzienda();
    {
        data::Transaction salvataggio(db);
        ASSERT_TRUE(salvataggio.ok());
        ASSERT_TRUE(registra(db, fatture(), 9).ok());
        // The document's own write fails: nothing is committed.
    }
    EXPECT_EQ(ultimo(db, fatture()), 0);
}

TEST(Numerazione, TheLastNumberIsNeverPassed)
{
    auto db = test::apriAzienda();
    impostaUltimo(db, fatture(), NumeroMassimo);
    auto p = proponi(db, fatture());
    ASSERT_FALSE(p.ok());
    EXPECT_EQ(p.error(), MessaggioNumeriEsauriti);
    EXPECT_FALSE(registra(db, fatture(), NumeroMassimo + 1).ok());
}

TEST(Numerazione, TwoWritersOnSeparateConnectionsNeverShareANumber)
{
    auto db = test::apriAzienda();
    const QString percorso = db.path();

    // Interleaved by hand: the first writer holds its save open; the second
    // reads the old last number but cannot take one until the first commits.
    auto a = data::Database::openSeparate(percorso);
    auto b = data::Database::openSeparate(percorso);
    ASSERT_TRUE(a.ok() && b.ok());
    std::optional<qint64> primo;
    {
        data::Transaction tx(*a);
        ASSERT_TRUE(tx.ok());
        auto n = assegna(*a, fatture());
        ASSERT_TRUE(n.ok());
        primo = *n;
        EXPECT_EQ(*proponi(*b, fatture()), std::optional<qint64>(1));
        ASSERT_TRUE(tx.commit().ok());
    }
    auto secondo = assegna(*b, fatture());
    ASSERT_TRUE(secondo.ok());
    EXPECT_EQ(primo, std::optional<qint64>(1));
    EXPECT_EQ(*secondo, std::optional<qint64>(2));

    // Two threads racing on the same series.
    constexpr int PerScrittore = 40;
    QList<qint64> presi[2];
    auto scrittore = [&](int i) {
        auto c = data::Database::openSeparate(percorso);
        if (!c)
            return;
        for (int k = 0; k < PerScrittore; ++k) {
            auto n = assegna(*c, fatture());
            if (n && *n)
                presi[i].append(**n);
        }
    };
    std::thread t1(scrittore, 0);
    std::thread t2(scrittore, 1);
    t1.join();
    t2.join();
    QSet<qint64> tutti;
    for (const auto &l : presi)
        for (qint64 n : l)
            tutti.insert(n);
    EXPECT_EQ(presi[0].size() + presi[1].size(), 2 * PerScrittore);
    EXPECT_EQ(tutti.size(), 2 * PerScrittore);
    EXPECT_EQ(ultimo(db, fatture()), 2 + 2 * PerScrittore);
}
