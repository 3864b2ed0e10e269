// The sales list header editors lis07 and lis07a, driven as a user drives
// them: what they load, the refusals of the save and of the generation,
// the save back to the register, and the generation of the rows with its
// status line, pressed twice.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "pricelists/lis06.h"
#include "pricelists/lis07.h"
#include "pricelists/testata_listini.h"

#include <QLabel>
#include <QProgressBar>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::pricelists;

namespace {

class EditorListini : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), QStringLiteral("001")},
                                              {QStringLiteral("dsclistino"), QStringLiteral("GENERALE")},
                                              {QStringLiteral("perce"), 12.5},
                                              {QStringLiteral("datval"), QStringLiteral("2024-05-20")},
                                              {QStringLiteral("note"), QStringLiteral("RIGA 1\nRIGA 2")},
                                              {QStringLiteral("sel"), QStringLiteral("No")}});
        for (int i = 1; i <= 3; ++i)
            inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("ART%1").arg(i)},
                                                   {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1").arg(i)},
                                                   {QStringLiteral("cofart"), 8 * i},
                                                   {QStringLiteral("tipart"), i == 3 ? QStringLiteral("2") : QStringLiteral("1")}});
    }

    // lis07 opened from the register on the list `codice`.
    lis07 *modifica(const QString &codice)
    {
        auto *r = apri<lis06>(lis06::nome);
        if (!r)
            return nullptr;
        for (int i = 0; i < r->DBGrid1->model()->rowCount(); ++i)
            if (r->DBGrid1->model()->index(i, 0).data().toString() == codice)
                r->DBGrid1->setCurrentIndex(r->DBGrid1->model()->index(i, 0));
        r->modifica();
        eliminaChiuse();
        return aperta<lis07>(lis07::nome);
    }

    lis07a *nuovo()
    {
        auto *r = apri<lis06>(lis06::nome);
        if (!r)
            return nullptr;
        clic(r->Command3);
        eliminaChiuse();
        return aperta<lis07a>(lis07a::nome);
    }

    std::optional<data::Row> testata(const QString &codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM listini WHERE codlis = ?"), {codice});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    qint64 righeListino(const QString &codice) const
    {
        return db.count(QStringLiteral("listi01"), {{QStringLiteral("codlis"), codice}}).valueOr(-1);
    }
};

TEST_F(EditorListini, ModificaShowsTheStoredHeaderAndKeepsItsCode)
{
    lis07 *w = modifica(QStringLiteral("001"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Listini"));
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Modifica Listino"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Crea Listino"));
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("001"));
    EXPECT_TRUE(w->codlisw->isReadOnly());
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("GENERALE"));
    EXPECT_EQ(w->percew->text(), QStringLiteral("12,5"));
    EXPECT_EQ(w->datvalw->text(), QStringLiteral("20/05/2024"));
    EXPECT_EQ(w->notew->toPlainText(), QStringLiteral("RIGA 1\nRIGA 2"));
    EXPECT_FALSE(w->ProgressBar1->isVisible());

    scrivi(w->deslisw, QStringLiteral("LISTINO BASE"));
    scrivi(w->percew, QStringLiteral("20"));
    clic(w->Command4);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(lis07::nome));
    EXPECT_TRUE(eAperta(lis06::nome));
    auto h = testata(QStringLiteral("001"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text(QStringLiteral("dsclistino")), QStringLiteral("LISTINO BASE"));
    EXPECT_EQ(h->real(QStringLiteral("perce")), 20);
    EXPECT_EQ(h->text(QStringLiteral("datval")), QStringLiteral("2024-05-20"));
    EXPECT_EQ(h->text(QStringLiteral("sel")), QStringLiteral("No"));
    EXPECT_EQ(righe(QStringLiteral("listini")), 1);
}

TEST_F(EditorListini, AHeaderThatIsGoneOpensNoEditor)
{
    auto *r = apri<lis06>(lis06::nome);
    ASSERT_TRUE(r);
    r->DBGrid1->setCurrentIndex(r->DBGrid1->model()->index(0, 0));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM listini")).ok());
    test::attendi(MessaggioListinoSparito);
    r->modifica();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(lis07::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorListini, TheSaveRefusesBadInputAndWritesNothing)
{
    lis07a *w = nuovo();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Creazione Listino"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Crea Listino Articoli"));
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("02"));
    EXPECT_FALSE(w->codlisw->isReadOnly());
    EXPECT_EQ(w->percew->text(), QStringLiteral("0"));
    EXPECT_EQ(w->datvalw->text(), dataBreve(QDate::currentDate()));
    EXPECT_TRUE(w->codlisw->hasFocus() || !w->isActiveWindow());

    struct Caso {
        QString codice, descrizione, percentuale, data, messaggio;
        QLineEdit *gialla;
    };
    const QList<Caso> casi = {
        {u"05"_qs, u"NUOVO"_qs, u"10"_qs, QString(), MessaggioDataMancante, nullptr},
        {u"05"_qs, u"NUOVO"_qs, u"10"_qs, u"AB/CD/EF"_qs, MessaggioDataErrata, nullptr},
        {u"5"_qs, u"NUOVO"_qs, u"10"_qs, u"01/03/2026"_qs, MessaggioCodiceCorto, w->codlisw},
        {u"05"_qs, QString(), u"10"_qs, u"01/03/2026"_qs, MessaggioDescrizioneMancante, w->deslisw},
        {u"05"_qs, u"NUOVO"_qs, u"dieci"_qs, u"01/03/2026"_qs, MessaggioPercentualeErrata, w->percew},
        {u"05"_qs, u"NUOVO"_qs, u"-3"_qs, u"01/03/2026"_qs, MessaggioPercentualeErrata, w->percew},
        {u"001"_qs, u"NUOVO"_qs, u"10"_qs, u"01/03/2026"_qs, MessaggioListinoDoppio, w->codlisw},
    };
    for (const Caso &c : casi) {
        scrivi(w->codlisw, c.codice);
        scrivi(w->deslisw, c.descrizione);
        scrivi(w->percew, c.percentuale);
        scrivi(w->datvalw, c.data);
        test::attendi(c.messaggio);
        clic(w->Command4);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.messaggio.toStdString();
        EXPECT_EQ(righe(QStringLiteral("listini")), 1) << c.messaggio.toStdString();
        if (c.gialla) {
            EXPECT_EQ(gialle({w->codlisw, w->deslisw, w->percew, w->datvalw}), QStringList{c.gialla->objectName()});
        }
    }
    EXPECT_TRUE(eAperta(lis07a::nome));

    scrivi(w->codlisw, QStringLiteral("05"));
    scrivi(w->percew, QStringLiteral("7,5"));
    clic(w->Command4);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(lis07a::nome));
    EXPECT_TRUE(eAperta(lis06::nome));
    auto h = testata(QStringLiteral("05"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->real(QStringLiteral("perce")), 7.5);
    EXPECT_EQ(h->text(QStringLiteral("datval")), QStringLiteral("2026-03-01"));
    EXPECT_EQ(h->text(QStringLiteral("sel")), QStringLiteral("Si"));
}

TEST_F(EditorListini, TheGenerationPressedTwiceEditsItsHeaderAndSkipsThePresentRows)
{
    lis07a *w = nuovo();
    ASSERT_TRUE(w);
    // A refused check writes nothing and still ends the status line.
    scrivi(w->deslisw, QStringLiteral("NUOVO"));
    scrivi(w->datvalw, QStringLiteral("XX"));
    test::attendi(MessaggioDataErrata);
    clic(w->Command1);
    EXPECT_EQ(w->Label10->text(), MessaggioElaborazioneTerminata);
    EXPECT_EQ(righe(QStringLiteral("listini")), 1);

    scrivi(w->datvalw, QStringLiteral("01/03/2026"));
    scrivi(w->percew, QStringLiteral("25"));
    clic(w->Command1);
    EXPECT_TRUE(eAperta(lis07a::nome));
    EXPECT_EQ(w->Label10->text(), MessaggioElaborazioneTerminata);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->ProgressBar1->value(), 999);
    EXPECT_EQ(righeListino(QStringLiteral("02")), 2);
    EXPECT_EQ(db.count(QStringLiteral("listi01"), {{QStringLiteral("codart"), QStringLiteral("ART2")},
                                                  {QStringLiteral("przart"), 20}})
                  .valueOr(-1),
              1);
    EXPECT_TRUE(w->codlisw->isReadOnly());

    // Again with the same date, then saved: still one header, no row twice.
    scrivi(w->deslisw, QStringLiteral("NUOVO BIS"));
    clic(w->Command1);
    EXPECT_EQ(righeListino(QStringLiteral("02")), 2);
    clic(w->Command4);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(QStringLiteral("listini")), 2);
    auto h = testata(QStringLiteral("02"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text(QStringLiteral("dsclistino")), QStringLiteral("NUOVO BIS"));
    EXPECT_TRUE(eAperta(lis06::nome));
}

TEST_F(EditorListini, EnterWalksTheBoxesAndTheFocusedBoxIsYellow)
{
    lis07a *w = nuovo();
    ASSERT_TRUE(w);
    w->activateWindow();
    w->codlisw->setFocus();
    QApplication::processEvents();
    const QList<QWidget *> caselle{w->codlisw, w->deslisw, w->percew, w->datvalw, w->notew};
    for (int i = 0; i < caselle.size(); ++i) {
        QWidget *c = caselle.at(i);
        QTest::mouseClick(c == w->notew ? w->notew->viewport() : c, Qt::LeftButton);
        c->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(gialle(caselle), QStringList{c->objectName()});
        QTest::keyClick(c, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), i + 1 < caselle.size() ? caselle.at(i + 1) : w->Command4) << i;
    }
    EXPECT_TRUE(gialle(caselle).isEmpty());
}

} // namespace
