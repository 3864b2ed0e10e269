// The agents' turnover driven as a user drives it: the selection age03
// with its refusals, its customer lookup and picker, the year it hands
// over without touching the working year; the reports age01 and age01b
// with their rows, sums, print, the way back, and the menu entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/elenco.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "customers/scheda_cliente.h"
#include "sales/invoicing/age01.h"
#include "sales/invoicing/age01b.h"
#include "sales/invoicing/age03.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString sa(const char *t) { return QString::fromUtf8(t); }

class FatturatoAgenti : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        auto s = std::make_unique<StampantiRegistrate>(QStringList{sa("HP")}, sa("HP"));
        stampanti_ = s.get();
        sostituisciStampanti(std::move(s));
        contesto().codice_societa = 1;
        contesto().descrizione_societa = sa("DITTA DI PROVA");
        contesto().anno_lavoro = 2024;
        for (auto [codice, nome] : {std::pair{5, "BIANCHI"}, std::pair{6, "VERDI"}, std::pair{7, "NERI"}})
            inserisci(sa("agenti"), {{sa("codage"), codice}, {sa("dscagente"), sa(nome)}});
        for (int c : {1, 2})
            inserisci(sa("clienti"), {{sa("codcliente"), c}, {sa("dsccliente"), sa("CLIENTE %1").arg(c)},
                                      {sa("indirizzo"), sa("VIA ROMA %1").arg(c)}, {sa("cap"), sa("0010%1").arg(c)},
                                      {sa("citta"), sa("ROMA")}});
        inserisci(sa("provvigioni"), {{sa("codage"), 5}, {sa("codlis"), sa("A")}, {sa("provvi"), 5.0}});
        fattura(1, "2025-01-15", 1, 1000.0, 220.0, 1220.0);
        fattura(2, "2025-02-10", 2, 500.5, 110.11, 610.61);
        fattura(3, "2025-03-01", 1, -100.0, -22.0, -122.0, 5, 2025, "NCREDCLI");
        fattura(4, "2025-01-20", 1, 999.0, 0.0, 999.0, 6);
        fattura(5, "2024-01-20", 1, 999.0, 0.0, 999.0, 5, 2024);
    }

    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    void fattura(int numero, const char *data, int cliente, double imp, double iva, double tot, int agente = 5,
                 int anno = 2025, const char *tipo = "FATTIMM")
    {
        inserisci(sa("fatte"), {{sa("codutente"), 1}, {sa("anno"), anno}, {sa("numero"), numero},
                                {sa("dataor"), sa(data)}, {sa("cliente"), cliente},
                                {sa("dsccliente"), sa("CLIENTE %1").arg(cliente)}, {sa("dscsede"), sa("SEDE")},
                                {sa("codlis"), sa("A")}, {sa("agente"), agente}, {sa("tipodoc"), sa(tipo)},
                                {sa("totimp"), imp}, {sa("totiva"), iva}, {sa("totale"), tot}});
    }

    age03 *selezione()
    {
        auto *w = apri<age03>(age03::nome);
        if (w)
            w->show();
        return w;
    }

    // Chooses the agent, types the year and confirms.
    static void conferma(age03 *w, const char *agente = "BIANCHI", const char *anno = "2025")
    {
        if (agente)
            scegli(w->DBCombo1, sa(agente));
        scrivi(w->Annow, sa(anno));
        clic(w->Command1);
    }

    static QList<qint64> numeri(const ReportFatturato *r)
    {
        QList<qint64> out;
        for (int i = 0; i < r->flex1->model()->rowCount(); ++i)
            out << r->flex1->model()->index(i, 1).data().toLongLong();
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FatturatoAgenti, TheRefusalsStopTheConfirmationAndOpenNoReport)
{
    struct Caso {
        const char *nome;
        const char *agente;
        std::function<void(age03 *)> scrivi;
        QString messaggio;
    };
    const Caso casi[] = {
        {"no agent", nullptr, [](age03 *) {}, AgenteNonSelezionato},
        {"no such day", "BIANCHI", [](age03 *w) { scrivi(w->data1w, sa("31/02/2025")); }, sa("La data inserita non è corretta !!!")},
        {"six bare digits", "BIANCHI", [](age03 *w) { scrivi(w->data1w, sa("010125")); }, sa("La data inserita non è corretta !!!")},
        {"upper date", "BIANCHI", [](age03 *w) { scrivi(w->data2w, sa("abc")); }, sa("La data inserita non è corretta !!!")},
        {"letters in a number", "BIANCHI", [](age03 *w) { scrivi(w->numer1w, sa("12a")); }, NumeroNonIntero},
        {"unknown customer", "BIANCHI", [](age03 *w) { scrivi(w->codcliw, sa("99")); }, customers::ClienteNonTrovato},
        {"customer not a number", "BIANCHI", [](age03 *w) { scrivi(w->codcliw, sa("ROSSI")); }, customers::ClienteNonTrovato},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        registro().chiudi(age03::nome);
        eliminaChiuse();
        age03 *w = selezione();
        ASSERT_TRUE(w);
        c.scrivi(w);
        test::attendi(c.messaggio);
        conferma(w, c.agente);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(age01::nome));
        EXPECT_FALSE(eAperta(age01b::nome));
    }
}

TEST_F(FatturatoAgenti, EnterGoesFromTheDatesToTheNumbersAndConfirmsOnTheButton)
{
    age03 *w = selezione();
    ASSERT_TRUE(w);
    w->activateWindow();
    // Enter in the name and in the year stays where it is.
    for (QLineEdit *fermo : {w->descliw, w->Annow}) {
        fermo->setFocus();
        QTest::keyClick(fermo, Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), fermo) << fermo->objectName().toStdString();
        // The window colours its boxes itself: the focus turns none yellow.
        EXPECT_FALSE(eGiallo(fermo));
    }
    // From the first date along the boxes to the confirm button.
    const QList<QWidget *> catena{w->data1w, w->data2w, w->numer1w, w->numer2w, w->Command1};
    w->data1w->setFocus();
    for (qsizetype i = 0; i + 1 < catena.size(); ++i) {
        ASSERT_EQ(w->focusWidget(), catena.at(i)) << i;
        QTest::keyClick(catena.at(i), Qt::Key_Return);
    }
    EXPECT_EQ(w->focusWidget(), w->Command1);
    // The box with the focus shows light green, the one left its own colour.
    EXPECT_NE(w->numer1w->palette().color(QPalette::Base), QColor(128, 255, 128));
    // Enter on the button confirms: with no agent it is refused.
    test::attendi(AgenteNonSelezionato);
    QTest::keyClick(w->Command1, Qt::Key_Return);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(age01::nome));

    // Tab goes through the selection in its order.
    const QList<QWidget *> tab{w->DBCombo1, w->codcliw, w->descliw, w->data1w, w->data2w, w->numer1w,
                               w->numer2w, w->Annow, w->Option1, w->Option2, w->Command1, w->Command3};
    const auto dopoTab = [](QWidget *da) {
        for (QWidget *n = da->nextInFocusChain(); n != da; n = n->nextInFocusChain())
            if (n->focusPolicy() & Qt::TabFocus && n->isVisibleTo(da->window()) && n->isEnabled())
                return n;
        return da;
    };
    for (qsizetype i = 0; i + 1 < tab.size(); ++i)
        EXPECT_EQ(dopoTab(tab.at(i)), tab.at(i + 1)) << i;
}

TEST_F(FatturatoAgenti, TheReportShowsTheSelectionAndTheWorkingYearStays)
{
    age03 *w = selezione();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Annow->text(), sa("2024"));
    EXPECT_EQ(w->codcliw->text(), sa("0"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(elenco(w->DBCombo1), (QStringList{sa("BIANCHI"), sa("NERI"), sa("VERDI")}));
    conferma(w);
    auto *r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    EXPECT_EQ(numeri(r), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(r->flex1->model()->index(0, 0).data().toString(), sa("15/01/2025"));
    EXPECT_EQ(r->flex1->model()->index(2, 7).data().toString(), sa("NCREDCLI"));
    EXPECT_EQ(r->timpw->text(), sa("1.400,50"));
    EXPECT_EQ(r->tivaw->text(), sa("308,11"));
    EXPECT_EQ(r->totaw->text(), sa("1.708,61"));
    EXPECT_TRUE(r->Label5->text().startsWith(sa("5   BIANCHI")));
    EXPECT_TRUE(r->windowTitle().startsWith(sa("Fatturato Agenti 1  DITTA DI PROVA")));
    EXPECT_TRUE(r->windowTitle().endsWith(sa(" 2025")));
    // The year travels to the report only.
    EXPECT_EQ(contesto().anno_lavoro, 2024);
    // The invoice editor is registered: the report opens it.
    EXPECT_TRUE(r->Command4->isEnabled());

    // A date bound, then the box emptied again: no bound any more.
    scrivi(w->data1w, sa("01/02/2025"));
    scrivi(w->numer2w, sa("2"));
    clic(w->Command1);
    EXPECT_EQ(numeri(r), (QList<qint64>{2}));
    EXPECT_EQ(r->timpw->text(), sa("500,50"));
    w->data1w->clear();
    w->numer2w->clear();
    clic(w->Command1);
    EXPECT_EQ(numeri(r), (QList<qint64>{1, 2, 3}));

    // The same selection by bands opens the twin.
    w->Option2->setChecked(true);
    clic(w->Command1);
    auto *b = aperta<age01b>(age01b::nome);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->selezione().daTabella);
    EXPECT_EQ(numeri(b), (QList<qint64>{1, 2, 3}));
    EXPECT_FALSE(b->f_costi->isChecked());
}

TEST_F(FatturatoAgenti, TheCustomerIsLookedUpOrPickedAndFiltersTheReport)
{
    age03 *w = selezione();
    ASSERT_TRUE(w);
    // Enter on a code fills the boxes and moves to the name.
    scrivi(w->codcliw, sa("2"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(w->descliw->text(), sa("CLIENTE 2"));
    EXPECT_EQ(w->indirw->text(), sa("VIA ROMA 2"));
    EXPECT_EQ(w->capw->text(), sa("00102"));
    EXPECT_EQ(w->localiw->text(), sa("ROMA"));
    EXPECT_EQ(w->focusWidget(), w->descliw);

    // F3 opens the picker on that code; its choice comes back here.
    scrivi(w->codcliw, sa("1"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(sa("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codcliw->text(), sa("1"));
    EXPECT_EQ(w->descliw->text(), sa("CLIENTE 1"));
    EXPECT_EQ(w->indirw->text(), sa("VIA ROMA 1"));

    conferma(w);
    auto *r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    EXPECT_EQ(numeri(r), (QList<qint64>{1, 3}));
    // "0" takes the customer filter away.
    scrivi(w->codcliw, sa("0"));
    clic(w->Command1);
    EXPECT_EQ(numeri(r), (QList<qint64>{1, 2, 3}));
}

TEST_F(FatturatoAgenti, AnAgentWithoutInvoicesGetsTheMessageAndTheWayBackLeadsToTheSelection)
{
    age03 *w = selezione();
    ASSERT_TRUE(w);
    test::attendi(NessunMovimentoAgente);
    conferma(w, "NERI");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().titolo, TitoloProgramma);
    auto *r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->flex1->model()->rowCount(), 0);
    EXPECT_TRUE(r->timpw->text().isEmpty());
    EXPECT_TRUE(r->totaw->text().isEmpty());
    clic(r->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(age01::nome));
    EXPECT_TRUE(eAperta(age03::nome));
    // The selection is still there.
    EXPECT_EQ(w->DBCombo1->currentText(), sa("NERI"));

    // Esc in the grid goes back as well.
    conferma(w, "BIANCHI");
    r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    QTest::keyClick(r->flex1, Qt::Key_Escape);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(age01::nome));
    EXPECT_TRUE(eAperta(age03::nome));
}

TEST_F(FatturatoAgenti, StampaPrintsOnTheCurrentPrinterOrSaysThereIsNone)
{
    age03 *w = selezione();
    ASSERT_TRUE(w);
    conferma(w);
    auto *r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    clic(r->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &lavoro = *stampanti_->lavori().last();
    EXPECT_TRUE(lavoro.finita);
    EXPECT_EQ(lavoro.stampante, sa("HP"));
    EXPECT_TRUE(lavoro.cerca(sa(" FATTURATO AGENTE ")));
    EXPECT_TRUE(lavoro.cerca(sa("CLIENTE 2").leftJustified(30)));
    // 5 % of each taxable amount; the total is the exact 70.025, rounded
    // once half to even.
    for (const char *provvigione : {"50", "25,02", "-5", "70,02"})
        EXPECT_TRUE(lavoro.cerca(sa(provvigione))) << provvigione;
    // The window stays as it was.
    EXPECT_TRUE(eAperta(age01::nome));

    // No printer: declined, nothing is written and the window says so;
    // accepted, the same print is kept as a PDF file.
    sostituisciStampanti(std::make_unique<StampantiRegistrate>(QStringList{}, QString()));
    stampanti_ = nullptr;
    test::attendi(sa("Salvare la stampa in un file PDF"), Risposta::No);
    test::attendi(sa("ATTENZIONE !!! Nessuna stampante installata"));
    clic(r->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(QDir(test::home()).entryList({sa("*.pdf")}, QDir::Files).isEmpty());

    const QString pdf = test::home() + sa("/fatturato.pdf");
    test::attendi(sa("Salvare la stampa in un file PDF"), Risposta::Si);
    test::rispondiFile(pdf);
    clic(r->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    QFile copia(pdf);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copia.readAll().startsWith("%PDF"));
}

TEST_F(FatturatoAgenti, GestioneOpensTheChosenInvoiceOnceTheEditorExists)
{
    using Editor = FinestraRicevente<sales::invoicing::AperturaDocumento>;
    registro().registra(sa("fat02"), [] { return new Editor; });
    Editor::ricevuta.reset();
    contesto().numero_documento = 0;
    age03 *w = selezione();
    ASSERT_TRUE(w);
    conferma(w);
    auto *r = aperta<age01>(age01::nome);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->Command4->isEnabled());
    r->flex1->setCurrentIndex(r->flex1->model()->index(2, 0));
    clic(r->Command4);
    EXPECT_TRUE(eAperta(sa("fat02")));
    EXPECT_EQ(registro().apertaDa(sa("fat02")), r);
    // The editor gets the invoice's key and type, not the working context.
    ASSERT_TRUE(Editor::ricevuta);
    EXPECT_EQ(Editor::ricevuta->chiave.societa, 1);
    EXPECT_EQ(Editor::ricevuta->chiave.anno, 2025);
    EXPECT_EQ(Editor::ricevuta->chiave.numero, 3);
    EXPECT_EQ(Editor::ricevuta->tipo, sa("NCREDCLI"));
    EXPECT_EQ(contesto().numero_documento, 0);
    registro().chiudi(sa("fat02"));
    Editor::ricevuta.reset();
    eliminaChiuse();

    // No invoice in the grid: the no-invoice message, nothing opens.
    test::attendi(NessunMovimentoAgente);
    conferma(w, "NERI");
    test::attendi(FatturaNonScelta);
    clic(r->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    EXPECT_FALSE(eAperta(sa("fat02")));
    EXPECT_FALSE(Editor::ricevuta);
}

TEST_F(FatturatoAgenti, TheMenuEntryWantsACompany)
{
    contesto().abilita_tutto = sa("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, sa("fatage"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), sa("&Fatturato per Agente"));
    ASSERT_TRUE(voce->isEnabled());
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    voce->trigger();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(age03::nome));
    contesto().codice_societa = 1;
    voce->trigger();
    auto *w = aperta<age03>(age03::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sa("Fatturato Agenti"));
}

} // namespace
