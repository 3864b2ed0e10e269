// con02 driven as a user drives it: a stored document opened by the
// working year with only its lines and two totals on show, the stored
// site, list and stamp duty kept by every save, a line posted, changed by
// the difference and taken back, deletion and registration, the pickers
// answering this window only, and the print button.

#include "prova_editor.h"

#include "core/griglia_righe.h"
#include "items/giacenze.h"
#include "items/scelta_articoli.h"
#include "sales/editor/cassa.h"
#include "sales/editor/con02.h"
#include "sales/editor/editor_fatture.h"
#include "sales/editor/fat02.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QLabel>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::editor;

namespace prova_con02 {

QString c2(const char *t) { return QString::fromUtf8(t); }

class PrimaNotaProva : public prova_editor::ProvaEditori {
protected:
    void SetUp() override
    {
        ProvaEditori::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = c2("ALFA DI D'ANGELO");
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        registro().registra(c2("fat01"), [] { return new QWidget; });
        // An invoice type that moves stock, on a series of its own.
        ASSERT_TRUE(db.exec(c2("DELETE FROM tipodoc WHERE coddoc IN ('FATTIMM', 'FATTRASP')")).ok());
        ASSERT_TRUE(db.exec(c2("DELETE FROM numeri WHERE tipo IN ('FI', 'FT')")).ok());
        inserisci(c2("tipodoc"), {{c2("coddoc"), c2("FATTIMM")}, {c2("dscdoc"), c2("FATTURA IMMEDIATA")},
                                  {c2("numeratore"), c2("FI")}, {c2("archi"), c2("C")}, {c2("maga"), c2("SI")},
                                  {c2("bolli"), c2("S")}, {c2("segno"), c2("M")}, {c2("stafi"), c2("NO")}});
        // A type printed with its transport data.
        inserisci(c2("tipodoc"), {{c2("coddoc"), c2("FATTRASP")}, {c2("dscdoc"), c2("FATTURA ACCOMPAGNATORIA")},
                                  {c2("numeratore"), c2("FT")}, {c2("archi"), c2("C")}, {c2("maga"), c2("NO")},
                                  {c2("stafi"), c2("SI")}});
        inserisci(c2("numeri"), {{c2("codutente"), 1}, {c2("tipo"), c2("FI")}, {c2("anno"), 2026}, {c2("ultnum"), 40}});
        inserisci(c2("numeri"), {{c2("codutente"), 1}, {c2("tipo"), c2("FT")}, {c2("anno"), 2026}, {c2("ultnum"), 3}});
        for (const char *l : {"L1", "L2"})
            inserisci(c2("listini"), {{c2("codlis"), c2(l)}, {c2("dsclistino"), QString(c2("LISTINO ") + c2(l))}});
        // The customer's own list is L2; the stored documents use L1.
        inserisci(c2("clienti"), {{c2("codcliente"), 7}, {c2("dsccliente"), c2("BAR DELL'ANGOLO")},
                                  {c2("codlis"), c2("L2")}, {c2("agente"), 4}, {c2("bolli"), c2("S")},
                                  {c2("impbol"), 9.0}});
        inserisci(c2("sedi"), {{c2("codcliente"), 7}, {c2("codsed"), 3}, {c2("desede"), c2("MAGAZZINO NUOVO")}});
        inserisci(c2("articoli"), {{c2("codart"), c2("A1")}, {c2("desart"), c2("VITE INOX")}, {c2("cosmp"), 4.0},
                                   {c2("qven"), 10.0}, {c2("qgia"), 5.0}, {c2("valgia"), 20.0}});
        inserisci(c2("codean"), {{c2("eanare"), c2("8000000000011")}, {c2("codare"), c2("A1")}, {c2("even"), 10.0},
                                 {c2("egia"), 5.0}});
        const std::pair<const char *, double> prezzi[] = {{"L1", 5.0}, {"L2", 6.0}};
        for (const auto &[l, prezzo] : prezzi)
            inserisci(c2("listi01"), {{c2("codlis"), c2(l)}, {c2("codart"), c2("A1")}, {c2("datval"), c2("2026-01-01")},
                                      {c2("desart"), c2("VITE INOX DA LISTINO")}, {c2("przart"), prezzo},
                                      {c2("ivart"), c2("22")}, {c2("umart"), c2("PZ")}});
    }

    static con02 *primaNota(qint64 numero, qint64 anno = 2026, const char *tipo = "")
    {
        auto *w = qobject_cast<con02 *>(registro().mostraCon(
            c2("con02"), nullptr, sales::invoicing::AperturaDocumento{{1, int(anno), numero}, c2(tipo)}));
        EXPECT_TRUE(w);
        return w;
    }

    // A stored invoice of customer 7 on site 3 ("SEDE DELL'ORTO" as it was
    // stored), list L1, stamp duty 2, registered.
    void documento(qint64 numero, const char *tipo = "FATTIMM", const char *blocco = "F")
    {
        inserisci(c2("fatte"), {{c2("codutente"), 1}, {c2("anno"), 2026}, {c2("numero"), numero},
                                {c2("dataor"), c2("2026-12-01")}, {c2("cliente"), 7}, {c2("codsede"), 3},
                                {c2("dscsede"), c2("SEDE DELL'ORTO")}, {c2("dsccliente"), c2("BAR DELL'ANGOLO")},
                                {c2("codlis"), c2("L1")}, {c2("tipodoc"), c2(tipo)}, {c2("fl1ts"), c2(blocco)},
                                {c2("regis"), QString()}, {c2("causa"), c2("Vendita")}, {c2("bolli"), 2.0},
                                {c2("agente"), 5}, {c2("codpagamento"), 8}});
    }

    void riga(qint64 numero, int bns, const char *iva, double totale, const char *stato = "V")
    {
        inserisci(c2("fatmo"), {{c2("codute"), 1}, {c2("bannoc"), 2026}, {c2("bnumer"), numero}, {c2("bns"), bns},
                                {c2("articoli"), c2("A1")}, {c2("quantita"), 1.0}, {c2("prezzo"), totale},
                                {c2("totrig"), totale}, {c2("iva"), c2(iva)}, {c2("tipmov"), c2("AR")},
                                {c2("bflag1"), c2(stato)}});
    }

    static QString etichettaDi(QWidget *w, QWidget *box)
    {
        const auto etichette = w->findChildren<QLabel *>();
        for (QLabel *l : etichette)
            if (l->buddy() == box)
                return l->text();
        return {};
    }
};

TEST_F(PrimaNotaProva, AStoredDocumentOpensByTheWorkingYearWithItsLinesAndTwoTotals)
{
    documento(41);
    riga(41, 1, "22", 100.0);
    riga(41, 2, "22", 50.0, "O");
    // The opener names another year: the working year holds.
    con02 *w = primaNota(41, 2025);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), c2("Gestione Prima Nota "));
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->chiave().anno, 2026);
    EXPECT_EQ(w->numerw->text(), c2("41"));
    EXPECT_TRUE(w->numerw->isReadOnly());
    EXPECT_EQ(w->dataw->text(), c2("01/12/2026"));
    EXPECT_EQ(w->tipdocw->text(), c2("FATTURA IMMEDIATA"));
    EXPECT_EQ(w->desutew->text().trimmed(), c2("ALFA DI D'ANGELO"));
    EXPECT_EQ(etichettaDi(w, w->dataw), c2("Data Registr."));
    EXPECT_EQ(etichettaDi(w, w->desutew), c2("Società"));
    EXPECT_EQ(w->Grid1->righe(), 2);
    // Sales 100 at 22 %, a gift of 50 with its tax; the header's stamp
    // duty 2: 100 + 22 + 11 + 2.  The gifts and the document's total are
    // all it shows.
    EXPECT_EQ(w->totscw->text().trimmed(), c2("50,00"));
    EXPECT_EQ(w->totalew->text().trimmed(), c2("135,00"));
    for (QWidget *nascosta : std::initializer_list<QWidget *>{
             w->codcliw, w->descliw, w->codsedw, w->desedew, w->codlisw, w->bolliw, w->Statow, w->iva1w,
             w->quantiw, w->timpw, w->tivaw, w->Command8, w->Command9, w->Command10, w->cmd7, w->Command3,
             w->Command7})
        EXPECT_FALSE(nascosta->isVisibleTo(w)) << nascosta->objectName().toStdString();
    for (QWidget *mostrata : std::initializer_list<QWidget *>{w->totscw, w->totalew, w->desutew, w->numerw, w->dataw})
        EXPECT_TRUE(mostrata->isVisibleTo(w)) << mostrata->objectName().toStdString();
    EXPECT_EQ(w->Command4->toolTip(), c2("Stampa Fattura"));
    EXPECT_TRUE(test::mancanti().isEmpty());

    // The document editor shows and stores the same totals.
    const QString totale = w->totalew->text();
    const double memorizzato = testata(41)->real(c2("totale"));
    auto *editor = qobject_cast<fat02 *>(registro().mostraCon(
        c2("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, 41}, QString()}));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->totalew->text(), totale);
    EXPECT_EQ(editor->totscw->text(), w->totscw->text());
    EXPECT_DOUBLE_EQ(testata(41)->real(c2("totale")), memorizzato);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(PrimaNotaProva, ANewDocumentTakesTheNumberHandedOverAndWantsAParty)
{
    con02 *w = primaNota(77);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), c2("77"));
    EXPECT_FALSE(w->numerw->isReadOnly());
    EXPECT_EQ(w->tipoDocumento(), c2("FATTIMM"));
    EXPECT_EQ(w->dataw->text(), QDate::currentDate().toString(c2("dd/MM/yyyy")));
    // Without a number to hand over, the next of the type's series.
    w = primaNota(0);
    EXPECT_EQ(w->numerw->text(), c2("41"));

    // No party: the header is not written, with a clear message; a number
    // 0 is refused as an invoice's, on its box.
    test::attendi(MsgClienteMancante);
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    scrivi(w->numerw, c2("0"));
    test::attendi(MsgNumeroFatturaZero);
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->numerw);
    scrivi(w->numerw, c2("41"));
    scrivi(w->codarw, c2("A1"));
    scrivi(w->quanw, c2("1"));
    scrivi(w->prezzow, c2("5"));
    test::attendi(MsgClienteMancante);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(c2("fatte")), 0);
    EXPECT_EQ(righe(c2("fatmo")), 0);
    EXPECT_EQ(ultnum("FI"), 40);
}

TEST_F(PrimaNotaProva, SavingKeepsTheStoredSiteListStampDutyAndRegistration)
{
    documento(41);
    ASSERT_TRUE(db.exec(c2("UPDATE fatte SET regis = 'R' WHERE numero = 41")).ok());
    con02 *w = primaNota(41);
    ASSERT_TRUE(w);
    // The item's price comes from the document's list, not the customer's.
    scrivi(w->codarw, c2("A1"));
    invio(w->codarw);
    EXPECT_EQ(w->prezzow->text(), c2("5"));
    EXPECT_EQ(w->focusWidget(), w->quanw);
    scrivi(w->dataw, c2("03/12/2026"));
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->codarw);
    scrivi(w->codarw, c2("A1"));
    invio(w->codarw);
    scrivi(w->quanw, c2("2"));
    invio(w->quanw);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto t = testata(41);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(c2("dataor")).left(10), c2("2026-12-03"));
    EXPECT_EQ(t->integer(c2("codsede")), 3);
    EXPECT_EQ(t->text(c2("dscsede")), c2("SEDE DELL'ORTO"));
    EXPECT_EQ(t->text(c2("codlis")), c2("L1"));
    EXPECT_EQ(t->text(c2("regis")), c2("R"));
    EXPECT_DOUBLE_EQ(t->real(c2("bolli")), 2.0);
    EXPECT_EQ(t->integer(c2("agente")), 5);
    EXPECT_EQ(t->integer(c2("codpagamento")), 8);
    // 2 x 5 at 22 % plus the stamp duty 2.
    EXPECT_DOUBLE_EQ(t->real(c2("totale")), 14.2);
    EXPECT_EQ(w->totalew->text().trimmed(), c2("14,20"));

    // A date that is not a date is refused on its box.
    scrivi(w->dataw, c2("31/02/2026"));
    test::attendi(MessaggioDataNonCorretta);
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(41)->text(c2("dataor")).left(10), c2("2026-12-03"));
}

TEST_F(PrimaNotaProva, ALineIsPostedChangedByTheDifferenceAndTakenBackExactly)
{
    documento(41);
    con02 *w = primaNota(41);
    ASSERT_TRUE(w);
    // An empty quantity is refused; a typed 0 is stored and posts nothing.
    scrivi(w->codarw, c2("A1"));
    invio(w->codarw);
    test::attendi(MsgQuantitaVuota);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->quanw);
    battiRiga(w, "A1", "0");
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(linea(41, 1));
    EXPECT_EQ(contatori(), c2("10 5 20 | 10 5"));

    battiRiga(w, "A1", "3");
    auto r = linea(41, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(c2("eanrig")), c2("8000000000011"));
    EXPECT_DOUBLE_EQ(r->real(c2("totrig")), 15.0);
    // A sale: sold +3, on hand -3 at the average cost 4.
    EXPECT_EQ(contatori(), c2("13 2 8 | 13 2"));
    EXPECT_TRUE(w->Command3->isHidden());

    // The chosen line changed to 5 posts 2 more.
    clicRiga(w, 1);
    EXPECT_EQ(w->rigaScelta(), 2);
    EXPECT_TRUE(w->Command3->isVisibleTo(w));
    EXPECT_TRUE(w->Command7->isVisibleTo(w));
    scrivi(w->quanw, c2("5"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_DOUBLE_EQ(linea(41, 2)->real(c2("quantita")), 5.0);
    EXPECT_EQ(contatori(), c2("15 0 0 | 15 0"));
    EXPECT_TRUE(w->Command3->isHidden());

    // "Annulla" lets the chosen line go: the next line is a new one.
    clicRiga(w, 1);
    clic(w->Command7);
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_TRUE(w->Command7->isHidden());

    // Deleting it takes back exactly what was posted; the row chosen
    // from the keyboard this time.
    w->Grid1->setFocus();
    w->Grid1->setCurrentIndex(w->Grid1->model()->index(1, 1));
    QTest::keyClick(w->Grid1, Qt::Key_Return);
    EXPECT_EQ(w->rigaScelta(), 2);
    EXPECT_EQ(w->focusWidget(), w->codarw);
    clic(w->Command3);
    EXPECT_FALSE(linea(41, 2));
    EXPECT_EQ(contatori(), c2("10 5 20 | 10 5"));
    EXPECT_EQ(items::statoGiornale(db, {c2("fatmo"), 1, 2026, 41, 2}).value(), items::StatoGiornale::Stornata);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(PrimaNotaProva, APriceOfZeroSkipsTheVatCheckAndAVatCodeIsStoredAsTyped)
{
    ASSERT_TRUE(db.exec(c2("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES ('04', 'QUATTRO', 4)")).ok());
    documento(41);
    con02 *w = primaNota(41);
    ASSERT_TRUE(w);
    scrivi(w->codarw, c2("A1"));
    invio(w->codarw);
    scrivi(w->quanw, c2("2"));
    scrivi(w->prezzow, c2("0"));
    scrivi(w->ivaw, c2("ZZ"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(linea(41, 1));
    EXPECT_DOUBLE_EQ(linea(41, 1)->real(c2("totrig")), 0.0);

    // A priced line with a code not on file is refused on the VAT box.
    scrivi(w->codarw, c2("A1"));
    invio(w->codarw);
    scrivi(w->quanw, c2("2"));
    scrivi(w->ivaw, c2("ZZ"));
    test::attendi(MsgIvaInesistente);
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->ivaw);
    EXPECT_FALSE(linea(41, 2));

    scrivi(w->ivaw, c2("04"));
    invio(w->ivaw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(linea(41, 2));
    EXPECT_EQ(linea(41, 2)->text(c2("iva")), c2("04"));
    // 2 x 5 at 4 % plus the stamp duty 2.
    EXPECT_EQ(w->totalew->text().trimmed(), c2("12,40"));
}

TEST_F(PrimaNotaProva, DeletingTheDocumentTakesBackItsStockAndLowersTheSeries)
{
    documento(40);
    con02 *w = primaNota(40);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "3");
    EXPECT_EQ(contatori(), c2("13 2 8 | 13 2"));
    test::attendi(DomandaEliminaFattura, Risposta::No);
    clic(w->Command6);
    EXPECT_TRUE(testata(40));
    test::attendi(DomandaEliminaFattura, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(testata(40));
    EXPECT_EQ(righe(c2("fatmo")), 0);
    EXPECT_EQ(contatori(), c2("10 5 20 | 10 5"));
    EXPECT_EQ(ultnum("FI"), 39);
    EXPECT_FALSE(eAperta(c2("con02")));

    // A document sent to the accounts is not deleted.
    documento(12, "FATTIMM", "T");
    w = primaNota(12);
    test::attendi(DomandaEliminaFattura, Risposta::Si);
    test::attendi(MsgDocumentoNonModificabile);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(testata(12));
}

TEST_F(PrimaNotaProva, RegistrationMarksTheDocumentAndOpensTheNextNumber)
{
    documento(41);
    con02 *w = primaNota(41);
    ASSERT_TRUE(w);
    battiRiga(w, "A1", "2");
    const double totale = testata(41)->real(c2("totale"));
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(c2(" | ")).toStdString();
    EXPECT_EQ(testata(41)->text(c2("regis")), c2("R"));
    const data::Row scadenza = **db.first(c2("SELECT * FROM scadenze WHERE codutente = 1"));
    EXPECT_DOUBLE_EQ(scadenza.real(c2("importo")), totale);
    const data::Row cassa = **db.first(c2("SELECT * FROM pnota WHERE codutente = 1"));
    EXPECT_DOUBLE_EQ(cassa.real(c2("importo")), totale);
    w = qobject_cast<con02 *>(registro().aperta(c2("con02")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->nuova());
    EXPECT_EQ(w->numerw->text(), c2("42"));
    EXPECT_EQ(w->tipoDocumento(), c2("FATTIMM"));

    // Registered once only; a later line keeps the mark.
    w = primaNota(41);
    battiRiga(w, "A1", "1");
    EXPECT_EQ(testata(41)->text(c2("regis")), c2("R"));
    test::attendi(MsgVenditaRegistrata);
    clic(w->Command5);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ((**db.first(c2("SELECT COUNT(*) AS n FROM pnota"))).integer(c2("n")), 1);
}

TEST_F(PrimaNotaProva, ThePickersWriteIntoThisWindowOnly)
{
    // The document editor open behind on another document, with boxes of
    // the same names, stays as it is.
    documento(41);
    auto *editor = qobject_cast<fat02 *>(registro().mostraCon(
        c2("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, 0}, c2("FATTIMM")}));
    ASSERT_TRUE(editor);
    con02 *w = primaNota(41);
    ASSERT_TRUE(w);
    w->activateWindow();
    scrivi(w->codarw, c2("A"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    auto *articoli = qobject_cast<SceltaArticoli *>(registro().aperta(c2("Art14c")));
    ASSERT_TRUE(articoli);
    EXPECT_EQ(registro().apertaDa(c2("Art14c")), w);
    ASSERT_GT(articoli->flex1->model()->rowCount(), 0);
    articoli->flex1->setFocus();
    articoli->flex1->setCurrentIndex(articoli->flex1->model()->index(0, 1));
    QTest::keyClick(articoli->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codarw->text(), c2("A1"));
    EXPECT_EQ(w->prezzow->text(), c2("5"));
    EXPECT_EQ(editor->codarw->text(), QString());

    w->ivaw->setFocus();
    QTest::keyClick(w->ivaw, Qt::Key_F3);
    auto *aliquote = qobject_cast<FinestraElenco *>(registro().aperta(c2("ali02")));
    ASSERT_TRUE(aliquote);
    QTest::keyClick(aliquote->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(w->ivaw->text().isEmpty());
    EXPECT_EQ(editor->ivaw->text(), QString());
    EXPECT_TRUE(test::mancanti().isEmpty());

    // F12 in the item code closes the window for the invoice register.
    w->activateWindow();
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F12);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(t("con02")));
    EXPECT_TRUE(eAperta(t("fat01")));
}

TEST_F(PrimaNotaProva, ThePrintButtonPrintsOrOpensTheTransportData)
{
    using Stampa = FinestraRicevente<sales::invoicing::AperturaStampaFatture>;
    using Trasporto = FinestraRicevente<documents::ChiaveDocumento>;
    registro().registra(c2("prt10"), [] { return new Stampa; });
    registro().registra(c2("bol02a"), [] { return new Trasporto; });
    Stampa::ricevuta.reset();
    Trasporto::ricevuta.reset();
    // Nothing to print yet.
    con02 *w = primaNota(0);
    ASSERT_TRUE(w);
    test::attendi(MsgDocumentoNonSalvato);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(Stampa::ricevuta);

    documento(12);
    w = primaNota(12);
    clic(w->Command4);
    ASSERT_TRUE(Stampa::ricevuta);
    EXPECT_EQ(Stampa::ricevuta->dal, 12);
    EXPECT_EQ(Stampa::ricevuta->al, 12);
    EXPECT_FALSE(Trasporto::ricevuta);

    documento(2, "FATTRASP");
    Stampa::ricevuta.reset();
    w = primaNota(2);
    clic(w->Command4);
    ASSERT_TRUE(Trasporto::ricevuta);
    EXPECT_EQ(Trasporto::ricevuta->numero, 2);
    EXPECT_EQ(Trasporto::ricevuta->anno, 2026);
    EXPECT_FALSE(Stampa::ricevuta);
}

} // namespace prova_con02
