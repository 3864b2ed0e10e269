// The price-list row editor art13, opened from the contents window art12
// on the chosen row: the row shown, the price computed from the decimal
// markup typed, the save checks in order, the save keeping the row's
// flag and going back to art12, and the deletion after the question.

#include "pricelists/listino_vendita_prova.h"

#include "admin/contesto_admin.h"
#include "pricelists/art13.h"
#include "items/contesto_articoli.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::prove_listini;

namespace {

class Art13 : public ListinoVenditaProva {
protected:
    void SetUp() override
    {
        ListinoVenditaProva::SetUp();
        unitaEAliquote();
        riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"),
             {{QStringLiteral("desart"), QStringLiteral("VECCHIA")}});
        riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"),
             {{QStringLiteral("cofart"), 10.0}, {QStringLiteral("ricart"), 30.0}, {QStringLiteral("przart"), 13.0},
              {QStringLiteral("scopro"), 10.0}, {QStringLiteral("imbart"), 6}});
    }

    // art12 on list 001, its row of 2026 chosen, and art13 opened on it.
    art13 *apriEditor()
    {
        contenuto = apriArt12(QStringLiteral("001"));
        if (!contenuto)
            return nullptr;
        contenuto->show();
        scegliRiga(contenuto, 1);
        clic(contenuto->Command4);
        auto *w = aperta<art13>(QStringLiteral("art13"));
        EXPECT_TRUE(w);
        return w;
    }

    art12 *contenuto = nullptr;
};

} // namespace

TEST_F(Art13, ShowsTheChosenDatesRowAndComputesWithTheDecimalMarkup)
{
    contesto<ContestoArticoli>().costo_articolo = Decimal::fromInt(10);
    art13 *w = apriEditor();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->codarw->text(), QStringLiteral("A1"));
    EXPECT_EQ(w->desarw->text(), QStringLiteral("DESCR A1"));
    EXPECT_EQ(w->datvalw->text(), QStringLiteral("01/01/2026"));
    EXPECT_EQ(w->imbarw->text(), QStringLiteral("6"));
    EXPECT_EQ(w->margw->text(), QStringLiteral("23,08"));
    EXPECT_EQ(w->DBCombo1->currentText(), QStringLiteral("PEZZI"));
    EXPECT_EQ(w->DBCombo4->currentText(), QStringLiteral("IVA 22%"));

    struct Caso {
        QString ricarico, sconto, prezzo, margine, promo, marginePromo;
    };
    const QList<Caso> casi = {
        {QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("13,00"), QStringLiteral("23,08"),
         QStringLiteral("11,70"), QStringLiteral("17,00")},
        {QStringLiteral("12,5"), QStringLiteral("0"), QStringLiteral("11,25"), QStringLiteral("11,11"),
         QStringLiteral("11,70"), QStringLiteral("17,00")},
        {QStringLiteral("13,5"), QStringLiteral("0"), QStringLiteral("11,35"), QStringLiteral("11,89"),
         QStringLiteral("11,70"), QStringLiteral("17,00")},
    };
    for (const Caso &c : casi) {
        scrivi(w->ricw, c.ricarico);
        scrivi(w->scoprow, c.sconto);
        QTest::keyClick(w->ricw, Qt::Key_Return);
        EXPECT_EQ(w->prezzow->text(), c.prezzo) << c.ricarico.toStdString();
        EXPECT_EQ(w->margw->text(), c.margine) << c.ricarico.toStdString();
        EXPECT_EQ(w->preprow->text(), c.promo) << c.ricarico.toStdString();
        EXPECT_EQ(w->margpw->text(), c.marginePromo) << c.ricarico.toStdString();
    }
    // Cost 0: price 0, the margin keeps what it shows.
    scrivi(w->cosfinw, QStringLiteral("0"));
    clic(w->Command5);
    EXPECT_EQ(w->prezzow->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->margw->text(), QStringLiteral("11,89"));
}

TEST_F(Art13, SaveChecksComeInOrder)
{
    struct Caso {
        const char *nome;
        std::function<void(art13 *)> prepara;
        QString messaggio;
    };
    const QList<Caso> casi = {
        {"no description even with all missing",
         [](art13 *w) {
             w->desarw->clear();
             w->cosfinw->clear();
             w->prezzow->clear();
             w->DBCombo4->setCurrentIndex(-1);
         },
         DescrizioneListinoMancante},
        {"no vat", [](art13 *w) { w->DBCombo4->setCurrentIndex(-1); }, IvaListinoMancante},
        {"no cost", [](art13 *w) { scrivi(w->cosfinw, QStringLiteral("0")); }, CostoListinoZero},
        {"no price", [](art13 *w) { w->prezzow->clear(); }, PrezzoListinoZero},
        {"no unit", [](art13 *w) { w->DBCombo1->setCurrentIndex(-1); }, UnitaListinoMancante},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        art13 *w = apriEditor();
        ASSERT_TRUE(w);
        c.prepara(w);
        test::attendi(c.messaggio);
        clic(w->Command2);
        EXPECT_TRUE(eAperta(QStringLiteral("art13")));
        EXPECT_EQ(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"))
                      ->text(QStringLiteral("desart")),
                  QStringLiteral("DESCR A1"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(Art13, SaveWritesTheRowKeepsItsFlagAndGoesBackToTheContents)
{
    art13 *w = apriEditor();
    ASSERT_TRUE(w);
    scrivi(w->desarw, QStringLiteral("NUOVA"));
    scegli(w->DBCombo1, QStringLiteral("CHILI"));
    scegli(w->DBCombo4, QStringLiteral("IVA 10%"));
    scrivi(w->ricw, QStringLiteral("12,5"));
    QTest::keyClick(w->ricw, Qt::Key_Return);
    scrivi(w->datvalw, QStringLiteral("01/06/2026"));
    clic(w->Command2);
    eliminaChiuse();
    avvisiConsegnati();
    EXPECT_FALSE(eAperta(QStringLiteral("art13")));

    EXPECT_FALSE(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01")));
    const auto r = rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-06-01"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("desart")), QStringLiteral("NUOVA"));
    EXPECT_EQ(r->text(QStringLiteral("umart")), QStringLiteral("KG"));
    EXPECT_EQ(r->text(QStringLiteral("ivart")), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(r->real(QStringLiteral("ricart")), 12.5);
    EXPECT_DOUBLE_EQ(r->real(QStringLiteral("przart")), 11.25);
    EXPECT_EQ(r->text(QStringLiteral("fl2art")), QStringLiteral("Z"));
    EXPECT_EQ(r->text(QStringLiteral("datreg")).left(10), QStringLiteral("2026-06-01"));
    // The other date is untouched, and the contents show the new row.
    EXPECT_EQ(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"))
                  ->text(QStringLiteral("desart")),
              QStringLiteral("VECCHIA"));
    ASSERT_TRUE(eAperta(QStringLiteral("art12")));
    QStringList descrizioni;
    for (int i = 0; i < contenuto->righe(); ++i)
        descrizioni << contenuto->valore(i, QStringLiteral("desart")).toString();
    EXPECT_EQ(descrizioni, (QStringList{QStringLiteral("VECCHIA"), QStringLiteral("NUOVA")}));

    // A date the list already holds for the item is reported, nothing written.
    scegliRiga(contenuto, 1);
    clic(contenuto->Command4);
    w = aperta<art13>(QStringLiteral("art13"));
    ASSERT_TRUE(w);
    scrivi(w->datvalw, QStringLiteral("01/01/2025"));
    test::attendi(DatiListinoNonCorretti);
    clic(w->Command2);
    EXPECT_TRUE(eAperta(QStringLiteral("art13")));
    EXPECT_TRUE(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-06-01")));
}

TEST_F(Art13, DeleteAsksAndRemovesTheChosenRow)
{
    art13 *w = apriEditor();
    ASSERT_TRUE(w);
    test::attendi(pricelists::DomandaEliminaArticoloListino, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(eAperta(QStringLiteral("art13")));
    EXPECT_EQ(righe(QStringLiteral("listi01")), 2);

    test::attendi(pricelists::DomandaEliminaArticoloListino, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    avvisiConsegnati();
    EXPECT_FALSE(eAperta(QStringLiteral("art13")));
    EXPECT_FALSE(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01")));
    EXPECT_TRUE(rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01")));
    EXPECT_EQ(contenuto->righe(), 1);
}

TEST_F(Art13, SaveWritesTheRowsOwnUnitAndVatNotWhatAnotherWindowLeft)
{
    art13 *w = apriEditor();
    ASSERT_TRUE(w);
    // Another window left its own choices in the working context.
    contesto<ContestoArticoli>().unita_misura_acquisto = QStringLiteral("KG");
    contesto<ContestoAdmin>().codice_iva = QStringLiteral("10");
    scrivi(w->desarw, QStringLiteral("NUOVA"));
    clic(w->Command2);
    eliminaChiuse();
    avvisiConsegnati();
    EXPECT_FALSE(eAperta(QStringLiteral("art13")));
    const auto r = rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("desart")), QStringLiteral("NUOVA"));
    EXPECT_EQ(r->text(QStringLiteral("umart")), QStringLiteral("PZ"));
    EXPECT_EQ(r->text(QStringLiteral("ivart")), QStringLiteral("22"));
}
