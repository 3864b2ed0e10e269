// The search windows and their result grids driven as a user drives them:
// the defaults, the Enter chain and the light-green focus, the customer and
// item pickers handing back into the window that opened them only, the
// refusals that run nothing, the grids with their columns, totals and
// duplicate pass, every opening with its key, warning and return, and a
// new run showing its grid loaded afresh.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/tasti.h"
#include "documents/selezione.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/invoicing/contesto_fatture.h"
#include "searches/FIL01.h"
#include "searches/FIL04.h"
#include "searches/bol06.h"
#include "searches/bol06a.h"
#include "searches/bol09.h"
#include "searches/bol09a.h"
#include "searches/ricerche.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString r(const char *t) { return QString::fromUtf8(t); }

using EditorBolle = FinestraRicevente<sales::delivery::AperturaBolla>;
using EditorFatture = FinestraRicevente<sales::invoicing::AperturaDocumento>;
using EditorBolleFornitori = FinestraRicevente<documents::ChiaveDocumento>;
using EditorControfatture = FinestraRicevente<purchases::invoices::AperturaFatturaFornitore>;

class FinestreRicerche : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = r("DITTA DI PROVA");
        contesto().commesso_attivo = 3;
        contesto().anno_lavoro = 2024;
        registro().registra(r("bol04"), [] { return new EditorBolle; });
        registro().registra(r("fat02"), [] { return new EditorFatture; });
        registro().registra(r("ord02b"), [] { return new EditorBolleFornitori; });
        registro().registra(r("ord11"), [] { return new EditorControfatture; });
        EditorBolle::ricevuta.reset();
        EditorFatture::ricevuta.reset();
        EditorBolleFornitori::ricevuta.reset();
        EditorControfatture::ricevuta.reset();
        inserisci(r("clienti"), {{r("codcliente"), 7}, {r("dsccliente"), r("BAR DELL'ANGOLO")},
                                 {r("indirizzo"), r("VIA ROMA 1")}, {r("cap"), r("00100")}, {r("citta"), r("ROMA")},
                                 {r("provincia"), r("RM")}});
        inserisci(r("agenti"), {{r("codage"), 2}, {r("dscagente"), r("MARIO")}});
        inserisci(r("agenti"), {{r("codage"), 3}, {r("dscagente"), r("LUIGI")}});
        inserisci(r("articoli"), {{r("codart"), r("ART01")}, {r("desart"), r("VITE")}});
        inserisci(r("codean"), {{r("eanare"), r("8000000000011")}, {r("codare"), r("ART01")}});
    }

    void testata(const char *tabella, int numero, const char *data, const char *tipo, int agente = 2, double totale = 0)
    {
        data::Values v = {{r("codutente"), 1},        {r("anno"), 2026},        {r("numero"), numero},
                          {r("dataor"), r(data)},     {r("cliente"), 7},        {r("dsccliente"), r("BAR DELL'ANGOLO")},
                          {r("tipodoc"), r(tipo)},    {r("agente"), agente}};
        if (r(tabella) == r("fatte"))
            v.append({r("totale"), totale});
        inserisci(r(tabella), v);
    }
    void riga(const char *tabella, int numero, const char *articolo, double quantita)
    {
        inserisci(r(tabella), {{r("codute"), 1}, {r("bannoc"), 2026}, {r("bnumer"), numero}, {r("bns"), 1},
                               {r("tipmov"), r("AR")}, {r("articoli"), r(articolo)}, {r("quantita"), quantita},
                               {r("totrig"), quantita * 10}});
    }
    void vendite()
    {
        testata("bolte", 1, "2026-01-10", "DDTVEN");
        testata("bolte", 2, "2026-03-05", "DDTVEN", 3);
        testata("fatte", 1, "2026-02-01", "FATTDIFF", 2, 100.5);
        testata("fatte", 2, "2026-03-12", "NCREDCLI", 2, -20);
        riga("bolmo", 1, "ART01", 2);
        riga("fatmo", 1, "ART01", 2.5);
        riga("fatmo", 2, "ART01", 1);
    }
    void acquisti()
    {
        inserisci(r("testao"), {{r("codutente"), 1}, {r("anno"), 2026}, {r("numero"), 4}, {r("dataor"), r("2026-03-01")},
                                {r("codfor"), 20}, {r("dscfornitore"), r("VERDI")}, {r("tipodoc"), r("DDTACQ")},
                                {r("numbol"), r("12")}, {r("datbol"), r("2026-03-31")}, {r("fl1ts"), r("E")},
                                {r("dataco"), r("2026-03-02")}});
        inserisci(r("testaof"), {{r("codutente"), 1}, {r("anno"), 2026}, {r("numero"), 6}, {r("dataor"), r("2026-03-31")},
                                 {r("codfor"), 20}, {r("dscfornitore"), r("VERDI")}, {r("tipodoc"), r("FATTACQDIFF")},
                                 {r("totale"), 61}, {r("numfa"), 9}, {r("datafa"), r("2026-03-31")}});
        for (const char *tabella : {"ordini", "ordinif"})
            inserisci(r(tabella), {{r("codutente"), 1}, {r("bannoc"), 2026}, {r("bnumer"), r(tabella) == r("ordini") ? 4 : 6},
                                   {r("bns"), 1}, {r("articoli"), r("ART01")}, {r("quantita"), 5}, {r("totrig"), 50}});
    }

    template <class T>
    static T *mostrata(const QString &nome)
    {
        auto *w = apri<T>(nome);
        if (w) {
            w->show();
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
    static QStringList intestazioni(const QTableView *g)
    {
        QStringList t;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                t << g->model()->headerData(c, Qt::Horizontal).toString();
        return t;
    }
    static QStringList colonna(const QTableView *g, int c)
    {
        QStringList t;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            t << g->model()->index(i, c).data().toString();
        return t;
    }
    static void doppioClic(QTableView *g, int riga)
    {
        const QPoint punto = g->visualRect(g->model()->index(riga, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, punto);
    }
};

TEST_F(FinestreRicerche, TheSalesSearchOpensWithItsDefaultsAndWalksItsEnterChain)
{
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), r("Ricerche "));
    EXPECT_EQ(w->data1w->text(), r("01/01/") + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(w->numdaw->text(), r("0"));
    EXPECT_EQ(w->numaaw->text(), r("0"));
    EXPECT_TRUE(w->data2w->text().isEmpty());
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);
    EXPECT_EQ(w->DBCombo2->currentIndex(), -1);
    // The sales types and the delivery note, by description.
    EXPECT_EQ(elenco(w->DBCombo1), (QStringList{r("DDT DI VENDITA"), r("FATTURA DIFFERITA"), r("FATTURA IMMEDIATA"),
                                                r("NOTA DI CREDITO CLIENTE")}));
    EXPECT_EQ(w->Command2->toolTip(), r("Uscita programma"));
    EXPECT_EQ(w->ProgressBar1->maximum(), searches::MassimoAvanzamento);
    EXPECT_EQ(QApplication::focusWidget(), w->numdaw);
    EXPECT_EQ(w->numdaw->palette().color(QPalette::Base), verdeChiaro());

    QTest::keyClick(w->numdaw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->numaaw);
    EXPECT_EQ(w->numaaw->palette().color(QPalette::Base), verdeChiaro());
    EXPECT_NE(w->numdaw->palette().color(QPalette::Base), verdeChiaro());
    QTest::keyClick(w->numaaw, Qt::Key_Return);
    QTest::keyClick(w->data1w, Qt::Key_Return);
    QTest::keyClick(w->data2w, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->codcliw);
    // An empty code keeps the focus.
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->codcliw);
    QTest::keyClicks(w->codcliw, r("7"));
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(w->descliw->text(), r("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->indirw->text(), r("VIA ROMA 1"));
    EXPECT_EQ(w->capw->text(), r("00100"));
    EXPECT_EQ(w->cittaw->text(), r("ROMA"));
    EXPECT_EQ(w->prw->text(), r("RM"));
    EXPECT_EQ(QApplication::focusWidget(), w->codar1w);
    // A code of no customer leaves the boxes as they were.
    scrivi(w->codcliw, r("999"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(w->descliw->text(), r("BAR DELL'ANGOLO"));
    QTest::keyClicks(w->codar1w, r("ART01"));
    QTest::keyClick(w->codar1w, Qt::Key_Return);
    EXPECT_EQ(w->codar2w->text(), r("ART01"));
    EXPECT_EQ(QApplication::focusWidget(), w->codar2w);
    QTest::keyClick(w->codar2w, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    // Enter in the first code with the last one filled only moves on.
    scrivi(w->codar2w, r("ART05"));
    w->codar1w->setFocus();
    QTest::keyClick(w->codar1w, Qt::Key_Return);
    EXPECT_EQ(w->codar2w->text(), r("ART05"));

    scegli(w->DBCombo2, r("LUIGI"));
    EXPECT_EQ(w->codagew->text(), r("3"));
    scegli(w->DBCombo1, r("FATTURA DIFFERITA"));
    EXPECT_EQ(w->DBCombo1->palette().color(QPalette::Base), verdeChiaro());
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(FinestreRicerche, ThePickersHandTheirChoiceIntoTheWindowThatOpenedThemOnly)
{
    FIL04 *altra = mostrata<FIL04>(FIL04::nome);
    ASSERT_TRUE(altra);
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    w->activateWindow();
    scrivi(w->codcliw, r("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(r("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->descliw->text(), r("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->prw->text(), r("RM"));

    for (QLineEdit *FIL01::*casella : {&FIL01::codar1w, &FIL01::codar2w}) {
        (w->*casella)->setFocus();
        QTest::keyClick(w->*casella, Qt::Key_F3);
        auto *articoli = qobject_cast<FinestraElenco *>(
            registro().aperta(casella == &FIL01::codar1w ? r("Art14") : r("Art14b")));
        ASSERT_TRUE(articoli);
        articoli->griglia()->setCurrentIndex(articoli->griglia()->model()->index(0, 0));
        QTest::keyClick(articoli->griglia(), Qt::Key_Return);
        eliminaChiuse();
    }
    EXPECT_EQ(w->codar1w->text().trimmed(), r("ART01"));
    EXPECT_EQ(w->desar1w->text(), r("VITE"));
    EXPECT_EQ(w->codar2w->text().trimmed(), r("ART01"));
    EXPECT_EQ(w->desar2w->text(), r("VITE"));
    for (QLineEdit *e : {altra->codforw, altra->desforw, altra->codar1w, altra->desar1w, altra->codar2w})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

// A double click in the customer picker takes the customer, as Enter
// does; while a picker of the window is open "Elabora" waits for it.
TEST_F(FinestreRicerche, ADoubleClickInTheCustomerPickerTakesItAndTheRunWaitsForThePicker)
{
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, r("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(r("cli04")));
    ASSERT_TRUE(picker);
    EXPECT_FALSE(w->Command1->isEnabled());
    doppioClic(picker->griglia(), 0);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(r("cli04")));
    EXPECT_EQ(w->codcliw->text(), r("7"));
    EXPECT_EQ(w->descliw->text(), r("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->prw->text(), r("RM"));
    EXPECT_TRUE(w->Command1->isEnabled());

    // Left with Esc, from the name box or an item box: the run is free again.
    for (QLineEdit *casella : {w->descliw, w->codar1w}) {
        SCOPED_TRACE(casella->objectName().toStdString());
        casella->setFocus();
        QTest::keyClick(casella, Qt::Key_F3);
        auto *aperto = qobject_cast<FinestraElenco *>(
            registro().aperta(casella == w->descliw ? r("cli04") : r("Art14")));
        ASSERT_TRUE(aperto);
        EXPECT_FALSE(w->Command1->isEnabled());
        QTest::keyClick(aperto->griglia(), Qt::Key_Escape);
        eliminaChiuse();
        EXPECT_TRUE(w->Command1->isEnabled());
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(FinestreRicerche, BadInputIsRefusedOnItsBoxAndRunsNothing)
{
    vendite();
    inserisci(r("stati01"), {{r("codcom"), 3}, {r("tipodoc"), r("VECCHIA")}});
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    struct Caso {
        QLineEdit *casella;
        const char *testo;
        QString messaggio;
    };
    const QList<Caso> casi = {{w->data1w, "31/02/2026", documents::MsgDataSelezioneErrata},
                              {w->data2w, "domani", documents::MsgDataSelezioneErrata},
                              {w->codcliw, "7A", documents::MsgCodiceClienteErrato}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        const QString prima = c.casella->text();
        scrivi(c.casella, r(c.testo));
        test::attendi(c.messaggio);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), c.casella);
        EXPECT_EQ(righe(r("stati01")), 1);
        EXPECT_FALSE(eAperta(bol09::nome));
        scrivi(c.casella, prima);
    }
    // Numbers that are not numbers are no bound.
    scrivi(w->numdaw, r("abc"));
    scrivi(w->numaaw, r(""));
    scrivi(w->data1w, r(""));
    clic(w->Command1);
    auto *g = aperta<bol09>(bol09::nome);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->flex1->model()->rowCount(), 4);
}

TEST_F(FinestreRicerche, ADocumentSearchShowsItsGridWithTheTotalAndANewRunLoadsItAfresh)
{
    vendite();
    inserisci(r("stati01"), {{r("codcom"), 5}, {r("tipodoc"), r("DDTVEN")}, {r("numero"), 77}, {r("anno"), 2026}});
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    clic(w->Command1);
    auto *g = aperta<bol09>(bol09::nome);
    ASSERT_TRUE(g);
    g->show();
    EXPECT_EQ(g->windowTitle(), r("Selezione Dati Movimenti "));
    EXPECT_EQ(g->desutew->text(), r("DITTA DI PROVA"));
    // The company's name in the window's own font and colour.
    EXPECT_EQ(g->desutew->font(), g->font());
    EXPECT_FALSE(QFontInfo(g->desutew->font()).fixedPitch());
    EXPECT_EQ(g->desutew->palette().color(QPalette::Text), g->palette().color(QPalette::Text));
    EXPECT_EQ(g->Label14->text(), r("Società"));
    EXPECT_EQ(g->Label2->text(), r("Totali Importo"));
    EXPECT_EQ(intestazioni(g->flex1), (QStringList{r("Numero"), r("Data"), r("Tipodoc"), r("Cliente"), r("Descrizione"),
                                                   r("Sede"), r("Totale"), r("Anno"), r("Riga")}));
    // By date: the other operator's row never shows.
    EXPECT_EQ(colonna(g->flex1, 1), (QStringList{r("10/01/2026"), r("01/02/2026"), r("05/03/2026"), r("12/03/2026")}));
    EXPECT_EQ(g->Imporw->text(), r("80,50"));

    // The agent and the type the combos show filter a new run, shown afresh.
    scegli(w->DBCombo2, r("LUIGI"));
    clic(w->Command1);
    g = aperta<bol09>(bol09::nome);
    ASSERT_TRUE(g);
    EXPECT_EQ(colonna(g->flex1, 0), QStringList{r("2")});
    EXPECT_EQ(g->Imporw->text(), r("0,00"));
    EXPECT_TRUE(eAperta(FIL01::nome));

    // Closing the grid brings the search back, with its filters.
    g->Command2->click();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(bol09::nome));
    ASSERT_TRUE(eAperta(FIL01::nome));
    EXPECT_EQ(w->codagew->text(), r("3"));
    // A grid whose search window was closed opens it afresh.
    clic(w->Command1);
    w->close();
    eliminaChiuse();
    aperta<bol09>(bol09::nome)->close();
    eliminaChiuse();
    auto *nuova = aperta<FIL01>(FIL01::nome);
    ASSERT_TRUE(nuova);
    EXPECT_TRUE(nuova->codagew->text().isEmpty());
}

TEST_F(FinestreRicerche, TheSalesGridsOpenEachRowsOwnDocumentWithoutTouchingTheSession)
{
    vendite();
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    clic(w->Command1);
    auto *g = aperta<bol09>(bol09::nome);
    ASSERT_TRUE(g);
    g->show();
    doppioClic(g->flex1, 0);
    ASSERT_TRUE(EditorBolle::ricevuta);
    EXPECT_EQ(EditorBolle::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 1}));
    EXPECT_TRUE(eAperta(bol09::nome));
    g->flex1->setCurrentIndex(g->flex1->model()->index(1, 1));
    QTest::keyClick(g->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorFatture::ricevuta);
    EXPECT_EQ(EditorFatture::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 1}));
    EXPECT_EQ(EditorFatture::ricevuta->tipo, r("FATTDIFF"));
    // A credit note opens nothing and says nothing.
    EditorFatture::ricevuta.reset();
    g->flex1->setCurrentIndex(g->flex1->model()->index(3, 1));
    QTest::keyClick(g->flex1, Qt::Key_Return);
    EXPECT_FALSE(EditorFatture::ricevuta);
    EXPECT_EQ(contesto().anno_lavoro, 2024);
    EXPECT_TRUE(test::ricevuti().isEmpty());

    // A row without number: the grid's warning.
    registro().chiudiTutte();
    eliminaChiuse();
    inserisci(r("stati01"), {{r("codcom"), 3}, {r("tipodoc"), r("DDTVEN")}, {r("anno"), 2026}});
    auto *vuota = mostrata<bol09>(bol09::nome);
    ASSERT_TRUE(vuota);
    test::attendi(r("Attenzione!    Devi prima selezionere un Ordine"));
    doppioClic(vuota->flex1, 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestreRicerche, TheSalesLineGridTotalsTheTypesThatMoveStock)
{
    vendite();
    FIL01 *w = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(w);
    scrivi(w->codar1w, r("ART01"));
    clic(w->Command1);
    auto *g = aperta<bol06>(bol06::nome);
    ASSERT_TRUE(g);
    g->show();
    EXPECT_EQ(g->windowTitle(), r("Selezione Dati Movimenti"));
    EXPECT_EQ(g->Label1->text(), r("Totali Quantità Vendite"));
    EXPECT_EQ(intestazioni(g->flex1),
              (QStringList{r("Numero"), r("Data"), r("Tipodoc"), r("Cliente"), r("Codice"), r("Descrizione"), r("Qua"),
                           r("Prezzo"), r("Totale"), r("Iva"), r("UM"), r("Anno"), r("Riga")}));
    EXPECT_EQ(colonna(g->flex1, 2), (QStringList{r("DDTVEN"), r("FATTDIFF"), r("NCREDCLI")}));
    // The delivery note (2) and the credit note (1) move stock; the deferred
    // invoice does not.
    EXPECT_EQ(g->quanw->text(), r("3,00"));
    doppioClic(g->flex1, 1);
    ASSERT_TRUE(EditorFatture::ricevuta);
    EXPECT_EQ(EditorFatture::ricevuta->tipo, r("FATTDIFF"));

    // No line for the item: the message, no grid.
    g->close();
    eliminaChiuse();
    scrivi(w->codar1w, r("ART99"));
    scrivi(w->codar2w, r("ART99"));
    test::attendi(searches::MsgNessunMovimento);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(bol06::nome));
    EXPECT_EQ(righe(r("stati01")), 0);
}

TEST_F(FinestreRicerche, ThePurchaseGridsTakeADuplicateOnceAndOpenEachRowsDocument)
{
    acquisti();
    FIL04 *w = mostrata<FIL04>(FIL04::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), r("Ricerche acquisti"));
    EXPECT_EQ(elenco(w->DBCombo1), (QStringList{r("DDT DI ACQUISTO"), r("FATTURA DI ACQUISTO"),
                                                r("FATTURA DI ACQUISTO DIFFERITA"), r("ORDINE A FORNITORE")}));
    scrivi(w->data1w, r("01/01/2026"));
    scrivi(w->codar1w, r("ART01"));
    clic(w->Command1);
    auto *g = aperta<bol06a>(bol06a::nome);
    ASSERT_TRUE(g);
    g->show();
    EXPECT_EQ(g->Label1->text(), r("Totali Quantità Evase"));
    EXPECT_EQ(intestazioni(g->flex1),
              (QStringList{r("Numfa"), r("Datafa"), r("Tipodoc"), r("Fornitore"), r("Codice"), r("Descrizione"),
                           r("Qua"), r("Costo"), r("Totale"), r("Iva"), r("UM"), r("Anno"), r("Riga"), r("Numero"),
                           r("Data")}));
    // The note's line and the deferred invoice's, same quantity and date: one.
    EXPECT_EQ(g->flex1->model()->rowCount(), 1);
    EXPECT_EQ(g->quanw->text(), r("5"));
    EXPECT_EQ(righe(r("stati01")), 1);
    EXPECT_EQ(colonna(g->flex1, 0), QStringList{r("12")});
    // A letter opens the row: the supplier delivery note by its own key.
    g->flex1->setCurrentIndex(g->flex1->model()->index(0, 1));
    QTest::keyClick(g->flex1, Qt::Key_A);
    ASSERT_TRUE(EditorBolleFornitori::ricevuta);
    EXPECT_EQ(*EditorBolleFornitori::ricevuta, (documents::ChiaveDocumento{1, 2026, 4}));
    EXPECT_EQ(contesto().anno_lavoro, 2024);

    // The document grid opens a supplier invoice by its own key.
    g->close();
    eliminaChiuse();
    EXPECT_TRUE(eAperta(FIL04::nome));
    scrivi(w->codar1w, r(""));
    clic(w->Command1);
    auto *d = aperta<bol09a>(bol09a::nome);
    ASSERT_TRUE(d);
    d->show();
    EXPECT_EQ(d->windowTitle(), r("Selezione  Dati Movimenti "));
    EXPECT_EQ(d->Imporw->text(), r("61,00"));
    doppioClic(d->flex1, 0);
    ASSERT_TRUE(EditorControfatture::ricevuta);
    EXPECT_EQ(EditorControfatture::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 6}));
    EXPECT_EQ(EditorControfatture::ricevuta->tipo, r("FATTACQDIFF"));
    EXPECT_FALSE(EditorControfatture::ricevuta->nuova);
    d->close();
    eliminaChiuse();
    EXPECT_TRUE(eAperta(FIL04::nome));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace
