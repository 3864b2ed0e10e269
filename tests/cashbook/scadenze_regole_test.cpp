// The due dates as the agenda and the charts read them: months laid out
// on the 37 cells, the days of the unpaid due dates of one company and
// party, the sums by category (code 0 on its own, a category gone with a
// blank name, exact sums) and the shares rounded with halves to even.

#include "cashbook/scadenze_agenda.h"
#include "documents/documents.h"
#include "tables/tables.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::cashbook;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

class Scadenze : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = data::Database::open(test::home() + s("/scadenze.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        data::Schema schema;
        schema.add(documents::tabellaScadenze());
        schema.add(tabellaMesi());
        tables::registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    void scadenza(const char *data, double importo, int categoria = 1, const char *parte = "F",
                  const char *pagato = "No", int societa = 1)
    {
        ++codice_;
        auto fatto = db.insert(s("scadenze"), {{s("codutente"), societa}, {s("codscadenza"), codice_},
                                               {s("tipmov"), s(parte)}, {s("codcategoria"), categoria},
                                               {s("importo"), importo}, {s("datascadenza"), s(data)},
                                               {s("pagato"), s(pagato)}});
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
    }

    void categoria(int codice, const char *nome)
    {
        ASSERT_TRUE(db.insert(s("categorie"), {{s("codcategoria"), codice}, {s("dsccategoria"), s(nome)}}).ok());
    }

    data::Database db;
    int codice_ = 0;
};

TEST(MeseAgenda, DayOneFallsUnderItsWeekdayAndTheOthersFollow)
{
    struct Caso {
        int anno, mese;
        int primaCella, giorni;
    };
    const Caso casi[] = {
        {2026, 3, 7, 31},   // a Sunday start with 31 days fills g07 to g37
        {2027, 2, 1, 28},   // a Monday start with 28 days fills g01 to g28
        {2024, 2, 4, 29},   // leap February from a Thursday
        {2026, 4, 3, 30},   // Wednesday, 30 days
        {1949, 5, 7, 31},   // years outside 1950-2049 keep all four digits
        {2071, 12, 2, 31},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.anno << "-" << c.mese);
        const MeseAgenda m = costruisciMese(c.anno, c.mese);
        for (int n = 1; n <= CelleAgenda; ++n) {
            const int atteso = n >= c.primaCella && n < c.primaCella + c.giorni ? n - c.primaCella + 1 : 0;
            EXPECT_EQ(m.giorni[std::size_t(n)], atteso) << "cell " << n;
        }
        EXPECT_EQ(m.primo, QDate(c.anno, c.mese, 1));
        EXPECT_EQ(m.ultimo, QDate(c.anno, c.mese, c.giorni));
    }
    const MeseAgenda impossibile = costruisciMese(2026, 13);
    EXPECT_FALSE(impossibile.primo.isValid());
    EXPECT_EQ(impossibile.giorni, (std::array<int, CelleAgenda + 1>{}));
}

TEST_F(Scadenze, MonthNamesStartFromTwelveRows)
{
    auto mesi = mesiElencati(db);
    ASSERT_TRUE(mesi.ok());
    ASSERT_EQ(mesi->size(), 12);
    EXPECT_EQ(mesi->first().nome, s("Gennaio"));
    EXPECT_EQ(mesi->at(7).nome, s("Agosto"));
    EXPECT_EQ(mesi->last().mese, 12);
    EXPECT_EQ(mesi->last().nome, s("Dicembre"));
}

TEST_F(Scadenze, OnlyTheUnpaidDueDatesOfTheCompanyPartyAndMonthMarkADay)
{
    scadenza("2026-03-10", 100);
    scadenza("2026-03-10", 50);                          // the same day again: one mark
    scadenza("2026-03-11", 10, 1, "F", "Si");            // paid
    scadenza("2026-03-12", 10, 1, "C");                  // the other party
    scadenza("2026-03-13", 10, 1, "F", "No", 2);         // another company
    scadenza("2026-04-01", 10);                          // next month
    scadenza("2026-02-28", 10);                          // month before
    scadenza("2026-03-31", 10);                          // the last day counts whole
    auto giorni = giorniScadenzeAperte(db, 1, ParteFornitori, QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_TRUE(giorni.ok()) << giorni.error().toStdString();
    EXPECT_EQ(*giorni, (QList<QDate>{QDate(2026, 3, 10), QDate(2026, 3, 31)}));
    auto clienti = giorniScadenzeAperte(db, 1, ParteClienti, QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_TRUE(clienti.ok());
    EXPECT_EQ(*clienti, QList<QDate>{QDate(2026, 3, 12)});

    const MeseAgenda marzo = costruisciMese(2026, 3);
    const DateAgenda segni = segnaCelle(marzo, *giorni);
    for (int n = 1; n <= CelleAgenda; ++n) {
        const int giorno = marzo.giorni[std::size_t(n)];
        EXPECT_EQ(segni[std::size_t(n)].isValid(), giorno == 10 || giorno == 31) << n;
    }
    EXPECT_EQ(segni[16], QDate(2026, 3, 10));
    // A due date of another month marks nothing, even on a day number
    // the month shows.
    EXPECT_EQ(segnaCelle(marzo, {QDate(2026, 4, 10)}), DateAgenda{});
}

TEST_F(Scadenze, SumsByCategoryAreExactAndKeepCategoryZeroApart)
{
    categoria(1, "AFFITTI");
    categoria(2, "UTENZE ELETTRICHE E GAS");
    scadenza("2026-03-01", 0.1, 1);
    scadenza("2026-03-02", 0.2, 1);
    scadenza("2026-03-03", 10, 0);                       // no category: its own slot
    scadenza("2026-03-04", 5.25, 2, "F", "Si");          // paid: counted by the bars
    scadenza("2026-03-05", 7, 9);                        // a category gone: blank name
    scadenza("2026-03-06", 1000, 1, "C");                // the other party
    scadenza("2026-05-01", 1000, 1);                     // outside the period

    SceltaGrafico scelta;
    scelta.societa = 1;
    scelta.dal = QDate(2026, 3, 1);
    scelta.al = QDate(2026, 3, 31);
    auto somme = sommeCategorie(db, scelta);
    ASSERT_TRUE(somme.ok()) << somme.error().toStdString();
    ASSERT_EQ(somme->categorie.size(), 4);
    const auto &c = somme->categorie;
    EXPECT_EQ(c[0].codice, 0);
    EXPECT_EQ(c[0].nome, s("SENZA CATEGORIA"));
    EXPECT_EQ(c[0].importo, Decimal::fromInt(10));
    EXPECT_EQ(c[1].nome, s("AFFITTI        "));
    // 0.1 + 0.2 summed exactly.
    EXPECT_EQ(c[1].importo, *Decimal::parse(s("0.3")));
    EXPECT_EQ(c[2].nome, s("UTENZE ELETTRIC"));
    EXPECT_EQ(c[3].codice, 9);
    EXPECT_EQ(c[3].nome, QString(15, QLatin1Char(' ')));
    EXPECT_EQ(somme->totale, *Decimal::parse(s("22.55")));

    // The pie's choice: unpaid only.
    scelta.soloNonPagate = true;
    auto aperte = sommeCategorie(db, scelta);
    ASSERT_TRUE(aperte.ok());
    EXPECT_EQ(aperte->categorie.size(), 3);
    EXPECT_EQ(aperte->totale, *Decimal::parse(s("17.3")));

    // No bounds: every due date of the party.
    SceltaGrafico tutte;
    tutte.societa = 1;
    EXPECT_EQ(sommeCategorie(db, tutte)->totale, *Decimal::parse(s("1022.55")));
    // A first date after the last, or another company: nothing to draw.
    scelta.dal = QDate(2026, 4, 1);
    scelta.al = QDate(2026, 3, 1);
    EXPECT_TRUE(sommeCategorie(db, scelta)->vuote());
    tutte.societa = 3;
    EXPECT_TRUE(sommeCategorie(db, tutte)->vuote());
}

TEST_F(Scadenze, DueDatesTotallingZeroDrawNothing)
{
    scadenza("2026-03-01", 10, 1);
    scadenza("2026-03-02", -10, 2);
    SceltaGrafico scelta;
    scelta.societa = 1;
    auto somme = sommeCategorie(db, scelta);
    ASSERT_TRUE(somme.ok());
    EXPECT_EQ(somme->categorie.size(), 2);
    EXPECT_TRUE(somme->vuote());
}

TEST(QuoteCategorie, SharesAndPercentagesRoundHalvesToEven)
{
    const auto d = [](const char *t) { return *Decimal::parse(s(t)); };
    struct Caso {
        const char *parte, *totale;
        qint64 su500;
        const char *percento;
    };
    const Caso casi[] = {
        {"1", "1", 500, "100"},
        {"0", "5", 0, "0"},
        {"1", "3", 167, "33.3333"},
        {"2", "3", 333, "66.6667"},
        // 500 x 0.001 = 0.5: half to even gives 0; 1.5 gives 2.
        {"1", "1000", 0, "0.1"},
        {"3", "1000", 2, "0.3"},
        // A percentage exactly half-way at the fifth decimal: 0.00005% -> even.
        {"1", "2000000", 0, "0"},
        {"3", "2000000", 0, "0.0002"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.parte << "/" << c.totale);
        EXPECT_EQ(quotaIntera(d(c.parte), d(c.totale), 500), c.su500);
        EXPECT_EQ(percentuale(d(c.parte), d(c.totale)), d(c.percento));
    }
    EXPECT_EQ(quotaIntera(d("5"), Decimal(), 500), 0);
}

} // namespace
