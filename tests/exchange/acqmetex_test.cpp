// The terminal import window driven as a user drives it: the opening with
// and without the order file, the tick boxes, the new-order run and the
// check run through their buttons, the refusals shown, and the order list
// shown at the end on the run's year.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "exchange/acqmetex.h"
#include "exchange/archivio_terminale.h"
#include "sales/orders/ven03.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString tq(const char *t) { return QString::fromUtf8(t); }

class FinestraTerminale : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2019;
        anno = QDate::currentDate().year();
        inserisci(tq("listini"), {{tq("codlis"), tq("L1")}});
        inserisci(tq("clienti"), {{tq("codcliente"), 12}, {tq("dsccliente"), tq("PANIFICIO")}, {tq("codlis"), tq("L1")},
                                  {tq("stato"), tq("A")}});
        inserisci(tq("articoli"), {{tq("codart"), tq("A1")}, {tq("desart"), tq("ARTICOLO UNO")}, {tq("imbart"), 6},
                                   {tq("Ivart"), 22}});
        inserisci(tq("codean"), {{tq("eanare"), tq("8001234567897")}, {tq("codare"), tq("A1")}});
        inserisci(tq("testa"), {{tq("codutente"), 1}, {tq("anno"), anno}, {tq("numero"), 40}, {tq("flagfa"), tq("L")}});
        inserisci(tq("testa"), {{tq("codutente"), 2}, {tq("anno"), anno}, {tq("numero"), 90}, {tq("flagfa"), tq("L")}});
    }

    void scriviFile(const QByteArray &contenuto)
    {
        ASSERT_TRUE(QDir().mkpath(test::home() + tq("/meteor")));
        QFile f(exchange::fileOrdiniTerminale());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }

    acqmetex *apriFinestra()
    {
        auto *w = apri<acqmetex>(acqmetex::nome);
        EXPECT_TRUE(w);
        return w;
    }

    int anno = 0;
};

TEST_F(FinestraTerminale, WithoutTheFileOnlyAnnullaIsLeft)
{
    for (bool cartella : {false, true}) {
        if (cartella) {
            ASSERT_TRUE(QDir().mkpath(test::home() + tq("/meteor")));
        }
        test::attendi(MsgFileTerminaleMancante);
        auto *w = apriFinestra();
        ASSERT_TRUE(w);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(test::ricevuti().last().testo.contains(tq("La cartella")), !cartella);
        for (QWidget *c : std::initializer_list<QWidget *>{w->Command1, w->Command2, w->numulw, w->numerow, w->Check1,
                                                         w->Check2})
            EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_TRUE(w->Annulla->isVisible());
        EXPECT_EQ(contesto().errore, 53);
        clic(w->Annulla);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(acqmetex::nome));
    }
}

TEST_F(FinestraTerminale, OpensOnTheCalendarYearAndTheFirstFreeNumberOfTheCompany)
{
    scriviFile(test::lineaTerminale("", 'B', "12", "8001234567897", "2"));
    auto *w = apriFinestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), tq("Trasferimento Dati da METEOR "));
    EXPECT_EQ(w->datorw->text(), QDate::currentDate().toString(tq("dd/MM/yyyy")));
    EXPECT_EQ(w->annow->text(), QString::number(anno));
    EXPECT_EQ(w->numerow->text(), tq("41"));
    EXPECT_EQ(w->numulw->text(), tq("40"));
    EXPECT_EQ(w->numeroInVigore(), 41);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isVisible());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    // Opening leaves the session's working year alone.
    EXPECT_EQ(contesto().anno_lavoro, 2019);
}

TEST_F(FinestraTerminale, TheTickBoxesSetTheNumberInForceAndTheButtons)
{
    scriviFile(test::lineaTerminale("", 'B', "12", "8001234567897", "2"));
    auto *w = apriFinestra();
    ASSERT_TRUE(w);
    // "Ultimo ordine" while "Primo Libero" is ticked: both end unticked.
    clic(w->Check1);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->numeroInVigore(), 40);
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_TRUE(w->Command2->isVisible());
    // "Primo Libero" again, on a typed number.
    scrivi(w->numerow, tq("77"));
    clic(w->Check2);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->numeroInVigore(), 77);
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_TRUE(w->Command1->isEnabled());
    // Unticked, "Crea nuovo Ordine" stays shown but cannot write lines into existing orders.
    clic(w->Check2);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_FALSE(w->Command1->isEnabled());
}

TEST_F(FinestraTerminale, TheNewOrderRunWritesTheOrdersAndShowsTheListOnItsYear)
{
    scriviFile(test::lineaTerminale("", 'B', "12", "8001234567897", "2") +
               test::lineaTerminale("", 'B', "12", "5555555555555", "1"));
    auto *w = apriFinestra();
    ASSERT_TRUE(w);
    // A typed number counts only once a tick box takes it.
    scrivi(w->numerow, tq("60"));
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(acqmetex::nome));
    EXPECT_TRUE(eAperta(ven03::nome));
    EXPECT_EQ(contesto().anno_lavoro, anno);
    auto ordine = db.first(tq("SELECT * FROM testa WHERE codutente = 1 AND numero = 41"));
    ASSERT_TRUE(ordine.ok() && ordine->has_value());
    EXPECT_EQ((**ordine).text(tq("dsccliente")), tq("PANIFICIO"));
    EXPECT_EQ((**ordine).text(tq("dataor")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(*db.count(tq("movimenti"), {{tq("bnumer"), 41}}), 2);

    // The same file again: refused with the date of its import, nothing written.
    registro().chiudiTutte();
    eliminaChiuse();
    w = apriFinestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numerow->text(), tq("42"));
    test::attendi(tq("già stato importato il ") + QDate::currentDate().toString(tq("dd/MM/yyyy")));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(acqmetex::nome));
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_EQ(*db.count(tq("testa")), 3);
}

TEST_F(FinestraTerminale, TheTwoBoxesAreCheckedBeforeAnything)
{
    scriviFile(test::lineaTerminale("", 'B', "99", "8001234567897", "2"));
    auto *w = apriFinestra();
    ASSERT_TRUE(w);
    const struct {
        const char *data, *numero, *messaggio;
        QPushButton *acqmetex::*pulsante;
    } casi[] = {
        {"31/02/2024", "41", " Attenzione !!     Devi Inserire la data dell' Ordine ", &acqmetex::Command1},
        {"", "41", " Attenzione !!     Devi Inserire la data dell' Ordine ", &acqmetex::Command2},
        {"01/07/2024", "0", " Attenzione !!     Devi Inserire il numero dell' Ordine ", &acqmetex::Command1},
        {"01/07/2024", "", " Attenzione !!     Devi Inserire il numero dell' Ordine ", &acqmetex::Command2},
        {"01/07/2024", "41", "Righe del file: riga 1 (cliente 99)", &acqmetex::Command1},
    };
    for (const auto &c : casi) {
        scrivi(w->datorw, tq(c.data));
        scrivi(w->numerow, tq(c.numero));
        test::attendi(tq(c.messaggio));
        clic(w->*c.pulsante);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.messaggio;
        EXPECT_EQ(*db.count(tq("testa")), 2);
        EXPECT_TRUE(eAperta(acqmetex::nome));
    }
    EXPECT_EQ(test::ricevuti().first().icona, Icona::Nessuna);
}

TEST_F(FinestraTerminale, LettersInAQuantityRefuseTheFileNamingTheLine)
{
    scriviFile(test::lineaTerminale("", 'B', "12", "8001234567897", "2") +
               test::lineaTerminale("", 'B', "12", "8001234567897", "  abc"));
    auto *w = apriFinestra();
    ASSERT_TRUE(w);
    test::attendi(tq("Riga 2: la quantità (posizioni 53-57) \"abc\" non è un numero"));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(acqmetex::nome));
    EXPECT_EQ(*db.count(tq("testa")), 2);
    EXPECT_EQ(*db.count(tq("movimenti")), 0);
}

TEST_F(FinestraTerminale, TheCheckRunReportsMissingOrdersAfterItsTransaction)
{
    inserisci(tq("movimenti"), {{tq("codute"), 1}, {tq("bannoc"), anno}, {tq("bnumer"), 40}, {tq("bns"), 1},
                                {tq("eanrig"), tq("8001234567897")}, {tq("articoli"), tq("A1")},
                                {tq("tipmov"), tq("AR")}, {tq("quantita"), 4}});
    scriviFile(test::lineaTerminale("40", 'B', "12", "8001234567897", "3") +
               test::lineaTerminale("77", 'B', "12", "8001234567897", "1") +
               test::lineaTerminale("40", 'B', "12", "5555555555555", "2"));
    auto *w = apriFinestra();
    ASSERT_TRUE(w);
    clic(w->Check1);
    test::attendi(tq(" Attenzione !! Ordine nr.  77  non esiste in archivio"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    EXPECT_FALSE(eAperta(acqmetex::nome));
    EXPECT_TRUE(eAperta(ven03::nome));
    auto righe = db.query(tq("SELECT bns, quaril FROM movimenti WHERE bnumer = 40 ORDER BY bns"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 2);
    EXPECT_EQ(righe->at(0).real(tq("quaril")), 3);
    EXPECT_EQ(righe->at(1).integer(tq("bns")), 2);
    EXPECT_EQ(righe->at(1).real(tq("quaril")), 2);
}

TEST_F(FinestraTerminale, TheMenuEntryNeedsACompany)
{
    scriviFile(test::lineaTerminale("", 'B', "12", "8001234567897", "2"));
    contesto().abilita_tutto = tq("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, tq("acqord"));
    ASSERT_TRUE(voce);
    ASSERT_TRUE(voce->isEnabled());
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    voce->trigger();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(acqmetex::nome));
    contesto().codice_societa = 1;
    voce->trigger();
    EXPECT_TRUE(eAperta(acqmetex::nome));
}

} // namespace
