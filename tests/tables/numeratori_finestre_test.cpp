#include "azienda_prova.h"
#include "tables/num01.h"
#include "tables/num02.h"
#include "tables/numerazione.h"

#include <QDate>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::tables;

TEST(Numeratori, CreatingAYearAddsEachSeriesOnceAndKeepsLastNumbers)
{
    auto db = test::apriAzienda();
    contesto().anno_lavoro = 2031;
    auto *w = registro().mostra<num02>(QStringLiteral("num02"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Crea Numeratori"));
    const qint64 serie = test::contaRighe(db, QStringLiteral("numtipo"));
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), serie);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->DBGrid1->isHidden());
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("numeri"), {{QStringLiteral("anno"), 2031}}), serie);

    const Serie fa{1, QStringLiteral("FA"), 2031};
    ASSERT_TRUE(registra(db, fa, 12).ok());
    ASSERT_TRUE(db.insert(QStringLiteral("numtipo"), {{QStringLiteral("tipo"), QStringLiteral("RC")},
                                                      {QStringLiteral("descrizione"), QStringLiteral("RICEVUTE")}})
                    .ok());
    w->crea();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("numeri"), {{QStringLiteral("anno"), 2031}}), serie + 1);
    EXPECT_EQ(**ultimoNumero(db, fa), 12);
    EXPECT_EQ(**ultimoNumero(db, Serie{1, QStringLiteral("RC"), 2031}), 0);
}

TEST(Numeratori, WithoutAWorkingYearTheCurrentYearIsOpenedAndTheSessionKeepsItsYear)
{
    auto db = test::apriAzienda();
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM numeri")).ok());
    auto *w = registro().mostra<num02>(QStringLiteral("num02"));
    ASSERT_TRUE(w);
    w->crea();
    EXPECT_EQ(contesto().anno_lavoro, 0);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("numeri"), {{QStringLiteral("anno"), QDate::currentDate().year()}}),
              test::contaRighe(db, QStringLiteral("numtipo")));
}

TEST(Numeratori, TheGridShowsTheWorkingYearAndChangesOnlyTheLastNumber)
{
    auto db = test::apriAzienda();
    contesto().anno_lavoro = QDate::currentDate().year();
    auto *w = registro().mostra<num01>(QStringLiteral("num01"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->righe(), test::contaRighe(db, QStringLiteral("numeri")));
    int riga = -1;
    for (int i = 0; i < w->righe(); ++i)
        if (w->valore(i, QStringLiteral("tipo")).toString() == QLatin1String("FA"))
            riga = i;
    ASSERT_GE(riga, 0);
    EXPECT_FALSE(w->scriviCella(riga, QStringLiteral("tipo"), QStringLiteral("XX")));
    test::attendi(QStringLiteral("numero intero"));
    EXPECT_FALSE(w->scriviCella(riga, QStringLiteral("ultnum"), QStringLiteral("quaranta")));
    ASSERT_TRUE(w->scriviCella(riga, QStringLiteral("ultnum"), QStringLiteral("41")));
    ASSERT_TRUE(w->salvaRiga(riga));
    EXPECT_EQ(**proponi(db, Serie{1, QStringLiteral("FA"), QDate::currentDate().year()}), 42);
}

TEST(Numeratori, RegisterSeriesAreLookedUpAndAddedForOneYear)
{
    auto db = test::apriAzienda();
    contesto().anno_contabile = 2027;
    contesto().anno_lavoro = 2030;
    auto *w = registro().mostra<pnu02>(QStringLiteral("pnu02"));
    ASSERT_TRUE(w);
    w->crea();
    w->crea();
    const qint64 serie = test::contaRighe(db, QStringLiteral("numtipo"));
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("pregistri")), serie);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("pregistri"), {{QStringLiteral("anno"), 2027}}), serie);
    EXPECT_EQ(contesto().anno_lavoro, 2030);

    auto *elenco = registro().mostra<pnu01>(QStringLiteral("pnu01"));
    ASSERT_TRUE(elenco);
    EXPECT_EQ(elenco->righe(), serie);

    // The key refuses a second row of the same company, year and series.
    auto doppia = db.insert(QStringLiteral("pregistri"), {{QStringLiteral("codutente"), 1},
                                                          {QStringLiteral("anno"), 2027},
                                                          {QStringLiteral("tipo"), QStringLiteral("FA")}});
    EXPECT_FALSE(doppia.ok());
}
