// The purchase statistics windows driven as a user drives them: sta03
// refuses bad dates, a supplier code with letters and a range turned the
// wrong way, fills the period from a chosen year, runs and shows sta03w
// with its totals and dates (reloaded by a second run), and gets back the
// choices of its pickers; sta03w brings sta03 back when it closes; sta11
// refuses a bad date staying open, runs and gives way to sta04, whose
// totals cover the whole table while its searches narrow the grid, and
// whose row opens the item card; both prints read from the recording
// printer (the sheet on its side, the header, names cut, the pages).

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/elenco.h"
#include "core/stampanti.h"
#include "items/art03.h"
#include "statistics/contesto_statistiche.h"
#include "statistics/sta03.h"
#include "statistics/sta03w.h"
#include "statistics/sta04.h"
#include "statistics/sta11.h"
#include "statistics/stampe_statistiche.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMainWindow>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_statistiche {

QString sq(const char *t) { return QString::fromUtf8(t); }

class FinestreStatistiche : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        contesto().descrizione_societa = sq("ALFA SRL");
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sq("Ufficio")}, sq("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        inserisci(sq("fornitori"), {{sq("codfornitore"), 44}, {sq("dscfornitore"), sq("D'AMICO FORNITURE SRL")},
                                    {sq("indirizzo"), sq("VIA ROMA 1")}, {sq("cap"), sq("00100")},
                                    {sq("citta"), sq("ROMA")}, {sq("provincia"), sq("RM")}});
        for (auto [codice, descrizione, ean] : {std::tuple{"A1", "VITE", "8000000000011"},
                                                std::tuple{"B'2", "BULLONE", "8000000000028"}}) {
            inserisci(sq("articoli"), {{sq("codart"), sq(codice)}, {sq("desart"), sq(descrizione)}});
            inserisci(sq("codean"), {{sq("eanare"), sq(ean)}, {sq("codare"), sq(codice)}});
        }
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        sostituisciStampanti(nullptr);
        FinestreTabelle::TearDown();
    }

    void fattura(int numero, const char *datafa, qint64 fornitore, const char *nome, double totimp)
    {
        inserisci(sq("testaof"), {{sq("codutente"), 1}, {sq("anno"), 2026}, {sq("numero"), numero},
                                  {sq("datafa"), sq(datafa)}, {sq("dataor"), sq(datafa)}, {sq("codfor"), fornitore},
                                  {sq("dscfornitore"), sq(nome)}, {sq("totimp"), totimp}});
    }

    void riga(int numero, int bns, const char *articolo, double quantita, double costo, double totale,
              const char *descrizione = "VITE")
    {
        inserisci(sq("ordinif"), {{sq("codutente"), 1}, {sq("bannoc"), 2026}, {sq("bnumer"), numero},
                                  {sq("bns"), bns}, {sq("articoli"), sq(articolo)}, {sq("descrizione"), sq(descrizione)},
                                  {sq("quantita"), quantita}, {sq("costof"), costo}, {sq("totrig"), totale},
                                  {sq("iva"), sq("22")}, {sq("tipmov"), sq("AR")}});
    }

    static void scegliPrimo(QWidget *casella, const QString &nome)
    {
        casella->setFocus();
        QTest::keyClick(casella, Qt::Key_F3);
        auto *p = qobject_cast<FinestraElenco *>(registro().aperta(nome));
        ASSERT_TRUE(p) << nome.toStdString();
        ASSERT_GT(p->modello()->rowCount(), 0);
        p->griglia()->setFocus();
        p->griglia()->setCurrentIndex(p->modello()->index(0, 0));
        QTest::keyClick(p->griglia(), Qt::Key_Return);
        eliminaChiuse();
    }

    static QStringList colonna(FinestraElenco *w, const char *campo)
    {
        QStringList out;
        for (const data::Row &r : w->righeMostrate())
            out << r.text(sq(campo));
        return out;
    }

    const Registrazione &ultimaStampa() const { return *stampanti_->lavori().last(); }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FinestreStatistiche, Sta03RefusesBadInputKeepingTheFocusWhereItFails)
{
    sta03 *w = apri<sta03>(sta03::nome);
    ASSERT_TRUE(w);
    struct Caso {
        QLineEdit *casella;
        const char *testo;
        QString messaggio;
    };
    const Caso casi[] = {
        {w->data1w, "31/02/2026", MsgDataErrata},
        {w->data2w, "oggi", MsgDataErrata},
        {w->codforw, "4A", MsgCodiceFornitoreNumerico},
        {w->codar2w, "A", MsgIntervalloArticoli},
    };
    scrivi(w->codar1w, sq("B"));
    for (const Caso &c : casi) {
        for (QLineEdit *box : {w->data1w, w->data2w, w->codforw})
            box->clear();
        scrivi(c.casella, sq(c.testo));
        test::attendi(c.messaggio);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.testo;
        EXPECT_TRUE(eGiallo(c.casella)) << c.testo;
        EXPECT_FALSE(eAperta(sta03w::nome));
    }
    // A range with no line in it: the no-movements message, no result.
    scrivi(w->codar2w, sq("C"));
    test::attendi(MsgNessunMovimentoFornitori);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(sta03w::nome));
}

TEST_F(FinestreStatistiche, Sta03RunsAndShowsSta03wWithTotalsDatesAndAReloadOnTheNextRun)
{
    fattura(1, "2026-03-05", 44, "D'AMICO FORNITURE SRL", 100.5);
    fattura(2, "2026-03-20", 44, "D'AMICO FORNITURE SRL", 10);
    fattura(3, "2026-07-01", 45, "BETA SPA", 7.25);
    fattura(4, "2025-07-01", 45, "BETA SPA", 1000);
    sta03 *w = apri<sta03>(sta03::nome);
    ASSERT_TRUE(w);
    // A year chosen fills the whole year, four digits.
    w->DBCombo1->addItem(sq("2026"), 2026);
    scegli(w->DBCombo1, sq("2026"));
    EXPECT_EQ(w->data1w->text(), sq("01/01/2026"));
    EXPECT_EQ(w->data2w->text(), sq("31/12/2026"));
    clic(w->Command1);
    auto *r = aperta<sta03w>(sta03w::nome);
    ASSERT_TRUE(r);
    EXPECT_TRUE(eAperta(sta03::nome));
    EXPECT_EQ(colonna(r, "desfor"), QStringList({sq("BETA SPA"), sq("D'AMICO FORNITURE SRL")}));
    EXPECT_EQ(r->mew[2]->text(), sq("110,50"));
    EXPECT_EQ(r->mew[6]->text(), sq("7,25"));
    EXPECT_EQ(r->mew[0]->text(), sq("0,00"));
    // Each month's total under its month's name.
    const QStringList mesi = {sq("Gennaio"), sq("Febbraio"), sq("Marzo"),     sq("Aprile"),  sq("Maggio"),   sq("Giugno"),
                              sq("Luglio"),  sq("Agosto"),   sq("Settembre"), sq("Ottobre"), sq("Novembre"), sq("Dicembre")};
    QStringList didascalie;
    for (const QLabel *l : r->Frame3->findChildren<QLabel *>())
        didascalie << l->text();
    EXPECT_EQ(didascalie, mesi);
    auto *griglia = qobject_cast<QGridLayout *>(r->Frame3->layout());
    ASSERT_TRUE(griglia);
    for (int m = 0; m < 12; ++m) {
        int riga = 0, colonna = 0, righe = 0, colonne = 0;
        griglia->getItemPosition(griglia->indexOf(r->mew[m]), &riga, &colonna, &righe, &colonne);
        QLayoutItem *sopra = riga > 0 ? griglia->itemAtPosition(riga - 1, colonna) : nullptr;
        auto *nome = sopra ? qobject_cast<QLabel *>(sopra->widget()) : nullptr;
        ASSERT_TRUE(nome) << m;
        EXPECT_EQ(nome->text(), mesi[m]);
    }
    EXPECT_EQ(r->data1w->text(), sq("01/01/2026"));
    EXPECT_EQ(r->data2w->text(), sq("31/12/2026"));
    EXPECT_EQ(r->desutew->text(), sq("ALFA SRL"));

    // Another run with only a first day: the open result shows it.
    scrivi(w->data1w, sq("01/07/2025"));
    w->data2w->clear();
    scrivi(w->codforw, sq("45"));
    clic(w->Command1);
    eliminaChiuse();
    r = aperta<sta03w>(sta03w::nome);
    ASSERT_TRUE(r);
    EXPECT_EQ(colonna(r, "desfor"), QStringList({sq("BETA SPA")}));
    EXPECT_EQ(r->mew[6]->text(), sq("1.007,25"));
    EXPECT_EQ(r->data1w->text(), sq("01/07/2025"));
    EXPECT_EQ(r->data2w->text(), QString());

    // Closing the result brings the selection back, opened anew if closed.
    registro().chiudi(sta03::nome);
    eliminaChiuse();
    r->close();
    eliminaChiuse();
    EXPECT_TRUE(eAperta(sta03::nome));
    EXPECT_EQ(aperta<sta03>(sta03::nome)->codforw->text(), QString());
}

TEST_F(FinestreStatistiche, ThePickersHandTheirChoiceBackIntoBothSelections)
{
    sta03 *w = apri<sta03>(sta03::nome);
    ASSERT_TRUE(w);
    scrivi(w->codforw, sq("4"));
    scegliPrimo(w->codforw, sq("for04"));
    EXPECT_EQ(w->codforw->text(), sq("44"));
    EXPECT_EQ(w->desforw->text(), sq("D'AMICO FORNITURE SRL"));
    EXPECT_EQ(w->indirw->text(), sq("VIA ROMA 1"));
    EXPECT_EQ(w->cittaw->text(), sq("ROMA"));
    EXPECT_EQ(w->prw->text(), sq("RM"));
    scegliPrimo(w->codar1w, sq("Art14"));
    EXPECT_EQ(w->codar1w->text(), sq("A1"));
    EXPECT_EQ(w->desar1w->text(), sq("VITE"));
    scrivi(w->codar2w, sq("B"));
    scegliPrimo(w->codar2w, sq("Art14b"));
    EXPECT_EQ(w->codar2w->text(), sq("B'2"));
    EXPECT_EQ(w->desar2w->text(), sq("BULLONE"));

    w->codar1w->clear();
    w->desar1w->clear();
    sta11 *a = apri<sta11>(sta11::nome);
    ASSERT_TRUE(a);
    scegliPrimo(a->codar1w, sq("Art14"));
    EXPECT_EQ(a->codar1w->text(), sq("A1"));
    EXPECT_EQ(a->desar1w->text(), sq("VITE"));
    scrivi(a->codar2w, sq("B"));
    scegliPrimo(a->codar2w, sq("Art14b"));
    EXPECT_EQ(a->codar2w->text(), sq("B'2"));
    // The choices went to the window that opened the picker only.
    EXPECT_EQ(w->codar1w->text(), QString());
    EXPECT_EQ(w->desar1w->text(), QString());
}

TEST_F(FinestreStatistiche, TheFocusColoursOfTheSelections)
{
    sta03 *w = apri<sta03>(sta03::nome);
    ASSERT_TRUE(w);
    for (QLineEdit *box : {w->codforw, w->data1w}) {
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(box, &entra);
    }
    EXPECT_EQ(w->data1w->palette().color(QPalette::Base), verdeChiaro());
    EXPECT_NE(w->codforw->palette().color(QPalette::Base), verdeChiaro());
    sta11 *a = apri<sta11>(sta11::nome);
    ASSERT_TRUE(a);
    for (QLineEdit *box : {a->data2w, a->data1w}) {
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(box, &entra);
    }
    EXPECT_EQ(a->data1w->palette().color(QPalette::Base), verdeChiaro());
    EXPECT_EQ(a->data2w->palette().color(QPalette::Base), grigioChiaro());
}

TEST_F(FinestreStatistiche, Sta11RunsIntoSta04WhoseTotalsCoverTheTableAndSearchesNarrowTheGrid)
{
    fattura(1, "2026-03-05", 44, "ALFA", 0);
    riga(1, 1, "A1", 10, 1.2, 12.6, "VITE");
    riga(1, 2, "B'2", 5, 2, 12, "BULLONE");
    riga(1, 3, "C3", 1, 1, 0.5, "DADO");
    sta11 *w = apri<sta11>(sta11::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data1w->text(), sq("01/01/2001"));
    EXPECT_TRUE(w->Label6->isHidden());
    // A refused date keeps the window open with the focus in the box.
    scrivi(w->data2w, sq("32/13/2026"));
    test::attendi(MsgDataErrata);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(sta11::nome));
    EXPECT_FALSE(eAperta(sta04::nome));

    scrivi(w->data2w, sq("31/12/2026"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sta11::nome));
    auto *r = aperta<sta04>(sta04::nome);
    ASSERT_TRUE(r);
    EXPECT_EQ(colonna(r, "codart"), QStringList({sq("B'2"), sq("C3"), sq("A1")}));
    EXPECT_EQ(r->totcow->text(), sq("16"));
    EXPECT_EQ(r->totscw->text(), sq("23,00"));
    EXPECT_EQ(r->Txttot->text(), sq("25,10"));
    // (25.10 - 23.00) / 25.10 = 8.366...%.
    EXPECT_EQ(r->ricmed->text(), sq("8,37"));
    EXPECT_EQ(r->Label1->text(), sq("Acquisti dal 01/01/2001 Al 31/12/2026"));
    EXPECT_EQ(r->deslisw->text(), sq("     TOTALI PER ARTICOLO "));

    scrivi(r->ricw, sq("D"));
    EXPECT_EQ(colonna(r, "codart"), QStringList({sq("C3"), sq("A1")}));
    EXPECT_TRUE(eGiallo(r->ricw));
    scrivi(r->ricw, sq("Z"));
    EXPECT_TRUE(colonna(r, "codart").isEmpty());
    EXPECT_EQ(r->totcow->text(), sq("16"));
    r->ricw->clear();
    scrivi(r->codw, sq("B"));
    EXPECT_EQ(colonna(r, "codart"), QStringList({sq("B'2"), sq("C3")}));

    // A row confirmed opens the item card on its code.
    r->griglia()->setFocus();
    r->griglia()->setCurrentIndex(r->modello()->index(0, 0));
    QTest::keyClick(r->griglia(), Qt::Key_Return);
    auto *scheda = aperta<art03>(sq("art03"));
    ASSERT_TRUE(scheda);
    EXPECT_EQ(contesto().codice_articolo, sq("B'2"));
}

TEST_F(FinestreStatistiche, Sta11WithNoInvoiceSaysSoAndShowsAnEmptySta04)
{
    sta11 *w = apri<sta11>(sta11::nome);
    ASSERT_TRUE(w);
    test::attendi(MsgNessunMovimentoArticoli);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    auto *r = aperta<sta04>(sta04::nome);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->righeMostrate().isEmpty());
    EXPECT_EQ(r->totcow->text(), sq("0"));
    EXPECT_EQ(r->ricmed->text(), sq("0,00"));
    // Its print: the header and the totals.
    test::attendi(DomandaStampaArticoli, Risposta::Si);
    clic(r->Command4);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &s = ultimaStampa();
    EXPECT_EQ(s.pagine, 1);
    EXPECT_TRUE(s.cerca(sq("TOTALI PER ARTICOLO ")));
    EXPECT_TRUE(s.cerca(sq(" Totali ")));
    // Declined, nothing prints.
    test::attendi(DomandaStampaArticoli, Risposta::No);
    clic(r->Command4);
    EXPECT_EQ(stampanti_->lavori().size(), 1);
}

TEST_F(FinestreStatistiche, TheSupplierPrintLiesOnItsSideCutsNamesAndBreaksPages)
{
    // Enough suppliers for a second page.
    for (int i = 1; i <= 40; ++i)
        fattura(i, "2026-02-01", 100 + i, QStringLiteral("FORNITORE CON UN NOME MOLTO LUNGO %1").arg(i, 2, 10,
                                                                                           QLatin1Char('0'))
                                               .toUtf8()
                                               .constData(),
                i);
    sta03 *w = apri<sta03>(sta03::nome);
    ASSERT_TRUE(w);
    clic(w->Command1);
    auto *r = aperta<sta03w>(sta03w::nome);
    ASSERT_TRUE(r);
    clic(r->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &s = ultimaStampa();
    EXPECT_EQ(s.lavoro.orientamento, Orientamento::Orizzontale);
    EXPECT_TRUE(s.finita);
    auto titolo = s.cerca(sq("FATTURATO  FORNITORI"));
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->carattere.nome, CourierNew);
    EXPECT_TRUE(titolo->carattere.grassetto);
    EXPECT_GT(titolo->x, 50);
    EXPECT_TRUE(s.cerca(sq("Ragione sociale")));
    EXPECT_TRUE(s.cerca(sq(" Totale ")));
    // Names cut to 23 characters, bold.
    auto nome = s.cerca(sq("FORNITORE CON UN NOME M"));
    ASSERT_TRUE(nome);
    EXPECT_TRUE(nome->carattere.grassetto);
    // Every page starts with the header; no row lies below the limit, and
    // every row is printed once.
    ASSERT_GE(s.pagine, 2);
    int nomi = 0;
    for (int p = 1; p <= s.pagine; ++p) {
        const QList<TestoStampato> testi = s.testiPagina(p);
        EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                [](const TestoStampato &t) { return t.testo == sq("FATTURATO  FORNITORI"); }))
            << p;
        for (const TestoStampato &t : testi)
            if (t.testo.startsWith(sq("FORNITORE CON"))) {
                ++nomi;
                EXPECT_LT(t.y, AltezzaFornitori) << p;
            }
    }
    EXPECT_EQ(nomi, 40);
}

TEST_F(FinestreStatistiche, TheItemPrintHoldsFiftyRowsAPageThenTheTotals)
{
    // 50 rows: the totals go under the header of a second page.
    fattura(1, "2026-03-05", 44, "ALFA", 0);
    for (int i = 1; i <= 51; ++i)
        riga(1, i, QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), 1, 1, 1);
    for (int quante : {51, 50}) {
        if (quante == 50) {
            ASSERT_TRUE(db.exec(sq("DELETE FROM ordinif WHERE bns = 51")).ok());
        }
        sta11 *w = apri<sta11>(sta11::nome);
        ASSERT_TRUE(w);
        clic(w->Command2);
        eliminaChiuse();
        auto *r = aperta<sta04>(sta04::nome);
        ASSERT_TRUE(r);
        test::attendi(DomandaStampaArticoli, Risposta::Si);
        clic(r->Command4);
        const Registrazione &s = ultimaStampa();
        EXPECT_EQ(s.pagine, 2) << quante;
        const auto righePagina = [&s](int p) {
            int n = 0;
            for (const TestoStampato &t : s.testiPagina(p))
                n += t.testo.startsWith(sq("A")) && t.testo.size() == 3 ? 1 : 0;
            return n;
        };
        EXPECT_EQ(righePagina(1), 50) << quante;
        EXPECT_EQ(righePagina(2), quante - 50) << quante;
        const auto totali = s.cerca(sq(" Totali "));
        ASSERT_TRUE(totali);
        EXPECT_EQ(totali->pagina, 2);
        EXPECT_TRUE(s.cerca(sq("Prz.Med.")));
        EXPECT_TRUE(s.cerca(sq(QString::number(quante).toUtf8().constData())));
        registro().chiudi(sta04::nome);
        eliminaChiuse();
    }
}

TEST_F(FinestreStatistiche, TheMenuEntryNeedsACompany)
{
    contesto().abilita_tutto = sq("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, sq("stafor"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), sq("&Statistiche Fornitori"));
    ASSERT_TRUE(voce->isEnabled());
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    voce->trigger();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(sta03::nome));
    contesto().codice_societa = 1;
    voce->trigger();
    auto *w = aperta<sta03>(sta03::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sq("Statistiche Fornitori"));
}

} // namespace prova_statistiche
