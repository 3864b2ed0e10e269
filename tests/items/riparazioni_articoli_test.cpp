// lis03: the four repairs of stored data.

#include "azienda.h"

#include "core/contesto.h"
#include "admin/lis03.h"
#include "core/registro.h"
#include "testsupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace vesk;
using namespace vesk::data;
using vesk::test::Azienda;

namespace {

class Riparazioni : public Azienda {
protected:
    lis03 *apri()
    {
        auto *w = registro().mostra<lis03>(QStringLiteral("lis03"));
        EXPECT_TRUE(w);
        return w;
    }

    void articolo(const QString &codice, const QVariant &cosmp, const QVariant &cofart, const QVariant &qgia,
                  const QVariant &valgia = 7)
    {
        riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("cosmp"), QStringLiteral("cofart"),
                                          QStringLiteral("qgia"), QStringLiteral("valgia")},
             {codice, cosmp, cofart, qgia, valgia});
    }

    static bool eseguita(lis03 *w, QPushButton *b)
    {
        return b->isHidden() && w->ProgressBar1->isVisible() && w->ProgressBar1->value() == w->ProgressBar1->maximum();
    }
};

} // namespace

TEST_F(Riparazioni, NegativeCostsTakeTheLastCostAndValueRoundsHalvesToEven)
{
    struct Caso {
        QVariant cosmp, cofart, qgia;
        const char *atteso;     // cosmp|valgia after the repair
    };
    const QVariant n = test::nullo();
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

TEST_F(Riparazioni, EveryItemBecomesPrimaryAndKeepsItsPrimaryCode)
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

TEST_F(Riparazioni, InvoiceLinesOfEveryCompanyAndYearTakeTheirItemsGroup)
{
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("desgru")}, {QStringLiteral("ART1"), QStringLiteral("VITI")});
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("desgru")}, {QStringLiteral("ART2"), test::nullo()});
    // company, year, number, line, item code
    const QVariantList linee[] = {
        {1, 2024, 1, 1, QStringLiteral("ART1")}, {2, 2019, 5, 1, QStringLiteral("art1 ")},
        {1, 2024, 1, 2, QStringLiteral("ART2")}, {1, 2024, 1, 3, QStringLiteral("ART9")},
        {1, 2024, 1, 4, QStringLiteral(" ")},    {1, 2024, 1, 5, test::nullo()},
    };
    for (const QVariantList &l : linee)
        riga(QStringLiteral("fatmo"), {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"),
                                       QStringLiteral("bns"), QStringLiteral("articoli"), QStringLiteral("desgru")},
             QVariantList(l) << QStringLiteral("VECCHIO"));
    lis03 *w = apri();
    w->Command3->click();
    EXPECT_TRUE(eseguita(w, w->Command3));
    EXPECT_EQ(righe(QStringLiteral("SELECT codute, bns, desgru FROM fatmo ORDER BY codute, bns")),
              (QStringList{QStringLiteral("1|1|VITI"), QStringLiteral("1|2|null"), QStringLiteral("1|3|VECCHIO"),
                           QStringLiteral("1|4|VECCHIO"), QStringLiteral("1|5|VECCHIO"), QStringLiteral("2|1|VITI")}));
}

TEST_F(Riparazioni, PaymentCodesReachOnlyTheWorkingYearOfTheCompany)
{
    riga(QStringLiteral("clienti"), {QStringLiteral("codcliente"), QStringLiteral("codpagamento"), QStringLiteral("agente"),
                                     QStringLiteral("codlis")}, {10, 4, 3, QStringLiteral("002")});
    riga(QStringLiteral("clienti"), {QStringLiteral("codcliente"), QStringLiteral("codpagamento")}, {11, test::nullo()});
    // company, year, number, customer; every document starts with code 1
    const QVariantList documenti[] = {
        {1, 2024, 1, 10}, {1, 2024, 2, 11}, {1, 2024, 3, 99}, {1, 2024, 4, test::nullo()},
        {1, 2023, 1, 10}, {2, 2024, 1, 10},
    };
    for (const QVariantList &d : documenti)
        riga(QStringLiteral("fatte"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"),
                                       QStringLiteral("cliente"), QStringLiteral("codpagamento")},
             QVariantList(d) << 1);
    Contesto &c = contesto();
    c.codice_cliente = 55;
    c.listino_corrente = QStringLiteral("001");
    lis03 *w = apri();
    w->Command6->click();
    EXPECT_TRUE(eseguita(w, w->Command6));
    EXPECT_EQ(righe(QStringLiteral("SELECT codutente, anno, numero, codpagamento FROM fatte ORDER BY 1, 2, 3")),
              (QStringList{QStringLiteral("1|2023|1|1"), QStringLiteral("1|2024|1|4"), QStringLiteral("1|2024|2|null"),
                           QStringLiteral("1|2024|3|1"), QStringLiteral("1|2024|4|1"), QStringLiteral("2|2024|1|1")}));
    // The working context is as it was.
    EXPECT_EQ(c.codice_cliente, 55);
    EXPECT_TRUE(c.listino_corrente == QStringLiteral("001"));
    EXPECT_EQ(c.codice_societa, 1);
    EXPECT_EQ(c.anno_lavoro, 2024);
}

TEST_F(Riparazioni, AnEmptyTableKeepsItsButtonExceptForPaymentCodes)
{
    lis03 *w = apri();
    for (QPushButton *b : {w->Command1, w->Command3, w->Command4}) {
        b->click();
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    }
    w->Command6->click();
    EXPECT_TRUE(eseguita(w, w->Command6));
    // Once there are rows, each runs and its button goes.
    articolo(QStringLiteral("A"), -1, 2, 1);
    riga(QStringLiteral("fatmo"), {QStringLiteral("codute"), QStringLiteral("articoli")}, {1, QStringLiteral("A")});
    for (QPushButton *b : {w->Command1, w->Command3, w->Command4}) {
        b->click();
        EXPECT_TRUE(eseguita(w, b)) << b->objectName().toStdString();
    }
}

TEST_F(Riparazioni, AFailureLeavesEveryRowAndTheButton)
{
    articolo(QStringLiteral("A"), -1, 2, 1);
    articolo(QStringLiteral("B"), -1, 3, 1);
    ASSERT_TRUE(azienda.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE UPDATE ON articoli WHEN old.codart = 'B' "
                                            "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END")).ok());
    lis03 *w = apri();
    test::attendi(QStringLiteral("Nessuna modifica è stata fatta"));
    w->Command4->click();
    EXPECT_FALSE(w->Command4->isHidden());
    EXPECT_EQ(righe(QStringLiteral("SELECT codart, cosmp, valgia FROM articoli ORDER BY codart")),
              (QStringList{QStringLiteral("A|-1|7"), QStringLiteral("B|-1|7")}));
}
