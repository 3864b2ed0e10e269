// The agents' commission rules: the markup cut down to the whole percent,
// the band that gives the rate, the commission by price list with items of
// their own percentage, exact sums rounded half to even only when shown,
// and the readers of the three commission tables.

#include "testbase.h"

#include "data/database.h"
#include "data/schema.h"
#include "commissions/commissions.h"
#include "commissions/provvigioni_agente.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <gtest/gtest.h>

#include <array>

using namespace vesk;
using namespace vesk::suppliers;
using namespace vesk::commissions;

namespace {

QString sa(const char *t) { return QString::fromUtf8(t); }

Decimal d(const char *t)
{
    const auto v = Decimal::parse(QString::fromLatin1(t));
    EXPECT_TRUE(v.has_value()) << t;
    return v.value_or(Decimal::outOfRange());
}

std::optional<Decimal> od(const char *t)
{
    if (!t)
        return std::nullopt;
    return d(t);
}

RigaProvvigione riga(const char *articolo, const char *prezzo, const char *costo, const char *totale)
{
    return RigaProvvigione{QString::fromLatin1(articolo), od(prezzo), od(costo), od(totale)};
}

QString testo(Decimal v, int decimali = 2) { return v.toString(decimali); }

// The bands of the worked example: 0-20 at 2, 21-40 at 3, 41-1000 at 5.
const QList<Fascia> FasceEsempio = {{d("0"), d("20"), d("2")}, {d("21"), d("40"), d("3")},
                                    {d("41"), d("1000"), d("5")}};

} // namespace

TEST(RicaricoProvvigioni, CutDownToTheWholePercentOnExactAmounts)
{
    struct Caso {
        const char *prezzo, *costo;
        std::optional<qint64> atteso;
    };
    const Caso casi[] = {
        {"12.50", "10.00", 25},
        {"12.05", "10.00", 20},         // 20.5 %: never 21
        {"12.59", "10.00", 25},         // 25.9 %
        {"9.95", "10.00", -1},          // -0.5 %: down is towards minus
        {"9.00", "10.00", -10},
        {"10.00", "10.00", 0},
        {"0.0003", "0.0001", 200},
        {"1.1", "1.0", 10},             // 10 % exactly, not 9.999...
        {"0.7", "0.1", 600},
        {"0", "10", -100},
        {"-5", "10", -150},             // a negative price still has a markup
        {"10", nullptr, std::nullopt},  // no cost
        {"10", "0", std::nullopt},      // a zero cost
        {nullptr, "10", std::nullopt},  // no price
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ricarico(od(c.prezzo), od(c.costo)), c.atteso)
            << (c.prezzo ? c.prezzo : "-") << " / " << (c.costo ? c.costo : "-");
}

TEST(FasceProvvigioni, LastBandHoldingTheMarkupGivesTheRate)
{
    const QList<Fascia> sovrapposte = {{d("0"), d("50"), d("2")}, {d("10"), d("20"), d("7")}};
    QList<Fascia> molte;
    for (int i = 0; i < 12; ++i)
        molte.append(Fascia{Decimal::fromInt(i * 10), Decimal::fromInt(i * 10 + 9), Decimal::fromInt(i + 1)});
    const QList<Fascia> decimali = {{d("20.5"), d("30"), d("4")}};
    struct Caso {
        const QList<Fascia> *fasce;
        std::optional<qint64> ricarico;
        const char *atteso;
    };
    const QList<Fascia> vuote;
    const Caso casi[] = {
        {&FasceEsempio, 25, "3"},
        {&FasceEsempio, 0, "2"},        // bounds inclusive
        {&FasceEsempio, 20, "2"},
        {&FasceEsempio, 21, "3"},
        {&FasceEsempio, 40, "3"},
        {&FasceEsempio, 41, "5"},
        {&FasceEsempio, 1000, "5"},
        {&FasceEsempio, 1001, "0"},     // above every band
        {&FasceEsempio, -10, "0"},      // below every band
        {&FasceEsempio, std::nullopt, "0"},   // no markup matches nothing
        {&sovrapposte, 15, "7"},        // the later of two overlapping bands
        {&sovrapposte, 30, "2"},
        {&molte, 115, "12"},            // the 12th band is read too
        {&molte, 105, "11"},
        {&decimali, 20, "0"},           // 20 is below 20.5
        {&decimali, 21, "4"},
        {&vuote, 25, "0"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(testo(aliquotaFascia(*c.fasce, c.ricarico), 4), testo(d(c.atteso), 4))
            << (c.ricarico ? *c.ricarico : -999999);
}

TEST(ProvvigioniDaTabella, WorkedExampleAndLinesWithoutCostOrTotal)
{
    struct Caso {
        QList<RigaProvvigione> righe;
        const char *attesa;     // the invoice's commission as shown
    };
    const Caso casi[] = {
        {{riga("A", "12.50", "10.00", "125.00"), riga("B", "9.00", "10.00", "90.00")}, "3.75"},
        {{riga("A", "12.50", "10.00", "-125.00")}, "-3.75"},          // credit note
        {{riga("A", "12.50", nullptr, "125.00")}, "0.00"},            // no cost: no band
        {{riga("A", "12.50", "0", "125.00")}, "0.00"},
        {{riga("A", "12.50", "10.00", nullptr)}, "0.00"},             // no total: nothing
        {{riga("A", "12.05", "10.00", "6.25")}, "0.12"},              // 0.125 at 2 %
        {{riga("A", "12.50", "10.00", "4.50")}, "0.14"},              // 0.135 at 3 %
        {{}, "0.00"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(testo(provvigioneDaTabella(FasceEsempio, c.righe).arrotondata()), sa(c.attesa)) << c.attesa;

    const ProvvigioneRiga p = provvigioneRiga(FasceEsempio, riga("A", "12.50", "10.00", "125.00"));
    EXPECT_EQ(p.ricarico, 25);
    EXPECT_EQ(testo(p.aliquota), sa("3.00"));
    ASSERT_TRUE(p.provvigione);
    EXPECT_EQ(testo(p.provvigione->arrotondata(4), 4), sa("3.7500"));
    const ProvvigioneRiga senza = provvigioneRiga(FasceEsempio, riga("A", "12.50", nullptr, "125.00"));
    EXPECT_FALSE(senza.ricarico);
    EXPECT_EQ(testo(senza.aliquota), sa("0.00"));
    ASSERT_TRUE(senza.provvigione);
    EXPECT_TRUE(senza.provvigione->zero());
    EXPECT_FALSE(provvigioneRiga(FasceEsempio, riga("A", "12.50", "10.00", nullptr)).provvigione);
}

TEST(ProvvigioniDaListini, ItemsOfTheirOwnPercentageAndTheRestAtTheListRate)
{
    PercentualiAgente p;
    p.listini.insert(sa("A"), d("5"));
    p.listini.insert(sa("Z"), d("2"));
    p.articoli[sa("A")].insert(sa("ART1"), d("10"));
    p.articoli[sa("A")].insert(sa("ART0"), d("0"));
    p.articoli[sa("B")].insert(sa("ART1"), d("10"));    // list B has no percentage
    struct Caso {
        const char *listino, *imponibile;
        QList<RigaProvvigione> righe;
        const char *attesa;
    };
    const Caso casi[] = {
        {"A", "1000", {riga("ART1", nullptr, nullptr, "200"), riga("X", nullptr, nullptr, "800")}, "60.00"},
        {"A  ", "1000", {riga("ART1   ", nullptr, nullptr, "200")}, "60.00"},    // blank-padded codes
        {"A", "1000", {riga("ART0", nullptr, nullptr, "200")}, "40.00"},         // pro1 0 leaves the rest
        {"A", "1000", {}, "50.00"},                                             // no lines: all at 5 %
        {"A", "100", {riga("ART1", nullptr, nullptr, "300")}, "20.00"},          // 30 - 200 x 5 %
        {"A", "-1000", {riga("ART1", nullptr, nullptr, "-200")}, "-60.00"},     // credit note
        {"B", "1000", {riga("ART1", nullptr, nullptr, "200")}, "0.00"},          // no list percentage
        {"C", "1000", {}, "0.00"},
        {"Z", "6.25", {}, "0.12"},      // 0.125
        {"Z", "6.75", {}, "0.14"},      // 0.135
    };
    for (const Caso &c : casi) {
        const auto s = provvigioneDaListini(p, sa(c.listino), d(c.imponibile), c.righe);
        EXPECT_EQ(testo(s.arrotondata()), sa(c.attesa)) << c.listino << " " << c.imponibile;
    }
    EXPECT_TRUE(provvigioneDaListini(p, sa("B"), d("1000"), {}).zero());
}

TEST(SommaProvvigioni, ExactUntilShownThenHalfToEven)
{
    // Two invoices of 0.125 show 0.12 each and 0.25 together.
    SommaProvvigioni a, b, totale;
    a.aggiungi(d("6.25"), d("2"));
    b.aggiungi(d("6.25"), d("2"));
    EXPECT_EQ(testo(a.arrotondata()), sa("0.12"));
    totale += a;
    totale += b;
    EXPECT_EQ(testo(totale.arrotondata()), sa("0.25"));

    // Terms below the fourth decimal add up instead of being lost.
    SommaProvvigioni piccoli;
    for (int i = 0; i < 10; ++i)
        piccoli.aggiungi(d("0.0001"), d("50"));       // 0.00005 each
    EXPECT_EQ(testo(piccoli.arrotondata(4), 4), sa("0.0005"));

    struct Caso {
        const char *importo, *percentuale;
        int decimali;
        const char *atteso;
    };
    const Caso casi[] = {
        {"6.75", "2", 2, "0.14"}, {"-6.25", "2", 2, "-0.12"}, {"-6.75", "2", 2, "-0.14"},
        {"6.26", "2", 2, "0.13"}, {"0.0001", "50", 4, "0.0000"},   // 0.00005: halves to the even 0
        {"0.0003", "50", 4, "0.0002"}, {"123.4567", "12.3456", 4, "15.2415"},
        {"1000", "5", 0, "50"}, {"25", "10", 0, "2"},               // 2.5 -> 2
    };
    for (const Caso &c : casi) {
        SommaProvvigioni s;
        s.aggiungi(d(c.importo), d(c.percentuale));
        EXPECT_EQ(testo(s.arrotondata(c.decimali), c.decimali), sa(c.atteso)) << c.importo << " " << c.percentuale;
    }
    EXPECT_TRUE(SommaProvvigioni().zero());
    SommaProvvigioni annullata;
    annullata.aggiungi(d("10"), d("5"));
    annullata.aggiungi(d("-10"), d("5"));
    EXPECT_TRUE(annullata.zero());
}

class TabelleProvvigioni : public testing::Test {
protected:
    void SetUp() override
    {
        data::Schema schema;
        tables::registerTables(schema);
        suppliers::registerTables(schema);
        commissions::registerTables(schema);
        auto aperto = data::Database::open(test::home() + sa("/provvigioni.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sa(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void fascia(const QVariant &per1, const QVariant &per2, const QVariant &provvi, const QVariant &perceri)
    {
        inserisci("provvitab", {{sa("per1"), per1}, {sa("per2"), per2}, {sa("provvi"), provvi},
                                {sa("perceri"), perceri}});
    }

    data::Database db;
};

TEST_F(TabelleProvvigioni, BandsReadInPerceriOrderAndEmptyOnesLeftOut)
{
    fascia(41, 1000, 5, 0.3);
    fascia(0, 20, 2, 0.1);
    fascia(21, 40, 3, 0.2);
    fascia(10, 30, 9, 0.2);             // same perceri: after the earlier row
    fascia(QVariant(), 50, 8, 0.25);    // empty bound: matches nothing
    fascia(0, 50, QVariant(), 0.25);    // empty rate
    for (int i = 0; i < 10; ++i)        // more than ten rows are all read
        fascia(2000 + i, 2000 + i, i + 1, 1.0 + i);

    const auto fasce = leggiFasce(db);
    ASSERT_TRUE(fasce.ok()) << fasce.error().toStdString();
    ASSERT_EQ(fasce->size(), 14);
    EXPECT_EQ(testo(fasce->at(0).minimo), sa("0.00"));
    EXPECT_EQ(testo(fasce->at(1).minimo), sa("21.00"));
    EXPECT_EQ(testo(fasce->at(2).aliquota), sa("9.00"));
    EXPECT_EQ(testo(fasce->at(3).massimo), sa("1000.00"));
    EXPECT_EQ(testo(aliquotaFascia(*fasce, 25)), sa("9.00"));    // the later of 21-40 and 10-30
    EXPECT_EQ(testo(aliquotaFascia(*fasce, 45)), sa("5.00"));    // the empty bands match nothing
    EXPECT_EQ(testo(aliquotaFascia(*fasce, 2009)), sa("10.00"));

    db.exec(sa("DELETE FROM provvitab")).value();
    const auto nessuna = leggiFasce(db);
    ASSERT_TRUE(nessuna.ok());
    EXPECT_TRUE(nessuna->isEmpty());
    EXPECT_TRUE(provvigioneDaTabella(*nessuna, {riga("A", "12.50", "10.00", "125.00")}).zero());
}

TEST_F(TabelleProvvigioni, AgentPercentagesOfItsOwnListsAndItems)
{
    inserisci("provvigioni", {{sa("codage"), 7}, {sa("codlis"), sa("A")}, {sa("provvi"), 5}});
    inserisci("provvigioni", {{sa("codage"), 7}, {sa("codlis"), sa("N")}});     // no percentage
    inserisci("provvigioni", {{sa("codage"), 8}, {sa("codlis"), sa("B")}, {sa("provvi"), 9}});
    inserisci("provviart", {{sa("codage"), 7}, {sa("codlis"), sa("A")}, {sa("codart"), sa("ART1")}, {sa("pro1"), 10}});
    inserisci("provviart", {{sa("codage"), 7}, {sa("codlis"), sa("B")}, {sa("codart"), sa("ART1")}, {sa("pro1"), 4}});
    inserisci("provviart", {{sa("codage"), 8}, {sa("codlis"), sa("A")}, {sa("codart"), sa("ART2")}, {sa("pro1"), 1}});

    const auto p = leggiPercentualiAgente(db, 7);
    ASSERT_TRUE(p.ok()) << p.error().toStdString();
    EXPECT_EQ(p->listini.keys().size(), 2);
    EXPECT_EQ(testo(p->listini.value(sa("A"))), sa("5.00"));
    EXPECT_EQ(testo(p->listini.value(sa("N"), d("99"))), sa("0.00"));
    EXPECT_EQ(testo(p->articoli.value(sa("A")).value(sa("ART1"))), sa("10.00"));
    EXPECT_FALSE(p->articoli.value(sa("A")).contains(sa("ART2")));

    // The worked example on the tables; list B has items but no percentage.
    const QList<RigaProvvigione> righe = {riga("ART1", nullptr, nullptr, "200"), riga("X", nullptr, nullptr, "800")};
    EXPECT_EQ(testo(provvigioneDaListini(*p, sa("A"), d("1000"), righe).arrotondata()), sa("60.00"));
    EXPECT_EQ(testo(provvigioneDaListini(*p, sa("B"), d("1000"), righe).arrotondata()), sa("0.00"));
    // A list named with no percentage: its items earn theirs, the rest nothing.
    EXPECT_EQ(testo(provvigioneDaListini(*p, sa("N"), d("1000"), righe).arrotondata()), sa("0.00"));

    const auto altro = leggiPercentualiAgente(db, 99);
    ASSERT_TRUE(altro.ok());
    EXPECT_TRUE(altro->listini.isEmpty());
    EXPECT_TRUE(altro->articoli.isEmpty());
}

TEST(ControlliProvvigioni, NegativesAndPriceBandsOutOfOrderAreRefusedNamingTheBox)
{
    struct Caso {
        std::array<const char *, 7> valori;     // premi, pro1, pre1, pro2, pre2, pro3, pre3
        int casella;                            // -1: accepted
        QString testo;
    };
    const Caso casi[] = {
        {{"0", "5", "1.80", "6", "-1", "0", "0"}, 4, valoreNegativo(sa("Prz_2"))},
        {{"-0.01", "5", "0", "0", "0", "0", "0"}, 0, valoreNegativo(sa("Prz_ Min"))},
        {{"0", "5", "2", "6", "1.5", "0", "0"}, 4, fasciaFuoriOrdine(sa("Prz_2"), sa("Prz_1"))},
        {{"0", "5", "2", "0", "0", "7", "1.99"}, 6, fasciaFuoriOrdine(sa("Prz_3"), sa("Prz_1"))},
        {{"0", "5", "0", "6", "2", "7", "1"}, 6, fasciaFuoriOrdine(sa("Prz_3"), sa("Prz_2"))},
        {{"0", "5", "1.80", "6", "1.80", "7", "3"}, -1, {}},
        {{"0", "5", "1.80", "0", "0", "7", "3"}, -1, {}},
        {{"0", "0", "0", "0", "0", "0", "0"}, -1, {}},
    };
    for (const Caso &c : casi) {
        ProvvigioneArticolo p{1, sa("A"), sa("ART1"), sa("VITE"), sa("LISTINO A"), {}};
        for (int i = 0; i < 7; ++i)
            p.valori.at(i) = d(c.valori.at(i));
        const auto rifiuto = controllaProvvigioneArticolo(p);
        SCOPED_TRACE(c.valori.at(2) + std::string(" ") + c.valori.at(4) + " " + c.valori.at(6));
        ASSERT_EQ(rifiuto.has_value(), c.casella >= 0);
        if (rifiuto) {
            EXPECT_EQ(rifiuto->casella, c.casella);
            EXPECT_EQ(rifiuto->testo, c.testo);
        }
    }
    EXPECT_TRUE(valoreNegativo(sa("Prz_2")).contains(sa("Prz_2")));
    EXPECT_TRUE(controllaProvvigioneListino({1, sa("A"), sa("LISTINO A"), d("-5")}).has_value());
    EXPECT_FALSE(controllaProvvigioneListino({1, sa("A"), sa("LISTINO A"), d("0")}).has_value());
}

TEST_F(TabelleProvvigioni, TheSavesWriteOneRowPerKeyAndRefuseNegatives)
{
    EXPECT_FALSE(salvaProvvigioneListino(db, {1, sa("A"), sa("LISTINO A"), d("-5")}).ok());
    ASSERT_TRUE(salvaProvvigioneListino(db, {1, sa("A"), sa("LISTINO A"), d("5")}).ok());
    ASSERT_TRUE(salvaProvvigioneListino(db, {1, sa("A"), sa("LISTINO A"), d("7.5")}).ok());
    auto provvigioni = db.query(sa("SELECT * FROM provvigioni"));
    ASSERT_TRUE(provvigioni.ok());
    ASSERT_EQ(provvigioni->size(), 1);
    EXPECT_EQ(provvigioni->at(0).decimal(sa("provvi")), d("7.5"));

    ProvvigioneArticolo p{1, sa("A"), sa("ART1"), sa("VITE"), sa("LISTINO A"), {}};
    p.valori.at(4) = d("-1");
    EXPECT_FALSE(salvaProvvigioneArticolo(db, p).ok());
    p.valori.at(4) = d("2");
    p.valori.at(1) = d("3");
    ASSERT_TRUE(salvaProvvigioneArticolo(db, p).ok());
    p.valori.at(1) = d("4");
    ASSERT_TRUE(salvaProvvigioneArticolo(db, p).ok());
    auto articoli = db.query(sa("SELECT * FROM provviart"));
    ASSERT_TRUE(articoli.ok());
    ASSERT_EQ(articoli->size(), 1);
    EXPECT_EQ(articoli->at(0).decimal(sa("pro1")), d("4"));
    EXPECT_EQ(articoli->at(0).decimal(sa("pre2")), d("2"));
}
