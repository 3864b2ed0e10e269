#include "azienda_prova.h"
#include "tables/ali04.h"
#include "tables/provvigioni_fasce.h"

#include <QComboBox>

using namespace vesk;
using namespace vesk::tables;

TEST(FasceProvvigioni, CombinedPercentageOfTheThreeRates)
{
    struct Caso {
        QVariant per1, per2, per3;
        std::optional<double> atteso;
    };
    const Caso casi[] = {
        {10.0, 20.0, 0.0, 0.28},
        {0.0, 0.0, 0.0, 0.0},
        {100.0, 20.0, 5.0, 1.0},
        {5.0, 100.0, 0.0, 1.0},
        {10.0, 10.0, 10.0, 0.271},
        {12.5, 0.0, 0.0, 0.125},
        {33.35, 0.0, 0.0, 0.334},       // 0.3335: the half goes to the even digit
        {33.25, 0.0, 0.0, 0.332},       // 0.3325
        {10.0, QVariant(), 0.0, std::nullopt},
    };
    for (const Caso &c : casi) {
        const auto p = perceri(c.per1, c.per2, c.per3);
        ASSERT_EQ(p.has_value(), c.atteso.has_value());
        if (p) {
            EXPECT_DOUBLE_EQ(*p, *c.atteso) << c.per1.toDouble() << " " << c.per2.toDouble();
        }
    }
}

TEST(FasceProvvigioni, EveryBandWrittenGetsItsPercentageAndTheConfirmTheList)
{
    auto db = test::apriAzienda();
    // The sales lists are declared now: the company database has them.
    ASSERT_TRUE(db.hasTable(QStringLiteral("listini")).valueOr(false));
    for (auto [c, d] : {std::pair{u"L1", u"DETTAGLIO"}, std::pair{u"L2", u"INGROSSO"}})
        ASSERT_TRUE(db.insert(QStringLiteral("listini"), {{QStringLiteral("codlis"), QString::fromUtf16(c)},
                                                          {QStringLiteral("dsclistino"), QString::fromUtf16(d)}})
                        .ok());
    contesto().listino_corrente = QStringLiteral("L1");
    auto *w = registro().mostra<ali04>(QStringLiteral("ali04"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBCombo3->currentText(), QStringLiteral("DETTAGLIO"));

    const int nuova = w->righe();
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("descrizione"), QStringLiteral("FASCIA A")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("per1"), QStringLiteral("10")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("per2"), QStringLiteral("20")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("per3"), QStringLiteral("0")));
    ASSERT_TRUE(w->salvaRiga(nuova));
    auto riga = db.first(QStringLiteral("SELECT perceri, codlis FROM provvitab"));
    ASSERT_TRUE(riga.ok() && *riga);
    EXPECT_DOUBLE_EQ((*riga)->real(QStringLiteral("perceri")), 0.28);

    ASSERT_TRUE(db.insert(QStringLiteral("provvitab"), {{QStringLiteral("descrizione"), QStringLiteral("FASCIA B")},
                                                        {QStringLiteral("per1"), 50},
                                                        {QStringLiteral("per2"), 50},
                                                        {QStringLiteral("per3"), 0}})
                    .ok());
    w->DBCombo3->setCurrentIndex(1);
    Q_EMIT w->DBCombo3->activated(1);
    w->conferma();
    test::smaltisciChiuse();
    EXPECT_FALSE(registro().aperta(QStringLiteral("ali04")));
    auto righe = db.query(QStringLiteral("SELECT descrizione, codlis, perceri FROM provvitab ORDER BY descrizione"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 2);
    EXPECT_EQ(righe->at(0).text(QStringLiteral("codlis")), QStringLiteral("L2"));
    EXPECT_EQ(righe->at(1).text(QStringLiteral("codlis")), QStringLiteral("L2"));
    EXPECT_DOUBLE_EQ(righe->at(1).real(QStringLiteral("perceri")), 0.75);
    EXPECT_EQ(contesto().listino_corrente.value(), QStringLiteral("L1 "));
}

TEST(FasceProvvigioni, ABandOutOfOrderOrANegativeRateIsRefusedNamingTheBox)
{
    EXPECT_FALSE(fasciaRovesciata(1.8, 2.0).has_value());
    EXPECT_FALSE(fasciaRovesciata(-3.0, -1.0).has_value());
    EXPECT_FALSE(fasciaRovesciata(1.8, QVariant()).has_value());
    ASSERT_TRUE(fasciaRovesciata(1.8, -1.0).has_value());
    EXPECT_TRUE(fasciaRovesciata(1.8, -1.0)->contains(QStringLiteral("Ric2")));

    auto db = test::apriAzienda();
    auto *w = registro().mostra<ali04>(QStringLiteral("ali04"));
    ASSERT_TRUE(w);
    const int nuova = w->righe();
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("descrizione"), QStringLiteral("FASCIA A")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("per1"), QStringLiteral("1,80")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("per2"), QStringLiteral("-1")));
    test::attendi(QStringLiteral("Il campo Ric2 non può essere minore di Ric1"));
    EXPECT_FALSE(w->salvaRiga(nuova));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(db.count(QStringLiteral("provvitab")).valueOr(-1), 0);

    test::attendi(QStringLiteral("Provvig"));
    EXPECT_FALSE(w->scriviCella(nuova, QStringLiteral("provvi"), QStringLiteral("-5")));
    EXPECT_TRUE(test::mancanti().isEmpty());

    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("per2"), QStringLiteral("2")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("provvi"), QStringLiteral("3")));
    EXPECT_TRUE(w->salvaRiga(nuova));
    EXPECT_EQ(db.count(QStringLiteral("provvitab")).valueOr(-1), 1);
}
