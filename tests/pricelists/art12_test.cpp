// The sales price-list contents art12, driven as a user drives it: the
// cost refresh and the row it opens on, the list kept per window, the
// four searches, typing over a cell, "Elimina", "Barcode" and the
// transmission frame.

#include "pricelists/listino_vendita_prova.h"

#include "items/contesto_articoli.h"
#include "items/strada_barcode.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::prove_listini;

namespace {

class Art12 : public ListinoVenditaProva {};

QString codice(int i) { return QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')); }

} // namespace

TEST_F(Art12, OpeningRefreshesTheCostsAndOpensOnTheFirstOrLastRow)
{
    articolo(QStringLiteral("C00"), 4.5);
    for (int i = 0; i < 17; ++i)
        riga(QStringLiteral("001"), codice(i), QStringLiteral("2026-01-01"), {{QStringLiteral("cofart"), 9.0}});
    for (int i = 0; i < 16; ++i)
        riga(QStringLiteral("002"), codice(i), QStringLiteral("2026-01-01"));

    art12 *w = apriArt12(QStringLiteral("001"), QStringLiteral("VENDITA"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->righe(), 17);
    EXPECT_EQ(w->rigaCorrente(), 16);
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("  001  ") + QStringLiteral("VENDITA").leftJustified(25));
    EXPECT_DOUBLE_EQ(rigaListino(QStringLiteral("001"), QStringLiteral("C00"), QStringLiteral("2026-01-01"))
                         ->real(QStringLiteral("cofart")), 4.5);
    // The item C01 is not on file: its row keeps its cost.
    EXPECT_DOUBLE_EQ(rigaListino(QStringLiteral("001"), QStringLiteral("C01"), QStringLiteral("2026-01-01"))
                         ->real(QStringLiteral("cofart")), 9.0);

    // Opened again for another list, the same window shows that list.
    ASSERT_EQ(apriArt12(QStringLiteral("002")), w);
    EXPECT_EQ(w->listino(), QStringLiteral("002"));
    EXPECT_EQ(w->righe(), 16);
    EXPECT_EQ(w->rigaCorrente(), 0);
    EXPECT_DOUBLE_EQ(rigaListino(QStringLiteral("002"), QStringLiteral("C00"), QStringLiteral("2026-01-01"))
                         ->real(QStringLiteral("cofart")), 4.5);

    test::attendi(pricelists::ListinoSenzaArticoli);
    apriArt12(QStringLiteral("003"));
    EXPECT_EQ(w->righe(), 0);
    EXPECT_TRUE(w->isVisible());
    test::attendi(SelezionareArticoloListino);
    clic(w->Command4);
    EXPECT_FALSE(eAperta(QStringLiteral("art13")));
}

TEST_F(Art12, SearchesStayInTheListAndOrderByTheirField)
{
    riga(QStringLiteral("001"), QStringLiteral("3A"), QStringLiteral("2026-01-01"),
         {{QStringLiteral("desart"), QStringLiteral("ZETA")}, {QStringLiteral("desfor"), QStringLiteral("BIANCHI")}});
    riga(QStringLiteral("001"), QStringLiteral("5B"), QStringLiteral("2026-01-01"),
         {{QStringLiteral("desart"), QStringLiteral("BETA")}, {QStringLiteral("desfor"), QStringLiteral("VERDI")}});
    riga(QStringLiteral("001"), QStringLiteral("7C"), QStringLiteral("2026-01-01"),
         {{QStringLiteral("desart"), QStringLiteral("D'ALFA")}, {QStringLiteral("desfor"), QStringLiteral("ROSSI")}});
    riga(QStringLiteral("002"), QStringLiteral("6X"), QStringLiteral("2026-01-01"));
    art12 *w = apriArt12(QStringLiteral("001"));
    ASSERT_TRUE(w);

    struct Caso {
        QLineEdit *casella;
        QString testo;
        QStringList attesi;
    };
    const QList<Caso> casi = {
        {w->codw, QStringLiteral("5"), {QStringLiteral("5B"), QStringLiteral("7C")}},
        {w->codw, QString(), {QStringLiteral("3A"), QStringLiteral("5B"), QStringLiteral("7C")}},
        {w->ricw, QStringLiteral("C"), {QStringLiteral("7C"), QStringLiteral("3A")}},
        {w->ricw, QStringLiteral("D'"), {QStringLiteral("7C"), QStringLiteral("3A")}},
        {w->ricw, QString(), {QStringLiteral("5B"), QStringLiteral("7C"), QStringLiteral("3A")}},
        {w->forw, QStringLiteral("R"), {QStringLiteral("7C"), QStringLiteral("5B")}},
        {w->gruw, QStringLiteral("F-5"), {QStringLiteral("5B"), QStringLiteral("7C")}},
    };
    for (const Caso &c : casi) {
        c.casella->clear();
        if (c.testo.isEmpty()) {
            QTest::keyClicks(c.casella, QStringLiteral("x"));
            QTest::keyClick(c.casella, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(c.casella, c.testo);
        }
        EXPECT_EQ(codici(w), c.attesi) << c.casella->objectName().toStdString() << " '" << c.testo.toStdString() << "'";
        EXPECT_TRUE(eGiallo(c.casella));
    }
    QTest::mouseClick(w->codw, Qt::LeftButton);
    EXPECT_EQ(gialle({w->codw, w->ricw, w->forw, w->gruw}), QStringList{QStringLiteral("codw")});
}

TEST_F(Art12, TypedCellsAreStoredWhenLeavingTheRow)
{
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    riga(QStringLiteral("001"), QStringLiteral("A2"), QStringLiteral("2026-01-01"));
    art12 *w = apriArt12(QStringLiteral("001"));
    ASSERT_TRUE(w);
    w->show();
    scriviCella(w->DBGrid1, 0, 4, QStringLiteral("7,5"));
    // The description is locked.
    EXPECT_FALSE(w->DBGrid1->model()->flags(w->DBGrid1->model()->index(0, 1)) & Qt::ItemIsEditable);
    scegliRiga(w, 1);
    EXPECT_DOUBLE_EQ(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"))
                         ->real(QStringLiteral("przart")), 7.5);
    // The row's cells went to the session.
    EXPECT_EQ(contesto().codice_articolo.trimmed(), QStringLiteral("A2"));
    EXPECT_EQ(contesto<ContestoArticoli>().descrizione_articolo.trimmed(), QStringLiteral("DESCR A2"));
}

TEST_F(Art12, DeleteAsksAndRemovesOnlyTheChosenDate)
{
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"));
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    riga(QStringLiteral("002"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    art12 *w = apriArt12(QStringLiteral("001"));
    ASSERT_TRUE(w);
    w->show();
    scegliRiga(w, 1);
    ASSERT_EQ(w->valore(1, QStringLiteral("datval")).toString().left(10), QStringLiteral("2026-01-01"));

    test::attendi(pricelists::DomandaEliminaArticoloListino, Risposta::No);
    clic(w->Command6);
    EXPECT_EQ(righe(QStringLiteral("listi01")), 3);

    test::attendi(pricelists::DomandaEliminaArticoloListino, Risposta::Si);
    clic(w->Command6);
    EXPECT_EQ(righe(QStringLiteral("listi01")), 2);
    EXPECT_FALSE(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01")));
    EXPECT_TRUE(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01")));
    EXPECT_TRUE(rigaListino(QStringLiteral("002"), QStringLiteral("A1"), QStringLiteral("2026-01-01")));
    EXPECT_EQ(w->righe(), 1);
}

TEST_F(Art12, BarcodeAndTransmissionRefusals)
{
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"), {{QStringLiteral("desfor"), QString()}});
    riga(QStringLiteral("000"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    art12 *w = apriArt12(QStringLiteral("001"));
    ASSERT_TRUE(w);
    w->show();

    test::attendi(FornitoreArticoloMancante);
    clic(w->Command3);
    EXPECT_FALSE(eAperta(QStringLiteral("ean01")));

    test::attendi(ListinoNonAbilitato);
    clic(w->Command12);
    EXPECT_FALSE(w->Frame1->isVisible());

    apriArt12(QStringLiteral("000"));
    clic(w->Command12);
    EXPECT_TRUE(w->Frame1->isVisible());
    clic(w->Command13);
    EXPECT_FALSE(w->Frame1->isVisible());
}
