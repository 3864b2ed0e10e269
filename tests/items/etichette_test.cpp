// The barcode-label sheet: the page read back from the recording printer
// (texts and bars where the layout puts them, never more than 20 labels),
// the queue after a print (a cut row stays, "Con Giac", a second print),
// the emptying of the queue, and the windows Printfrm, printpreview and
// printcopia driven as a user drives them, from the main window's entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/stampanti.h"
#include "items/Printfrm.h"
#include "items/ean13.h"
#include "items/etichette.h"
#include "items/printcopia.h"
#include "items/printpreview.h"
#include "suppliers/contesto_fornitori.h"

#include "core/righe_griglia.h"
#include "core/schema_programma.h"
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString FornitoreRossiEt = QStringLiteral("ROSSI SPA");
const QString FornitoreBianchiEt = QStringLiteral("BIANCHI");

class EtichetteBarcode : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        inserisci(QStringLiteral("fornitori"),
                  {{QStringLiteral("codfornitore"), 1}, {QStringLiteral("dscfornitore"), FornitoreRossiEt}});
        inserisci(QStringLiteral("fornitori"),
                  {{QStringLiteral("codfornitore"), 2}, {QStringLiteral("dscfornitore"), FornitoreBianchiEt}});
        auto s = std::make_unique<StampantiRegistrate>(QStringList{QStringLiteral("HP")}, QStringLiteral("HP"));
        stampanti_ = s.get();
        sostituisciStampanti(std::move(s));
    }

    // A queued barcode of `fornitore` asking `etichette` labels; the
    // supplier's item code orders the rows.
    void barcode(const QString &ean, const QString &codafo, int etichette, const QString &fornitore = FornitoreRossiEt,
                 const QVariant &giacenza = 5)
    {
        inserisci(QStringLiteral("codean"),
                  {{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), QStringLiteral("A001")},
                   {QStringLiteral("desart"), QStringLiteral("MAGLIA")}, {QStringLiteral("desfor"), fornitore},
                   {QStringLiteral("codafo"), codafo}, {QStringLiteral("colare"), QStringLiteral("ROSSO")},
                   {QStringLiteral("tagliare"), QStringLiteral("M")}, {QStringLiteral("neti"), etichette},
                   {QStringLiteral("egia"), giacenza}, {QStringLiteral("flagean"), QStringLiteral("S")}});
    }

    // The barcodes still queued, in code order.
    QStringList inCoda() const
    {
        QStringList out;
        auto r = db.query(QStringLiteral("SELECT eanare FROM codean WHERE flagean = 'S' ORDER BY eanare"));
        EXPECT_TRUE(r.ok());
        for (const data::Row &riga : r.valueOr({}))
            out << riga.text(QStringLiteral("eanare"));
        return out;
    }

    Printfrm *finestra(const QString &fornitore = FornitoreRossiEt)
    {
        Printfrm *w = apri<Printfrm>(Printfrm::nome);
        if (w && !fornitore.isEmpty())
            scegli(w->DBCombo1, fornitore);
        return w;
    }

    printpreview *anteprima(Printfrm *w)
    {
        clic(w->Command1);
        return aperta<printpreview>(printpreview::nome);
    }

    // The labels of the last job, by their leading digit text.
    const Registrazione &ultimoLavoro() const { return *stampanti_->lavori().last(); }

    StampantiRegistrate *stampanti_ = nullptr;
};

// Codes of the running in-store numbering: 2000000000015, ...
QString codiceEt(int n)
{
    const QString base = QStringLiteral("2") + QString::number(n).rightJustified(11, QLatin1Char('0'));
    int somma = 0;
    for (int i = 0; i < 12; ++i)
        somma += (base.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    return base + QChar(u'0' + (10 - somma % 10) % 10);
}

// The modules drawn between x0 + 11 and x0 + 105, read from the bars of a
// recording: "1" where a bar one unit wide stands.
QString moduliDisegnatiEt(const Registrazione &r, double x0, double y0)
{
    QString moduli(items::ModuliEan13, QLatin1Char('0'));
    for (const TrattoStampato &t : r.tratti) {
        if (t.y1 != y0 + 30 || t.x1 < x0 + 11 || t.x1 > x0 + 105)
            continue;
        EXPECT_EQ(t.tipo, TrattoStampato::RiquadroPieno);
        EXPECT_DOUBLE_EQ(t.x2 - t.x1, 1);
        moduli[int(t.x1 - x0 - 11)] = QLatin1Char('1');
    }
    return moduli;
}

} // namespace

TEST_F(EtichetteBarcode, ThePageLaysOutColumnsOfFiveWithTextsAndBarsInPlace)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 8);
    barcode(codiceEt(2), QStringLiteral("R2"), 8);
    barcode(codiceEt(3), QStringLiteral("R3"), 8);
    auto pagina = items::raccogliPagina(db, FornitoreRossiEt, false);
    ASSERT_TRUE(pagina.ok()) << pagina.error().toStdString();
    ASSERT_EQ(pagina->etichette.size(), 20);

    RegistroStampa s;
    items::preparaFoglio(s);
    items::disegnaPagina(s, *pagina);
    const Registrazione &r = s.registrazione();
    ASSERT_EQ(r.testi.size(), 20 * 4);
    const double colonne[] = {25, 225, 415, 606};
    for (int j = 1; j <= 20; ++j) {
        SCOPED_TRACE(j);
        const double x = colonne[(j - 1) / 5], y = 100.0 * ((j - 1) % 5);
        const QString ean = j <= 8 ? codiceEt(1) : j <= 16 ? codiceEt(2) : codiceEt(3);
        const QString fornitoreArticolo = j <= 8 ? QStringLiteral("R1") : j <= 16 ? QStringLiteral("R2")
                                                                                  : QStringLiteral("R3");
        const QList<TestoStampato> testi = r.testi.mid(4 * (j - 1), 4);
        const std::tuple<QString, double, double, QString> attesi[] = {
            {ean.left(1), x, y + 85, QStringLiteral("times new roman")},
            {ean.mid(1, 6), x + 15, y + 85, QStringLiteral("times new roman")},
            {ean.mid(7, 6) + QStringLiteral("  /") + fornitoreArticolo.leftJustified(10), x + 60, y + 85,
             QStringLiteral("times new roman")},
            {QStringLiteral("MAGLIA           /ROSS/M "), x - 7, y + 95, QStringLiteral("courier new")},
        };
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(testi[t].testo, std::get<0>(attesi[t]));
            EXPECT_DOUBLE_EQ(testi[t].x, std::get<1>(attesi[t]));
            EXPECT_DOUBLE_EQ(testi[t].y, std::get<2>(attesi[t]));
            EXPECT_EQ(testi[t].carattere.nome, std::get<3>(attesi[t]));
            EXPECT_DOUBLE_EQ(testi[t].carattere.punti, 8.25);
        }
        // The bars read back as the code, guards to y + 85, digits to y + 80.
        EXPECT_EQ(moduliDisegnatiEt(r, x, y), items::moduliEan13(ean));
    }
    const TrattoStampato &primo = r.tratti.first();
    EXPECT_DOUBLE_EQ(primo.x1, 25 + 11);
    EXPECT_DOUBLE_EQ(primo.y2, 85);
    double ultimo = 0, piuBassaCifra = 0;
    for (const TrattoStampato &t : r.tratti) {
        if (t.y1 == 30 && t.x1 < 200)
            ultimo = std::max(ultimo, t.x1);
        if (t.x1 >= 25 + 14 && t.x1 <= 25 + 55 && t.y1 == 30)
            piuBassaCifra = std::max(piuBassaCifra, t.y2);
    }
    EXPECT_DOUBLE_EQ(ultimo, 25 + 105);
    EXPECT_DOUBLE_EQ(piuBassaCifra, 80);
    // The page is narrower than the sheet it is printed on.
    EXPECT_GT(s.scala().width(), 606 + 175);
}

TEST_F(EtichetteBarcode, ColumnsFollowTheNumberOfLabels)
{
    const std::pair<int, QList<double>> casi[] = {
        {7, {25, 225}}, {13, {25, 225, 415}}, {20, {25, 225, 415, 606}}, {30, {25, 225, 415, 606}}};
    for (const auto &[quante, colonne] : casi) {
        SCOPED_TRACE(quante);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM codean")).ok());
        barcode(codiceEt(1), QStringLiteral("R1"), quante);
        auto pagina = items::raccogliPagina(db, FornitoreRossiEt, false);
        ASSERT_TRUE(pagina.ok());
        RegistroStampa s;
        items::preparaFoglio(s);
        items::disegnaPagina(s, *pagina);
        QList<double> viste;
        for (const TestoStampato &t : s.registrazione().testi)
            if (t.testo == QStringLiteral("2") && !viste.contains(t.x))
                viste << t.x;
        EXPECT_EQ(viste, colonne);
        EXPECT_EQ(s.registrazione().testi.size(), 4 * std::min(quante, 20));
    }
}

TEST_F(EtichetteBarcode, LongTextsAreCutToTheirWidths)
{
    inserisci(QStringLiteral("codean"),
              {{QStringLiteral("eanare"), QStringLiteral("8001234567897")},
               {QStringLiteral("desart"), QStringLiteral("CAMICIA A QUADRI MANICA LUNGA")},
               {QStringLiteral("desfor"), FornitoreRossiEt}, {QStringLiteral("codafo"), QStringLiteral("ABCDEFGHIJKL")},
               {QStringLiteral("colare"), QStringLiteral("BLU NOTTE")}, {QStringLiteral("tagliare"), QStringLiteral("XXL")},
               {QStringLiteral("neti"), 1}, {QStringLiteral("flagean"), QStringLiteral("S")}});
    auto pagina = items::raccogliPagina(db, FornitoreRossiEt, false);
    ASSERT_TRUE(pagina.ok());
    ASSERT_EQ(pagina->etichette.size(), 1);
    const items::EtichettaPagina &e = pagina->etichette.first();
    EXPECT_EQ(e.cifra_iniziale, QStringLiteral("8"));
    EXPECT_EQ(e.gruppo_sinistro, QStringLiteral("001234"));
    EXPECT_EQ(e.riga_codice, QStringLiteral("567897  /ABCDEFGHIJ"));
    EXPECT_EQ(e.riga_descrizione, QStringLiteral("CAMICIA A QUADRI /BLU /XX"));
}

// A count above a page: typed, it is refused by its column (at most a
// page); stored before, it prints one page and leaves the queue, instead
// of printing a page of it on every sheet.
TEST_F(EtichetteBarcode, AtMostAPageOfLabelsPerBarcode)
{
    const data::Column *neti = schemaProgramma().table(QStringLiteral("codean"))->column(QStringLiteral("neti"));
    ASSERT_TRUE(neti);
    EXPECT_TRUE(controllaValore(*neti, 20).ok());
    EXPECT_EQ(controllaValore(*neti, 21).error(), messaggioFuoriLimiti(*neti));
    barcode(codiceEt(1), QStringLiteral("R1"), 25);
    auto pagina = items::raccogliPagina(db, FornitoreRossiEt, false, items::Raccolta::PaginaPiena);
    ASSERT_TRUE(pagina.ok());
    EXPECT_EQ(pagina->etichette.size(), items::EtichettePerPagina);
    EXPECT_EQ(pagina->codiciStampati, QStringList{codiceEt(1)});
}

TEST_F(EtichetteBarcode, ACodeThatIsNotThirteenDigitsGetsItsTextAndNoBars)
{
    barcode(QStringLiteral("12345"), QStringLiteral("R1"), 1);
    barcode(codiceEt(1), QStringLiteral("R2"), 1);
    auto pagina = items::raccogliPagina(db, FornitoreRossiEt, false);
    ASSERT_TRUE(pagina.ok());
    RegistroStampa s;
    items::preparaFoglio(s);
    items::disegnaPagina(s, *pagina);
    EXPECT_TRUE(s.registrazione().cerca(QStringLiteral("2345  ")).has_value());
    for (const TrattoStampato &t : s.registrazione().tratti)
        EXPECT_GE(t.y1, 100) << "bars drawn for the short code";
    EXPECT_EQ(moduliDisegnatiEt(s.registrazione(), 25, 100), items::moduliEan13(codiceEt(1)));
}

TEST_F(EtichetteBarcode, StampaTakesOutOfTheQueueExactlyTheRowsOnThePage)
{
    struct Caso {
        const char *nome;
        QList<int> etichette;       // labels each row asks, in page order
        QList<int> giacenze;        // -1: no value
        bool conGiacenza;
        int sullaPagina;
        QList<int> restano;         // rows still queued after "Stampa" (from 1)
    };
    const Caso casi[] = {
        // The third row is cut at the 20th label: it stays for the next page.
        {"cut", {8, 8, 8}, {5, 5, 5}, false, 20, {3}},
        // Both rows wholly on the page leave the queue.
        {"full page", {10, 10}, {5, 5}, false, 20, {}},
        // A row asking no label, reached before the cut, leaves it too.
        {"no labels", {0, 19, 3}, {5, 5, 5}, false, 20, {3}},
        // "Con Giac": a row with no stock is left off the page and stays.
        {"con giac", {2, 3, 4}, {5, 0, -1}, true, 6, {2}},
        {"tutti", {2, 3, 4}, {5, 0, -1}, false, 9, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM codean")).ok());
        for (int i = 0; i < c.etichette.size(); ++i)
            barcode(codiceEt(i + 1), QStringLiteral("R%1").arg(i + 1), c.etichette[i], FornitoreRossiEt,
                    c.giacenze[i] < 0 ? QVariant() : QVariant(c.giacenze[i]));
        barcode(codiceEt(9), QStringLiteral("B1"), 1, FornitoreBianchiEt);
        Printfrm *w = finestra();
        ASSERT_TRUE(w);
        if (c.conGiacenza)
            clic(w->Option1);
        printpreview *p = anteprima(w);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->pagina().etichette.size(), c.sullaPagina);
        const qsizetype lavori = stampanti_->lavori().size();
        clic(p->Command1);
        ASSERT_EQ(stampanti_->lavori().size(), lavori + 1);
        EXPECT_EQ(ultimoLavoro().stampante, QStringLiteral("HP"));
        EXPECT_TRUE(ultimoLavoro().finita);
        EXPECT_EQ(ultimoLavoro().testi.size(), 4 * c.sullaPagina);
        QStringList restano{codiceEt(9)};
        for (int i : c.restano)
            restano << codiceEt(i);
        restano.sort();
        EXPECT_EQ(inCoda(), restano);
        EXPECT_TRUE(eAperta(printpreview::nome));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(EtichetteBarcode, ASecondStampaOrOneAfterTheLabelWindowClosedTakesOutNothingMore)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 10);
    barcode(codiceEt(2), QStringLiteral("R2"), 10);
    barcode(codiceEt(3), QStringLiteral("R3"), 10);
    Printfrm *w = finestra();
    ASSERT_TRUE(w);
    printpreview *p = anteprima(w);
    ASSERT_TRUE(p);
    clic(p->Command1);
    EXPECT_EQ(inCoda(), QStringList{codiceEt(3)});
    // The same page again: printed, and the third row still waits.
    clic(p->Command1);
    EXPECT_EQ(stampanti_->lavori().size(), 2);
    EXPECT_EQ(inCoda(), QStringList{codiceEt(3)});
    // The label window closes (its supplier hand-off goes blank); the page
    // still knows its own rows.
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Printfrm::nome));
    EXPECT_EQ(contesto().codice_fornitore, 0);
    EXPECT_TRUE(contesto<ContestoFornitori>().descrizione_fornitore.trimmed().isEmpty());
    ASSERT_TRUE(eAperta(printpreview::nome));
    clic(p->Command1);
    EXPECT_EQ(ultimoLavoro().testi.size(), 4 * 20);
    EXPECT_EQ(inCoda(), QStringList{codiceEt(3)});
}

TEST_F(EtichetteBarcode, NoPrinterIsReportedAndTheQueueStays)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    barcode(codiceEt(1), QStringLiteral("R1"), 2);
    Printfrm *w = finestra();
    ASSERT_TRUE(w);
    printpreview *p = anteprima(w);
    ASSERT_TRUE(p);
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(p->Command1);
    EXPECT_EQ(inCoda(), QStringList{codiceEt(1)});
}

TEST_F(EtichetteBarcode, AnteprimaWithoutASupplierIsRefused)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 2);
    contesto<ContestoFornitori>().descrizione_fornitore = QString();
    Printfrm *w = finestra(QString());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print"));
    test::attendi(PrintfrmFornitoreMancante);
    clic(w->Command1);
    EXPECT_FALSE(eAperta(printpreview::nome));
    ASSERT_FALSE(test::ricevuti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
}

TEST_F(EtichetteBarcode, TheWindowOpensOnTheCurrentSupplierAndHandsTheChoiceOn)
{
    contesto<ContestoFornitori>().descrizione_fornitore = FornitoreBianchiEt;
    Printfrm *w = finestra(QString());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBCombo1->currentText(), FornitoreBianchiEt);
    EXPECT_EQ(elenco(w->DBCombo1), (QStringList{FornitoreBianchiEt, FornitoreRossiEt}));
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_TRUE(w->All->isChecked());
    EXPECT_TRUE(w->Opfa->isChecked());
    scegli(w->DBCombo1, FornitoreRossiEt);
    EXPECT_EQ(contesto().codice_fornitore, 1);
    EXPECT_TRUE(contesto<ContestoFornitori>().descrizione_fornitore.trimmed() == FornitoreRossiEt);
    // The print and page choices.
    clic(w->Selected);
    EXPECT_FALSE(w->Oppc->isEnabled());
    EXPECT_FALSE(w->Opfa->isEnabled());
    clic(w->All);
    EXPECT_TRUE(w->Oppc->isEnabled());
    clic(w->Oppc);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Print"));
    clic(w->Opfa);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Preview..."));
}

TEST_F(EtichetteBarcode, SelezionePrintsAProofSheetThatLeavesTheQueueAlone)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 4);
    barcode(codiceEt(2), QStringLiteral("R2"), 0);
    barcode(codiceEt(3), QStringLiteral("R3"), 30);
    Printfrm *w = finestra();
    ASSERT_TRUE(w);
    clic(w->Selected);
    printpreview *p = anteprima(w);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->pagina().etichette.size(), 3);
    clic(p->Command1);
    EXPECT_EQ(ultimoLavoro().testi.size(), 4 * 3);
    EXPECT_EQ(inCoda(), (QStringList{codiceEt(1), codiceEt(2), codiceEt(3)}));
}

TEST_F(EtichetteBarcode, UnoPerPaginaPrintsEachRowOnASheetOfItsOwn)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 3);
    barcode(codiceEt(2), QStringLiteral("R2"), 0);
    barcode(codiceEt(3), QStringLiteral("R3"), 25);
    barcode(codiceEt(4), QStringLiteral("R4"), 2);
    Printfrm *w = finestra();
    ASSERT_TRUE(w);
    clic(w->Oppc);
    clic(w->Command1);
    EXPECT_FALSE(eAperta(printpreview::nome));
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = ultimoLavoro();
    EXPECT_EQ(r.pagine, 3);
    EXPECT_EQ(r.testiPagina(1).size(), 4 * 3);
    EXPECT_EQ(r.testiPagina(2).size(), 4 * 20);
    EXPECT_EQ(r.testiPagina(3).size(), 4 * 2);
    // The row asking more than a page prints one page and leaves the
    // queue, like the others.
    EXPECT_TRUE(inCoda().isEmpty());
}

TEST_F(EtichetteBarcode, EliminaEmptiesTheQueueOfEverySupplier)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 2);
    barcode(codiceEt(2), QStringLiteral("B1"), 3, FornitoreBianchiEt);
    Printfrm *w = finestra();
    ASSERT_TRUE(w);
    // Asked first, saying how much goes; No keeps the queue.
    const QString domanda = QStringLiteral("eliminare dalla stampa 2 codici Ean (5 etichette) di tutti i fornitori");
    test::attendi(domanda, Risposta::No);
    clic(w->Command3);
    EXPECT_EQ(inCoda().size(), 2);
    test::attendi(domanda, Risposta::Si);
    test::attendi(PrintfrmCodaSvuotata);
    clic(w->Command3);
    eliminaChiuse();
    EXPECT_TRUE(inCoda().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_FALSE(eAperta(Printfrm::nome));
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    // An empty queue: no message, the window stays.
    w = finestra();
    ASSERT_TRUE(w);
    clic(w->Command3);
    EXPECT_TRUE(eAperta(Printfrm::nome));
}

TEST_F(EtichetteBarcode, AnnullaClosesThePreviewAndTheLabelWindow)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 2);
    Printfrm *w = finestra();
    ASSERT_TRUE(w);
    printpreview *p = anteprima(w);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Stampa etichette"));
    EXPECT_EQ(p->Command1->geometry().right(), p->width() - 1);
    EXPECT_EQ(p->Command1->y(), 0);
    EXPECT_EQ(p->Command2->x(), p->Command1->x());
    EXPECT_EQ(p->Command2->y(), p->Command1->height());
    clic(p->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(printpreview::nome));
    EXPECT_FALSE(eAperta(Printfrm::nome));
    EXPECT_EQ(inCoda(), QStringList{codiceEt(1)});
}

TEST_F(EtichetteBarcode, PrintcopiaDrawsNoLabelAndTakesNothingOut)
{
    barcode(codiceEt(1), QStringLiteral("R1"), 2);
    barcode(codiceEt(2), QStringLiteral("B1"), 2, FornitoreBianchiEt);
    auto *c = apri<printcopia>(printcopia::nome);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Preview"));
    clic(c->Command1);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    EXPECT_TRUE(ultimoLavoro().testi.isEmpty());
    EXPECT_TRUE(ultimoLavoro().tratti.isEmpty());
    EXPECT_EQ(inCoda(), (QStringList{codiceEt(1), codiceEt(2)}));
}

TEST_F(EtichetteBarcode, MenuEntryStampaCodiciABarreOpensTheLabelWindow)
{
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("mnusta"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), QStringLiteral("&Stampa Codici a Barre"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    Printfrm *w = aperta<Printfrm>(Printfrm::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print"));
}
