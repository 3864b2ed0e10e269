// The repairs of the item table, run from the archive-check window lis03
// as the user runs them.

#include "admin/riparazioni_prova.h"

using namespace vesk;
using vesk::test::Riparazioni;

namespace {

class RiparazioniArticoli : public Riparazioni {
protected:
    void articolo(const QString &codice, const QVariant &cosmp, const QVariant &cofart, const QVariant &qgia,
                  const QVariant &valgia = 7)
    {
        riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("cosmp"), QStringLiteral("cofart"),
                                          QStringLiteral("qgia"), QStringLiteral("valgia")},
             {codice, cosmp, cofart, qgia, valgia});
    }
};

} // namespace

TEST_F(RiparazioniArticoli, NegativeCostsTakeTheLastCostAndValueRoundsHalvesToEven)
{
    struct Caso {
        QVariant cosmp, cofart, qgia;
        const char *atteso;     // cosmp|valgia after the repair
    };
    const QVariant n = nullo();
    const Caso casi[] = {
        {-1, 2.5, 4, "2.5|10"},
        {-1, 2.5, 0, "2.5|0"},
        {-1, 2.5, -3, "2.5|0"},
        {-1, 2.5, n, "2.5|0"},
        {-1, -2, 1, "-2|-2"},
        {-1, n, 4, "null|null"},
        {-1, n, 0, "null|0"},
        {-0.01, 0.125, 1, "0.125|0.12"},
        {-1, 0.375, 1, "0.375|0.38"},
        {-1, 0.025, 5, "0.025|0.12"},       // 0.125 as the decimal product
        {-1, 0.075, 5, "0.075|0.38"},
        {-1, 1.005, 1, "1.005|1"},
        {-1, 2.675, 1, "2.675|2.68"},
        {0, 2.5, 4, "0|7"},                 // not below 0: untouched
        {n, 2.5, 4, "null|7"},
        {0.5, 2.5, 4, "0.5|7"},
    };
    int i = 0;
    for (const Caso &c : casi)
        articolo(QStringLiteral("A%1").arg(++i, 2, 10, QLatin1Char('0')), c.cosmp, c.cofart, c.qgia);
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("cosmp"), QStringLiteral("qgia"),
                                      QStringLiteral("qven"), QStringLiteral("prisec")},
         {QStringLiteral("Z"), -3, 4, 9, 2});

    lis03 *w = apri();
    EXPECT_TRUE(w->ProgressBar1->isHidden());
    EXPECT_TRUE(w->Label3->isHidden());
    w->Command4->click();
    EXPECT_TRUE(eseguita(w, w->Command4));
    EXPECT_FALSE(w->Command1->isHidden());

    const QStringList dopo = righe(QStringLiteral("SELECT cosmp, valgia FROM articoli WHERE codart <> 'Z' ORDER BY codart"));
    ASSERT_EQ(dopo.size(), i);
    for (int k = 0; k < i; ++k)
        EXPECT_EQ(dopo[k], QString::fromLatin1(casi[k].atteso)) << "case " << k + 1;
    // The counters and the primary flag are not this repair's business.
    EXPECT_EQ(righe(QStringLiteral("SELECT cosmp, valgia, qgia, qven, prisec FROM articoli WHERE codart = 'Z'")),
              QStringList{QStringLiteral("null|null|4|9|2")});
}


TEST_F(RiparazioniArticoli, EveryItemBecomesPrimaryAndKeepsItsPrimaryCode)
{
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("prisec"), QStringLiteral("codarpri")},
         {QStringLiteral("S1"), 2, QStringLiteral("P1")});
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("prisec")}, {QStringLiteral("P1"), 1});
    riga(QStringLiteral("articoli"), {QStringLiteral("codart")}, {QStringLiteral("N1")});
    lis03 *w = apri();
    w->Command1->click();
    EXPECT_TRUE(eseguita(w, w->Command1));
    EXPECT_EQ(righe(QStringLiteral("SELECT codart, prisec, codarpri FROM articoli ORDER BY codart")),
              (QStringList{QStringLiteral("N1|1|null"), QStringLiteral("P1|1|null"), QStringLiteral("S1|1|P1")}));
}


TEST_F(RiparazioniArticoli, AnEmptyItemTableKeepsTheButtons)
{
    lis03 *w = apri();
    for (QPushButton *b : {w->Command1, w->Command4}) {
        b->click();
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    }
    // Once there are rows, each runs and its button goes.
    articolo(QStringLiteral("A"), -1, 2, 1);
    for (QPushButton *b : {w->Command1, w->Command4}) {
        b->click();
        EXPECT_TRUE(eseguita(w, b)) << b->objectName().toStdString();
    }
}

TEST_F(RiparazioniArticoli, AFailureLeavesEveryRowAndTheButton)
{
    articolo(QStringLiteral("A"), -1, 2, 1);
    articolo(QStringLiteral("B"), -1, 3, 1);
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE UPDATE ON articoli WHEN old.codart = 'B' "
                                            "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END")).ok());
    lis03 *w = apri();
    test::attendi(QStringLiteral("Nessuna modifica è stata fatta"));
    w->Command4->click();
    EXPECT_FALSE(w->Command4->isHidden());
    EXPECT_EQ(righe(QStringLiteral("SELECT codart, cosmp, valgia FROM articoli ORDER BY codart")),
              (QStringList{QStringLiteral("A|-1|7"), QStringLiteral("B|-1|7")}));
}
