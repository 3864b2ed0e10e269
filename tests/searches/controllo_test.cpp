// FIL02 and fil03 driven as a user drives them: the defaults and the Enter
// chain to the run button, the customer picker's hand-back, the refusals
// that leave the check's rows, the list with its totals pressed once and
// twice, every opening with its key and warning, the return to FIL02, and
// the print read from the recording printer.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "documents/elenco_documenti.h"
#include "documents/selezione.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/invoicing/contesto_fatture.h"
#include "searches/FIL01.h"
#include "searches/FIL02.h"
#include "searches/fil03.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString c(const char *t) { return QString::fromUtf8(t); }

using EditorBolle = FinestraRicevente<sales::delivery::AperturaBolla>;
using EditorFatture = FinestraRicevente<sales::invoicing::AperturaDocumento>;

class FinestreControllo : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = c("DITTA DI PROVA CON UN NOME LUNGO");
        contesto().anno_lavoro = 2024;
        registro().registra(c("bol04"), [] { return new EditorBolle; });
        registro().registra(c("fat02"), [] { return new EditorFatture; });
        EditorBolle::ricevuta.reset();
        EditorFatture::ricevuta.reset();
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{c("LASER")}, c("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        inserisci(c("clienti"), {{c("codcliente"), 7}, {c("dsccliente"), c("BAR DELL'ANGOLO")}, {c("citta"), c("ROMA")}});
        testata("bolte", 3, "2026-01-10", "DDTVEN");
        testata("fatte", 3, "2026-02-01", "FATTDIFF", 120.5);
        testata("fatte", 1, "2026-02-01", "FATTIMM", 10);
        for (double totrig : {100.0, 20.5})
            inserisci(c("bolmo"), {{c("codute"), 1}, {c("bannoc"), 2026}, {c("bnumer"), 3},
                                   {c("bns"), totrig > 50 ? 1 : 2}, {c("tipmov"), c("AR")}, {c("totrig"), totrig}});
    }
    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    void testata(const char *tabella, int numero, const char *data, const char *tipo, double imponibile = 0)
    {
        data::Values v = {{c("codutente"), 1},     {c("anno"), 2026},   {c("numero"), numero},
                          {c("dataor"), c(data)},  {c("cliente"), 7},   {c("dsccliente"), c("BAR DELL'ANGOLO")},
                          {c("tipodoc"), c(tipo)}, {c("dscsede"), c("MAGAZZINO")}};
        if (c(tabella) == c("fatte"))
            v += {{c("totimp"), imponibile}, {c("totiva"), imponibile * 0.22}, {c("totale"), imponibile * 1.22}};
        inserisci(c(tabella), v);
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
    static QStringList colonna(const QTableView *g, int col)
    {
        QStringList t;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            t << g->model()->index(i, col).data().toString();
        return t;
    }
    static void doppioClic(QTableView *g, int riga)
    {
        const QPoint punto = g->visualRect(g->model()->index(riga, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, punto);
    }
    fil03 *elenco()
    {
        FIL02 *w = mostrata<FIL02>(FIL02::nome);
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        clic(w->Command1);
        auto *l = aperta<fil03>(fil03::nome);
        if (l)
            l->show();
        return l;
    }
    std::shared_ptr<Registrazione> stampato(fil03 *l)
    {
        const qsizetype prima = stampanti_->lavori().size();
        clic(l->Command2);
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        return stampanti_->lavori().value(prima);
    }
    // The texts printed at x on page `p`, top to bottom.
    static QStringList aX(const Registrazione &r, int p, double x)
    {
        QList<TestoStampato> testi = r.testiPagina(p);
        std::stable_sort(testi.begin(), testi.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
        QStringList out;
        for (const TestoStampato &t : testi)
            if (t.x == x)
                out << t.testo;
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FinestreControllo, TheCheckOpensWithItsDefaultsAndEnterLeadsToTheRunButton)
{
    FIL02 *w = mostrata<FIL02>(FIL02::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), c("Ricerche "));
    EXPECT_TRUE(w->data1w->text().isEmpty());
    EXPECT_EQ(w->numdaw->text(), c("0"));
    EXPECT_EQ(w->numaaw->text(), c("0"));
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);
    EXPECT_EQ(w->DBCombo1->count(), 10) << "every document type";
    EXPECT_FALSE(w->findChild<QLineEdit *>(c("codar1w")));
    EXPECT_EQ(QApplication::focusWidget(), w->numdaw);
    for (QLineEdit *e : {w->numdaw, w->numaaw, w->data1w, w->data2w})
        QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->codcliw);
    EXPECT_EQ(w->codcliw->palette().color(QPalette::Base), verdeChiaro());
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Command1) << "an empty code goes on too";
    scrivi(w->codcliw, c("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(w->descliw->text(), c("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->cittaw->text(), c("ROMA"));
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
}

TEST_F(FinestreControllo, ThePickerHandsItsChoiceIntoTheCheckOnly)
{
    FIL01 *altra = mostrata<FIL01>(FIL01::nome);
    ASSERT_TRUE(altra);
    FIL02 *w = mostrata<FIL02>(FIL02::nome);
    ASSERT_TRUE(w);
    scrivi(w->descliw, c("BAR"));
    w->descliw->setFocus();
    QTest::keyClick(w->descliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(c("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codcliw->text(), c("7"));
    EXPECT_EQ(w->descliw->text(), c("BAR DELL'ANGOLO"));
    EXPECT_TRUE(altra->codcliw->text().isEmpty());
    EXPECT_TRUE(altra->descliw->text().isEmpty());
}

TEST_F(FinestreControllo, BadInputRunsNothingAndLeavesTheRows)
{
    inserisci(c("stati02"), {{c("tipodoc"), c("VECCHIA")}, {c("numero"), 9}});
    FIL02 *w = mostrata<FIL02>(FIL02::nome);
    ASSERT_TRUE(w);
    for (const auto &[casella, testo, messaggio] :
         {std::tuple{w->data1w, "32/01/2026", documents::MsgDataSelezioneErrata},
          std::tuple{w->data2w, "ieri", documents::MsgDataSelezioneErrata},
          std::tuple{w->codcliw, "sette", documents::MsgCodiceClienteErrato}}) {
        SCOPED_TRACE(testo);
        scrivi(casella, c(testo));
        test::attendi(messaggio);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(righe(c("stati02")), 1);
        EXPECT_FALSE(eAperta(fil03::nome));
        casella->clear();
    }
}

TEST_F(FinestreControllo, TheListShowsBothKindsByNumberWithItsTotalsOnRequest)
{
    fil03 *l = elenco();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), c("Gestione Fatture"));
    EXPECT_EQ(colonna(l->flex1, 1), (QStringList{c("1"), c("3"), c("3")}));
    EXPECT_EQ(colonna(l->flex1, 7), (QStringList{c("FATTIMM"), c("DDTVEN"), c("FATTDIFF")}));
    EXPECT_EQ(colonna(l->flex1, 4), (QStringList{c("10"), c("120,5"), c("120,5")}));
    for (QWidget *x : std::initializer_list<QWidget *>{l->timpw, l->tivaw, l->totaw, l->Label1, l->Label2, l->Label3})
        EXPECT_FALSE(x->isVisible());
    EXPECT_EQ(l->Command4->text(), c("Gestione "));
    for (int volte = 0; volte < 2; ++volte) {
        clic(l->Command5);
        EXPECT_TRUE(l->timpw->isVisible());
        EXPECT_EQ(l->timpw->text(), c("251,00"));
        EXPECT_EQ(l->tivaw->text(), c("28,71"));
        EXPECT_EQ(l->totaw->text(), c("159,21"));
    }
    clic(l->Command4);
    EXPECT_EQ(registro().aperte().size(), 2);

    // An empty list shows the boxes, their texts unchanged.
    scrivi(aperta<FIL02>(FIL02::nome)->codcliw, c("8"));
    clic(aperta<FIL02>(FIL02::nome)->Command1);
    l = aperta<fil03>(fil03::nome);
    ASSERT_TRUE(l);
    l->show();
    EXPECT_EQ(l->flex1->model()->rowCount(), 0);
    clic(l->Command5);
    EXPECT_TRUE(l->totaw->isVisible());
    EXPECT_TRUE(l->totaw->text().isEmpty());
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(FinestreControllo, ARowOpensItsOwnDocumentAndEveryCloseShowsTheCheck)
{
    fil03 *l = elenco();
    ASSERT_TRUE(l);
    doppioClic(l->flex1, 1);
    ASSERT_TRUE(EditorBolle::ricevuta);
    EXPECT_EQ(EditorBolle::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 3}));
    l->flex1->setCurrentIndex(l->flex1->model()->index(2, 1));
    QTest::keyClick(l->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorFatture::ricevuta);
    EXPECT_EQ(EditorFatture::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 3}));
    EXPECT_EQ(EditorFatture::ricevuta->tipo, c("FATTDIFF"));
    EXPECT_EQ(contesto().anno_lavoro, 2024);

    QTest::keyClick(l->flex1, Qt::Key_Escape);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(fil03::nome));
    EXPECT_TRUE(eAperta(FIL02::nome));

    // A row without a number: the warning.
    registro().chiudiTutte();
    eliminaChiuse();
    db.exec(c("DELETE FROM stati02")).value();
    inserisci(c("stati02"), {{c("anno"), 2026}, {c("tipodoc"), c("FATTIMM")}});
    auto *vuota = mostrata<fil03>(fil03::nome);
    ASSERT_TRUE(vuota);
    test::attendi(documents::MsgScegliDocumento);
    doppioClic(vuota->flex1, 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
    clic(vuota->Command3);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(FIL02::nome));
}

TEST_F(FinestreControllo, ThePrintBreaksPagesAtFiftyRowsCutsNamesAndLeavesEmptyCells)
{
    db.exec(c("DELETE FROM stati02")).value();
    const QString lungo = c("CLIENTE CON UNA RAGIONE SOCIALE LUNGHISSIMA");
    for (int n = 1; n <= 120; ++n)
        inserisci(c("stati02"), {{c("anno"), 2026}, {c("numero"), n}, {c("dataor"), c("2026-03-10")},
                                 {c("codutente"), 1}, {c("dsccliente"), n == 1 ? lungo : c("ROSSI")},
                                 {c("dscsede"), c("SEDE")}, {c("tipodoc"), c("DDTVEN")}, {c("totimp"), 10}});
    auto *l = mostrata<fil03>(fil03::nome);
    ASSERT_TRUE(l);
    clic(l->Command5);
    auto r = stampato(l);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->finita);
    EXPECT_EQ(r->pagine, 3);
    for (int p = 1; p <= 3; ++p) {
        const auto testi = r->testiPagina(p);
        EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                [](const TestoStampato &t) { return t.testo == c("CONTROLLO DOCUMENTI"); }))
            << "page " << p;
    }
    // The heading "Numero", then the rows; the last page ends with the totals.
    EXPECT_EQ(aX(*r, 1, 4).size(), 1 + 50);
    EXPECT_EQ(aX(*r, 3, 4).size(), 1 + 20 + 1);
    EXPECT_EQ(aX(*r, 3, 4).value(21), c(" Totali "));
    EXPECT_EQ(aX(*r, 1, 82).value(1), lungo.left(30));
    EXPECT_EQ(aX(*r, 1, 192).value(1), c("SEDE").leftJustified(25));
    EXPECT_EQ(aX(*r, 1, 332).value(1), QString()) << "a note has no VAT";
    EXPECT_EQ(aX(*r, 3, 190).value(0), c("1.200,00"));
    EXPECT_TRUE(r->cerca(c("DITTA DI PROVA CON UN NOM"))) << "the company's first 25 characters";

    // Fifty rows: the totals go on a page of their own; none: one page.
    db.exec(c("DELETE FROM stati02 WHERE numero > 50")).value();
    registro().ricarica(fil03::nome);
    l = aperta<fil03>(fil03::nome);
    EXPECT_EQ(stampato(l)->pagine, 2);
    db.exec(c("DELETE FROM stati02")).value();
    registro().ricarica(fil03::nome);
    l = aperta<fil03>(fil03::nome);
    auto vuoto = stampato(l);
    EXPECT_EQ(vuoto->pagine, 1);
    EXPECT_TRUE(vuoto->cerca(c(" Totali ")));
}

} // namespace
