// bol02 and bol02c driven as a user drives them: the immediate invoice
// opened from the order editor's "FATTURA" with the customer, the card's
// notes, the year and the number offered and today's transport data; the
// refusals of the boxes, each writing nothing; the number typed over one
// already in use; the invoice written with its stamp duty, expenses and
// totals, and handed to the print window once the order editor has gone;
// the credit note reversing a stored invoice, which stays as it was with
// the window that opened the note.

#include "tables/finestre_prova.h"

#include "admin/societa.h"
#include "core/righe_griglia.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "documents/trasporto.h"
#include "sales/invoicing/bol02.h"
#include "sales/invoicing/bol02c.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/conversioni_fattura.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/ven02.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::invoicing;

namespace prova_bol02 {

QString fi2(const char *t) { return QString::fromUtf8(t); }

// The invoice print window as these windows hand it over.
using StampaFattureProva = FinestraRicevente<AperturaStampaFatture>;

class CreazioneFatturaProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        anno = QDate::currentDate().year();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = fi2("DITTA DI PROVA");
        contesto().anno_lavoro = anno;
        registro().registra(fi2("ven03"), [] { return new QWidget; });
        // The print window's stand-in records what it is handed.
        conStampa();
        StampaFattureProva::ricevuta.reset();
        // The company's card: stamp duty under "53" (0%), expenses under "22".
        inserisci(fi2("utenti"), rigaInizialeUtenti(fi2("DITTA DI PROVA"), 1));
        ASSERT_TRUE(db.exec(fi2("DELETE FROM numeri WHERE tipo = 'FA'")).ok());
        inserisci(fi2("numeri"), {{fi2("codutente"), 1}, {fi2("tipo"), fi2("FA")}, {fi2("anno"), anno}, {fi2("ultnum"), 10}});
        inserisci(fi2("listini"), {{fi2("codlis"), fi2("L1")}, {fi2("dsclistino"), fi2("LISTINO BAR")}});
        inserisci(fi2("clienti"), {{fi2("codcliente"), 7}, {fi2("dsccliente"), fi2("BAR DELL'ANGOLO")},
                                   {fi2("piva"), fi2("01234567897")}, {fi2("codlis"), fi2("L1")}, {fi2("stato"), fi2("A")},
                                   {fi2("note"), fi2("PAGA A 30 GG")}, {fi2("bolli"), fi2("S")}, {fi2("impbol"), 2}});
        for (const auto &[articolo, ean] : {std::pair{"ACQUA", "8001"}, std::pair{"VINO", "8002"}}) {
            inserisci(fi2("articoli"), {{fi2("codart"), fi2(articolo)}, {fi2("desart"), fi2(articolo)}, {fi2("prisec"), 1},
                                        {fi2("qgia"), 100}, {fi2("cosmp"), 0.2}, {fi2("valgia"), 20}});
            inserisci(fi2("codean"), {{fi2("eanare"), fi2(ean)}, {fi2("codare"), fi2(articolo)}, {fi2("econv"), 1},
                                      {fi2("egia"), 100}});
        }
        inserisci(fi2("testa"), {{fi2("codutente"), 1}, {fi2("anno"), anno}, {fi2("numero"), 5},
                                 {fi2("dataor"), QDate::currentDate().toString(Qt::ISODate)}, {fi2("cliente"), 7},
                                 {fi2("dsccliente"), fi2("BAR DELL'ANGOLO")}, {fi2("codlis"), fi2("L1")},
                                 {fi2("codpagamento"), 2}, {fi2("flagfa"), fi2("L")}});
        // 2 x 3,00 and 4 x 1,50, both at 22%.
        rigaOrdine(1, "ACQUA", "8001", 2, 3);
        rigaOrdine(2, "VINO", "8002", 4, 1.5);
    }

    void rigaOrdine(int bns, const char *articolo, const char *ean, double quantita, double prezzo, qint64 ordine = 5)
    {
        inserisci(fi2("movimenti"), {{fi2("codute"), 1}, {fi2("bannoc"), anno}, {fi2("bnumer"), ordine}, {fi2("bns"), bns},
                                     {fi2("tipmov"), fi2("AR")}, {fi2("articoli"), fi2(articolo)},
                                     {fi2("eanrig"), fi2(ean)}, {fi2("quantita"), quantita}, {fi2("prezzo"), prezzo},
                                     {fi2("totrig"), quantita * prezzo}, {fi2("iva"), fi2("22")},
                                     {fi2("bflag1"), fi2("V")}});
    }

    static void conStampa() { registro().registra(fi2("prt10"), [] { return new StampaFattureProva; }); }

    // The order editor on order 5, and its "FATTURA".
    bol02 *dallOrdine()
    {
        auto *editore = registro().mostra<ven02>(nullptr, sales::orders::AperturaOrdine{{1, anno, 5}, {}, {}});
        EXPECT_TRUE(editore);
        if (!editore)
            return nullptr;
        EXPECT_TRUE(editore->Command2->isEnabled());
        clic(editore->Command2);
        auto *w = aperta<bol02>(fi2("bol02"));
        EXPECT_TRUE(w);
        return w;
    }

    // The window on order 5 as the order editor opens it.
    bol02 *sullOrdine(qint64 ordine = 5)
    {
        auto *w = qobject_cast<bol02 *>(
            registro().mostraCon(fi2("bol02"), nullptr, sales::orders::AperturaOrdine{{1, anno, ordine}, {}, {}}));
        EXPECT_TRUE(w);
        return w;
    }

    std::optional<data::Row> fattura(qint64 numero)
    {
        auto r = db.first(fi2("SELECT * FROM fatte WHERE codutente = 1 AND anno = ? AND numero = ?"), {anno, numero});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    qint64 conta(const char *sql) { return (**db.first(fi2(sql))).integer(fi2("n")); }

    QString statoOrdine() { return riga(fi2("testa"), fi2("numero"), 5)->text(fi2("flagfa")); }

    qint64 ultnum()
    {
        return (**db.first(fi2("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'FA' AND anno = ?"), {anno}))
            .integer(fi2("ultnum"));
    }

    int anno = 0;
};

TEST_F(CreazioneFatturaProva, FromTheOrderEditorTheInvoiceIsMadeAndHandedToThePrintWindow)
{
    conStampa();
    bol02 *w = dallOrdine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), fi2("Creazione Fattura"));
    EXPECT_EQ(w->Command2->text(), fi2("Crea Fattura"));
    EXPECT_EQ(w->desutew->text(), fi2("DITTA DI PROVA"));
    EXPECT_EQ(w->codcliw->text(), fi2("7"));
    EXPECT_EQ(w->descliw->text(), fi2("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->notecw->text(), fi2("PAGA A 30 GG"));
    EXPECT_EQ(w->annobow->text(), QString::number(anno));
    EXPECT_EQ(w->numbow->text(), fi2("11"));
    const QString oggi = QDate::currentDate().toString(fi2("dd/MM/yyyy"));
    EXPECT_EQ(w->trasporto.data1w->text(), oggi);
    EXPECT_EQ(w->trasporto.data2w->text(), oggi);
    EXPECT_EQ(w->trasporto.oraw->text().size(), 5);
    for (QLineEdit *b : {w->trasporto.colliw, w->trasporto.pesow, w->trasporto.spesew})
        EXPECT_EQ(b->text(), fi2("0")) << b->objectName().toStdString();
    for (QLineEdit *b : {w->desutew, w->codcliw, w->descliw, w->notecw})
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
    EXPECT_FALSE(w->annobow->isReadOnly());
    EXPECT_FALSE(w->numbow->isReadOnly());

    scrivi(w->trasporto.spesew, fi2("10"));
    scrivi(w->trasporto.colliw, fi2("3"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();

    ASSERT_EQ(righe(fi2("fatte")), 1);
    auto f = fattura(11);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text(fi2("tipodoc")).trimmed(), fi2("FATTIMM"));
    EXPECT_EQ(f->text(fi2("fl1ts")), fi2("F"));
    EXPECT_EQ(f->integer(fi2("cliente")), 7);
    EXPECT_EQ(f->text(fi2("dataor")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(f->integer(fi2("numfa")), 11);
    EXPECT_DOUBLE_EQ(f->real(fi2("colli")), 3);
    EXPECT_DOUBLE_EQ(f->real(fi2("spese")), 10);
    EXPECT_EQ(f->text(fi2("ivaspe")).trimmed(), fi2("22"));
    EXPECT_DOUBLE_EQ(f->real(fi2("imspes")), 2.2);
    EXPECT_DOUBLE_EQ(f->real(fi2("bolli")), 2);
    // Lines 12,00 with 2,64 of VAT; the expenses' VAT 2,20 joins the VAT,
    // stamp duty and expenses the total only.
    EXPECT_DOUBLE_EQ(f->real(fi2("totimp")), 12);
    EXPECT_DOUBLE_EQ(f->real(fi2("totiva")), 4.84);
    EXPECT_DOUBLE_EQ(f->real(fi2("totale")), 28.84);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatmo"), 2);
    EXPECT_EQ(ultnum(), 11);
    EXPECT_EQ(statoOrdine(), fi2("F"));

    // The order editor and this window are gone, the print window has the
    // invoice.
    EXPECT_FALSE(eAperta(fi2("bol02")));
    EXPECT_FALSE(eAperta(fi2("ven02")));
    ASSERT_TRUE(StampaFattureProva::ricevuta);
    EXPECT_EQ(StampaFattureProva::ricevuta->dal, 11);
    EXPECT_EQ(StampaFattureProva::ricevuta->al, 11);
    EXPECT_EQ(StampaFattureProva::ricevuta->anno, anno);
    EXPECT_EQ(contesto<ContestoOrdini>().numero_vendita, 0);
}

TEST_F(CreazioneFatturaProva, AnInvoiceWithoutExpensesIsMadeAndHandedToThePrint)
{
    bol02 *w = dallOrdine();
    ASSERT_TRUE(w);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto f = fattura(11);
    ASSERT_TRUE(f);
    // No expenses: no VAT on them, the stamp duty in the total only.
    EXPECT_DOUBLE_EQ(f->real(fi2("imspes")), 0);
    EXPECT_DOUBLE_EQ(f->real(fi2("totiva")), 2.64);
    EXPECT_DOUBLE_EQ(f->real(fi2("totale")), 16.64);
    EXPECT_FALSE(eAperta(fi2("bol02")));
    EXPECT_FALSE(eAperta(fi2("ven02")));
    ASSERT_TRUE(StampaFattureProva::ricevuta);
    EXPECT_EQ(StampaFattureProva::ricevuta->documento, 11);
    EXPECT_TRUE(StampaFattureProva::ricevuta->dagliOrdini);
}

// The exit writes nothing and leaves the order editor open behind.
TEST_F(CreazioneFatturaProva, TheExitLeavesTheOrderEditorOpen)
{
    bol02 *w = dallOrdine();
    ASSERT_TRUE(w);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(fi2("bol02")));
    EXPECT_TRUE(eAperta(fi2("ven02")));
    EXPECT_EQ(righe(fi2("fatte")), 0);
    EXPECT_EQ(statoOrdine(), fi2("L"));
}

// Each box's refusal: a message, the window open with what was typed, and
// nothing written.
TEST_F(CreazioneFatturaProva, BadInputIsRefusedOnItsBox)
{
    conStampa();
    const QString altroAnno = fi2("10/12/%1").arg(anno - 1);
    struct Caso {
        const char *nome;
        std::function<void(bol02 *)> cambia;
        QString messaggio;
    };
    const Caso casi[] = {
        {"data impossibile", [](bol02 *w) { scrivi(w->trasporto.data1w, fi2("31/02/2026")); }, MessaggioDataNonCorretta},
        {"data vuota", [](bol02 *w) { w->trasporto.data1w->clear(); }, MessaggioDataNonCorretta},
        {"uscita non data", [](bol02 *w) { scrivi(w->trasporto.data2w, fi2("abc")); }, MessaggioDataNonCorretta},
        {"ora", [](bol02 *w) { scrivi(w->trasporto.oraw, fi2("25:99")); }, documents::MsgOraNonCorretta},
        {"colli", [](bol02 *w) { scrivi(w->trasporto.colliw, fi2("x")); }, fi2("Nr.Colli")},
        {"spese", [](bol02 *w) { scrivi(w->trasporto.spesew, fi2("x")); }, fi2("Spese Trasporto")},
        {"anno", [](bol02 *w) { scrivi(w->annobow, fi2("abc")); }, fi2("L'anno inserito non è corretto")},
        {"numero", [](bol02 *w) { scrivi(w->numbow, fi2("-3")); }, fi2("Il numero inserito non è corretto")},
        {"altro anno",
         [altroAnno](bol02 *w) {
             scrivi(w->trasporto.data1w, altroAnno);
             scrivi(w->trasporto.data2w, altroAnno);
         },
         documents::MsgDataNonCoincide},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol02 *w = sullOrdine();
        ASSERT_TRUE(w);
        scrivi(w->trasporto.pesow, fi2("12,5"));
        c.cambia(w);
        test::attendi(c.messaggio);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();
        EXPECT_TRUE(eAperta(fi2("bol02")));
        EXPECT_EQ(w->trasporto.pesow->text(), fi2("12,5"));
        EXPECT_EQ(righe(fi2("fatte")), 0);
        EXPECT_EQ(righe(fi2("fatmo")), 0);
        EXPECT_EQ(ultnum(), 10);
        EXPECT_EQ(statoOrdine(), fi2("L"));
        EXPECT_FALSE(StampaFattureProva::ricevuta);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

// Enter in "Spese Trasporto" checks the expenses: a text that is not a
// number keeps the focus there; a number lets it go on to the button.
TEST_F(CreazioneFatturaProva, EnterOnExpensesThatAreNoNumberKeepsTheFocus)
{
    bol02 *w = sullOrdine();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->trasporto.spesew->setFocus();
    scrivi(w->trasporto.spesew, fi2("x"));
    test::attendi(fi2("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero"));
    QTest::keyClick(w->trasporto.spesew, Qt::Key_Return);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->trasporto.spesew);
    EXPECT_EQ(righe(fi2("fatte")), 0);

    scrivi(w->trasporto.spesew, fi2("7,5"));
    QTest::keyClick(w->trasporto.spesew, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);
    EXPECT_EQ(righe(fi2("fatte")), 0);
}

// The number offered is the series' next; a number another document
// holds is refused and the window stays for another try.
TEST_F(CreazioneFatturaProva, ANumberAlreadyInUseIsRefusedAndTheOfferedOneMade)
{
    conStampa();
    inserisci(fi2("fatte"), {{fi2("codutente"), 1}, {fi2("anno"), anno}, {fi2("numero"), 7},
                             {fi2("tipodoc"), fi2("FATTDIFF")}, {fi2("cliente"), 9}, {fi2("fl1ts"), fi2("F")}});
    bol02 *w = sullOrdine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numbow->text(), fi2("11"));
    scrivi(w->numbow, fi2("7"));
    test::attendi(MsgNumeroFatturaCreato);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(fi2("bol02")));
    EXPECT_EQ(righe(fi2("fatte")), 1);
    EXPECT_EQ(righe(fi2("fatmo")), 0);
    EXPECT_EQ(statoOrdine(), fi2("L"));
    EXPECT_EQ(fattura(7)->integer(fi2("cliente")), 9);

    // The last number issued, typed again, is refused the same way, never
    // replaced by the next one.
    inserisci(fi2("fatte"), {{fi2("codutente"), 1}, {fi2("anno"), anno}, {fi2("numero"), 10},
                             {fi2("tipodoc"), fi2("FATTIMM")}, {fi2("cliente"), 9}, {fi2("fl1ts"), fi2("F")}});
    scrivi(w->numbow, fi2("10"));
    test::attendi(MsgNumeroFatturaCreato);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(fi2("bol02")));
    EXPECT_EQ(righe(fi2("fatte")), 2);
    EXPECT_FALSE(fattura(11));

    scrivi(w->numbow, fi2("11"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(fi2("bol02")));
    ASSERT_TRUE(fattura(11));
    EXPECT_EQ(fattura(11)->integer(fi2("cliente")), 7);
    EXPECT_EQ(ultnum(), 11);
    ASSERT_TRUE(StampaFattureProva::ricevuta);
    EXPECT_EQ(StampaFattureProva::ricevuta->dal, 11);
}

// The number typed: a lower free one fills a hole and leaves the series
// where it was; one at or beyond the series' next, or none, takes the
// next.
TEST_F(CreazioneFatturaProva, TheNumberTypedFillsAHoleOrTakesTheSeriesNext)
{
    struct Caso {
        const char *digitato;
        qint64 numero;
        qint64 ultimo;
    };
    const Caso casi[] = {{"5", 5, 10}, {"15", 11, 11}, {"11", 11, 11}, {"", 11, 11}};
    qint64 ordine = 20;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.digitato);
        // Each case invoices an order of its own.
        ++ordine;
        inserisci(fi2("testa"), {{fi2("codutente"), 1}, {fi2("anno"), anno}, {fi2("numero"), ordine},
                                 {fi2("dataor"), QDate::currentDate().toString(Qt::ISODate)}, {fi2("cliente"), 7},
                                 {fi2("dsccliente"), fi2("BAR DELL'ANGOLO")}, {fi2("flagfa"), fi2("L")}});
        rigaOrdine(1, "ACQUA", "8001", 2, 3, ordine);
        bol02 *w = sullOrdine(ordine);
        ASSERT_TRUE(w);
        scrivi(w->numbow, fi2(c.digitato));
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();
        EXPECT_FALSE(eAperta(fi2("bol02")));
        ASSERT_EQ(righe(fi2("fatte")), 1);
        EXPECT_TRUE(fattura(c.numero));
        EXPECT_EQ(ultnum(), c.ultimo);
        registro().chiudiTutte();
        eliminaChiuse();
        for (const char *sql : {"DELETE FROM fatte", "DELETE FROM fatmo", "UPDATE numeri SET ultnum = 10 WHERE tipo = 'FA'"})
            ASSERT_TRUE(db.exec(fi2(sql)).ok());
    }
}

// An item line priced 0 stops the invoice before anything is written.
TEST_F(CreazioneFatturaProva, AnItemPricedZeroStopsTheInvoice)
{
    ASSERT_TRUE(db.exec(fi2("UPDATE movimenti SET prezzo = 0, totrig = 0 WHERE bns = 2")).ok());
    bol02 *w = sullOrdine();
    ASSERT_TRUE(w);
    test::attendi(MsgPrezzoZero);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(fi2("bol02")));
    EXPECT_EQ(righe(fi2("fatte")), 0);
    EXPECT_EQ(righe(fi2("fatmo")), 0);
    EXPECT_EQ(ultnum(), 10);
    EXPECT_EQ(statoOrdine(), fi2("L"));
}

// Opened on an order no longer on file, it says so and does not open.
TEST_F(CreazioneFatturaProva, AnOrderNotOnFileOpensNothing)
{
    test::attendi(sales::delivery::MsgOrdineNonPresente);
    EXPECT_FALSE(registro().mostraCon(fi2("bol02"), nullptr, sales::orders::AperturaOrdine{{1, anno, 99}, {}, {}}));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(fi2("bol02")));
}

// The credit note reversing invoice 3 (one line of 10 x 10,00 at 22%).
class StornoFatturaProva : public CreazioneFatturaProva {
protected:
    void SetUp() override
    {
        CreazioneFatturaProva::SetUp();
        inserisci(fi2("fatte"), {{fi2("codutente"), 1}, {fi2("anno"), anno}, {fi2("numero"), 3},
                                 {fi2("dataor"), fi2("%1-01-15").arg(anno)}, {fi2("tipodoc"), fi2("FATTIMM")},
                                 {fi2("codtipdoc"), fi2("FA")}, {fi2("fl1ts"), fi2("F")}, {fi2("cliente"), 7},
                                 {fi2("dsccliente"), fi2("BAR DELL'ANGOLO")}, {fi2("totimp"), 100},
                                 {fi2("totiva"), 22}, {fi2("totale"), 122}});
        inserisci(fi2("fatmo"), {{fi2("codute"), 1}, {fi2("bannoc"), anno}, {fi2("bnumer"), 3}, {fi2("bns"), 1},
                                 {fi2("tipmov"), fi2("AR")}, {fi2("articoli"), fi2("ACQUA")}, {fi2("eanrig"), fi2("8001")},
                                 {fi2("quantita"), 10}, {fi2("prezzo"), 10}, {fi2("totrig"), 100}, {fi2("iva"), fi2("22")},
                                 {fi2("bflag1"), fi2("V")}});
    }

    bol02c *storno(QWidget *opener, qint64 numero = 3)
    {
        return qobject_cast<bol02c *>(
            registro().mostraCon(fi2("bol02c"), opener, documents::ChiaveDocumento{1, anno, numero}));
    }

    std::pair<data::Row, data::Row> fattura3()
    {
        return {**db.first(fi2("SELECT * FROM fatte WHERE numero = 3")),
                **db.first(fi2("SELECT * FROM fatmo WHERE bnumer = 3"))};
    }
};

TEST_F(StornoFatturaProva, TheCreditNoteReversesTheInvoiceAndLeavesItAsItWas)
{
    conStampa();
    // The invoice editor, standing in as the window that opens the note.
    registro().registra(fi2("fat02"), [] { return new QWidget; });
    QWidget *editore = registro().mostra(fi2("fat02"));
    ASSERT_TRUE(editore);
    const auto [testataPrima, rigaPrima] = fattura3();
    bol02c *w = storno(editore);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), fi2("Storno Totale Fattura"));
    EXPECT_EQ(w->Command2->text(), fi2("Crea N.C."));
    EXPECT_EQ(w->codcliw->text(), fi2("7"));
    EXPECT_EQ(w->descliw->text(), fi2("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->notecw->text(), fi2("PAGA A 30 GG"));
    EXPECT_EQ(w->numbow->text(), fi2("11"));

    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();
    auto nota = fattura(11);
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->text(fi2("tipodoc")).trimmed(), fi2("NCREDCLI"));
    EXPECT_EQ(nota->integer(fi2("cliente")), 7);
    EXPECT_DOUBLE_EQ(nota->real(fi2("totimp")), -100);
    EXPECT_DOUBLE_EQ(nota->real(fi2("totiva")), -22);
    // The card's stamp duty counts, positive, in the total.
    EXPECT_DOUBLE_EQ(nota->real(fi2("bolli")), 2);
    EXPECT_DOUBLE_EQ(nota->real(fi2("totale")), -120);
    auto rigaNota = db.first(fi2("SELECT * FROM fatmo WHERE bnumer = 11"));
    ASSERT_TRUE(rigaNota.ok() && rigaNota->has_value());
    EXPECT_DOUBLE_EQ((**rigaNota).real(fi2("quantita")), -10);
    EXPECT_DOUBLE_EQ((**rigaNota).real(fi2("totrig")), -100);
    EXPECT_EQ((**rigaNota).integer(fi2("numbo")), 3);
    EXPECT_EQ(ultnum(), 11);

    // The invoice and its opener are as they were.
    const auto [testataDopo, rigaDopo] = fattura3();
    for (const QString &campo : testataPrima.names())
        EXPECT_EQ(testataDopo.value(campo), testataPrima.value(campo)) << campo.toStdString();
    for (const QString &campo : rigaPrima.names())
        EXPECT_EQ(rigaDopo.value(campo), rigaPrima.value(campo)) << campo.toStdString();
    EXPECT_TRUE(eAperta(fi2("fat02")));
    EXPECT_TRUE(editore->isVisible());
    EXPECT_FALSE(eAperta(fi2("bol02c")));
    ASSERT_TRUE(StampaFattureProva::ricevuta);
    EXPECT_EQ(StampaFattureProva::ricevuta->dal, 11);
    EXPECT_EQ(StampaFattureProva::ricevuta->al, 11);
    EXPECT_EQ(StampaFattureProva::ricevuta->anno, anno);
}

// As the immediate invoice does, a completed credit note closes the order
// editor when one is open, and leaves no order as the current sale.
TEST_F(StornoFatturaProva, ACompletedNoteClosesAnOpenOrderEditor)
{
    registro().registra(fi2("fat02"), [] { return new QWidget; });
    QWidget *editore = registro().mostra(fi2("fat02"));
    ASSERT_TRUE(editore);
    ASSERT_TRUE(registro().mostra<ven02>(nullptr, sales::orders::AperturaOrdine{{1, anno, 5}, {}, {}}));
    bol02c *w = storno(editore);
    ASSERT_TRUE(w);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();
    ASSERT_TRUE(fattura(11));
    EXPECT_FALSE(eAperta(fi2("bol02c")));
    EXPECT_TRUE(eAperta(fi2("fat02")));
    EXPECT_FALSE(eAperta(fi2("ven02")));
    EXPECT_EQ(contesto<ContestoOrdini>().numero_vendita, 0);
}

// Expenses typed in the credit note count with their own sign; a second
// reversal of the same invoice is refused, naming the note.
TEST_F(StornoFatturaProva, TheNotesExpensesAndASecondReversal)
{
    bol02c *w = storno(nullptr);
    ASSERT_TRUE(w);
    scrivi(w->trasporto.spesew, fi2("10"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();
    auto nota = fattura(11);
    ASSERT_TRUE(nota);
    EXPECT_DOUBLE_EQ(nota->real(fi2("spese")), 10);
    EXPECT_DOUBLE_EQ(nota->real(fi2("imspes")), 2.2);
    EXPECT_DOUBLE_EQ(nota->real(fi2("totimp")), -100);
    EXPECT_DOUBLE_EQ(nota->real(fi2("totiva")), -19.8);
    EXPECT_DOUBLE_EQ(nota->real(fi2("totale")), -100 - 19.8 + 2 + 10);

    w = storno(nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numbow->text(), fi2("12"));
    test::attendi(fatturaGiaStornata(anno, 11));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fi2(" | ")).toStdString();
    EXPECT_TRUE(eAperta(fi2("bol02c")));
    EXPECT_EQ(righe(fi2("fatte")), 2);
    EXPECT_EQ(ultnum(), 11);
}

TEST_F(StornoFatturaProva, AnInvoiceNotOnFileOpensNothing)
{
    test::attendi(MsgFatturaNonPresente);
    EXPECT_FALSE(storno(nullptr, 99));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(fi2("bol02c")));
    EXPECT_EQ(righe(fi2("fatte")), 1);
}

} // namespace prova_bol02
