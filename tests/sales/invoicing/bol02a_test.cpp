// bol02a driven as a user drives it: the transport data and totals of a
// stored invoice, the totals recomputed as the expenses are typed and
// stored without ever counting the expenses twice, the choices cut to
// their 25 characters, a blocked invoice printed as it is, and the road
// from the delivery-note editor's "Fattura" to the invoice the note went
// into.

#include "tables/finestre_prova.h"

#include "admin/societa.h"
#include "sales/delivery/bol04.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/bol02a.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/invoicing/trasporto_fattura.h"

#include <QComboBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::invoicing;

namespace prova_bol02a {

QString fa2(const char *t) { return QString::fromUtf8(t); }

using StampaFattureProva = FinestraRicevente<AperturaStampaFatture>;

class TrasportoFatturaProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = fa2("DITTA DI PROVA");
        contesto().anno_lavoro = 2026;
        registro().registra(fa2("prt10"), [] { return new StampaFattureProva; });
        StampaFattureProva::ricevuta.reset();
        // The company's card: expenses' VAT under "22".
        inserisci(fa2("utenti"), rigaInizialeUtenti(fa2("DITTA DI PROVA"), 1));
        ASSERT_TRUE(db.exec(fa2("DELETE FROM numeri WHERE tipo IN ('FA', 'BO')")).ok());
        inserisci(fa2("numeri"), {{fa2("codutente"), 1}, {fa2("tipo"), fa2("FA")}, {fa2("anno"), 2026}, {fa2("ultnum"), 10}});
        inserisci(fa2("numeri"), {{fa2("codutente"), 1}, {fa2("tipo"), fa2("BO")}, {fa2("anno"), 2026}, {fa2("ultnum"), 0}});
        inserisci(fa2("clienti"), {{fa2("codcliente"), 7}, {fa2("dsccliente"), fa2("BAR DELL'ANGOLO")},
                                   {fa2("stato"), fa2("A")}});
        // Invoice 3: one sale line of 100,00 at 22%, no transport data.
        inserisci(fa2("fatte"), {{fa2("codutente"), 1}, {fa2("anno"), 2026}, {fa2("numero"), 3},
                                 {fa2("dataor"), fa2("2026-12-01")}, {fa2("tipodoc"), fa2("FATTIMM")},
                                 {fa2("codtipdoc"), fa2("FA")}, {fa2("fl1ts"), fa2("F")}, {fa2("cliente"), 7},
                                 {fa2("dsccliente"), fa2("BAR DELL'ANGOLO")}, {fa2("iva01"), fa2("22")},
                                 {fa2("imp01"), 100}, {fa2("ims01"), 22}, {fa2("totimp"), 100}, {fa2("totiva"), 22},
                                 {fa2("totale"), 122}});
        inserisci(fa2("fatmo"), {{fa2("codute"), 1}, {fa2("bannoc"), 2026}, {fa2("bnumer"), 3}, {fa2("bns"), 1},
                                 {fa2("tipmov"), fa2("AR")}, {fa2("descrizione"), fa2("ACQUA")}, {fa2("quantita"), 10},
                                 {fa2("prezzo"), 10}, {fa2("totrig"), 100}, {fa2("iva"), fa2("22")},
                                 {fa2("bflag1"), fa2("V")}});
    }

    static bol02a *apriFattura(qint64 numero = 3)
    {
        return qobject_cast<bol02a *>(
            registro().mostraCon(fa2("bol02a"), nullptr, documents::ChiaveDocumento{1, 2026, numero}));
    }

    data::Row fattura(qint64 numero = 3)
    {
        return **db.first(fa2("SELECT * FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
    }

    // Types the expenses and presses Enter in their box `volte` times.
    static void spese(bol02a *w, const char *importo, int volte)
    {
        scrivi(w->trasporto.spesew, fa2(importo));
        for (int i = 0; i < volte; ++i)
            QTest::keyClick(w->trasporto.spesew, Qt::Key_Return);
    }

    void totaliSalvati(double totimp, double totiva, double totale, const char *caso)
    {
        SCOPED_TRACE(caso);
        const data::Row f = fattura();
        EXPECT_DOUBLE_EQ(f.real(fa2("totimp")), totimp);
        EXPECT_DOUBLE_EQ(f.real(fa2("totiva")), totiva);
        EXPECT_DOUBLE_EQ(f.real(fa2("totale")), totale);
    }
};

TEST_F(TrasportoFatturaProva, TheExpensesEnterTheTotalsOnceHoweverOftenTheyAreSaved)
{
    bol02a *w = apriFattura();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), fa2("Creazione Fattura"));
    EXPECT_EQ(w->Command2->text(), fa2("Stampa"));
    EXPECT_EQ(w->annobow->text(), fa2("2026"));
    EXPECT_EQ(w->numbow->text(), fa2("3"));
    EXPECT_TRUE(w->numbow->isReadOnly());
    EXPECT_FALSE(w->bloccata());
    EXPECT_EQ(w->trasporto.data1w->text(), fa2("01/12/2026"));
    // No departure on the invoice: tomorrow is proposed.
    EXPECT_EQ(w->trasporto.data2w->text(), QDate::currentDate().addDays(1).toString(fa2("dd/MM/yyyy")));
    EXPECT_EQ(w->totimpw->text(), fa2("100,00"));
    EXPECT_EQ(w->totivaw->text(), fa2("22,00"));
    EXPECT_EQ(w->totalew->text(), fa2("122,00"));

    // Enter recomputes from the lines, not from what the boxes show.
    spese(w, "10", 3);
    EXPECT_EQ(w->totimpw->text(), fa2("100,00"));
    EXPECT_EQ(w->totivaw->text(), fa2("24,20"));
    EXPECT_EQ(w->totalew->text(), fa2("134,20"));
    EXPECT_DOUBLE_EQ(fattura().real(fa2("totale")), 122);

    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fa2(" | ")).toStdString();
    EXPECT_FALSE(eAperta(fa2("bol02a")));
    ASSERT_TRUE(StampaFattureProva::ricevuta);
    EXPECT_EQ(StampaFattureProva::ricevuta->dal, 3);
    EXPECT_EQ(StampaFattureProva::ricevuta->al, 3);
    EXPECT_EQ(StampaFattureProva::ricevuta->anno, 2026);
    data::Row f = fattura();
    EXPECT_DOUBLE_EQ(f.real(fa2("spese")), 10);
    EXPECT_EQ(f.text(fa2("ivaspe")).trimmed(), fa2("22"));
    EXPECT_DOUBLE_EQ(f.real(fa2("imspes")), 2.2);
    EXPECT_EQ(f.text(fa2("dataus")), QDate::currentDate().addDays(1).toString(Qt::ISODate));
    EXPECT_EQ(f.integer(fa2("numfa")), 3);
    EXPECT_EQ(f.integer(fa2("annofa")), 2026);
    totaliSalvati(100, 24.2, 134.2, "prima");

    // Opened and saved again with the same expenses: the same totals.
    w = apriFattura();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->trasporto.spesew->text(), fa2("10"));
    EXPECT_EQ(w->totivaw->text(), fa2("24,20"));
    EXPECT_EQ(w->totalew->text(), fa2("134,20"));
    spese(w, "10", 1);
    EXPECT_EQ(w->totalew->text(), fa2("134,20"));
    clic(w->Command2);
    eliminaChiuse();
    totaliSalvati(100, 24.2, 134.2, "di nuovo");

    // No expenses: back to the lines' totals.
    w = apriFattura();
    ASSERT_TRUE(w);
    spese(w, "0", 1);
    EXPECT_EQ(w->totivaw->text(), fa2("22,00"));
    EXPECT_EQ(w->totalew->text(), fa2("122,00"));
    clic(w->Command2);
    eliminaChiuse();
    totaliSalvati(100, 22, 122, "senza spese");
    EXPECT_DOUBLE_EQ(fattura().real(fa2("imspes")), 0);
    EXPECT_DOUBLE_EQ(fattura().real(fa2("spese")), 0);
}

TEST_F(TrasportoFatturaProva, AChoiceIsStoredCutToItsLength)
{
    inserisci(fa2("porto"), {{fa2("codpor"), 2}, {fa2("dscporto"), fa2("FRANCO DESTINO CON ADDEBITO IN FATTURA")}});
    bol02a *w = apriFattura();
    ASSERT_TRUE(w);
    scegli(w->trasporto.DBCombo2, fa2("FRANCO DESTINO CON ADDEBITO IN FATTURA"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fattura().text(fa2("porto")), fa2("FRANCO DESTINO CON ADDEBI"));
}

TEST_F(TrasportoFatturaProva, TheBoxesRefuseWhatIsNoDateOrNumber)
{
    struct Caso {
        const char *nome;
        std::function<void(bol02a *)> cambia;
        QString messaggio;
    };
    const Caso casi[] = {
        {"data", [](bol02a *w) { scrivi(w->trasporto.data1w, fa2("31/02/2026")); }, fa2("La data inserita non è corretta")},
        {"altro anno", [](bol02a *w) { scrivi(w->trasporto.data1w, fa2("01/12/2025")); },
         documents::MsgDataNonCoincide},
        {"spese", [](bol02a *w) { scrivi(w->trasporto.spesew, fa2("x")); }, fa2("Spese Trasporto")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol02a *w = apriFattura();
        ASSERT_TRUE(w);
        c.cambia(w);
        test::attendi(c.messaggio);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fa2(" | ")).toStdString();
        EXPECT_TRUE(eAperta(fa2("bol02a")));
        EXPECT_TRUE(fattura().isNull(fa2("dataus")));
        EXPECT_FALSE(StampaFattureProva::ricevuta);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

// A blocked or transmitted invoice is shown locked and printed as it is.
TEST_F(TrasportoFatturaProva, ABlockedInvoiceIsOnlyPrinted)
{
    for (const char *sql : {"UPDATE fatte SET fl1ts = 'T'", "UPDATE fatte SET fl1ts = 'F', trx = 'S'"}) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(db.exec(fa2(sql)).ok());
        StampaFattureProva::ricevuta.reset();
        const data::Row prima = fattura();
        bol02a *w = apriFattura();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->bloccata());
        for (QLineEdit *b : {w->trasporto.data1w, w->trasporto.data2w, w->trasporto.spesew, w->trasporto.colliw})
            EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
        EXPECT_FALSE(w->trasporto.DBCombo2->isEnabled());
        test::attendi(MsgFatturaBloccata);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        const data::Row dopo = fattura();
        for (const QString &campo : prima.names())
            EXPECT_EQ(dopo.value(campo), prima.value(campo)) << campo.toStdString();
        EXPECT_FALSE(eAperta(fa2("bol02a")));
        ASSERT_TRUE(StampaFattureProva::ricevuta);
        EXPECT_EQ(StampaFattureProva::ricevuta->dal, 3);
        EXPECT_EQ(StampaFattureProva::ricevuta->anno, 2026);
    }
}

TEST_F(TrasportoFatturaProva, AnInvoiceNotOnFileOpensNothing)
{
    test::attendi(MsgFatturaNonPresente);
    EXPECT_FALSE(apriFattura(99));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// "Fattura" in the delivery-note editor opens the invoice the note went
// into; a note no invoice holds says so and opens nothing.
TEST_F(TrasportoFatturaProva, FromTheNoteEditorToTheInvoiceOfTheNote)
{
    inserisci(fa2("articoli"), {{fa2("codart"), fa2("A1")}, {fa2("desart"), fa2("VITE")}, {fa2("qgia"), 100},
                                {fa2("cosmp"), 1}});
    inserisci(fa2("codean"), {{fa2("eanare"), fa2("E1")}, {fa2("codare"), fa2("A1")}, {fa2("egia"), 100}});
    sales::delivery::TestataBolla h;
    h.chiave = {1, 2026, 0};
    h.nuova = true;
    h.data = fa2("05/12/2026");
    h.cliente = 7;
    h.dsccliente = fa2("BAR DELL'ANGOLO");
    sales::delivery::RigaBolla r;
    r.quantita = Decimal::fromInt(4);
    r.prezzo = Decimal::fromInt(5);
    r.campi = {{fa2("eanrig"), fa2("E1")}, {fa2("descrizione"), fa2("VITE")}, {fa2("iva"), fa2("22")}};
    auto fatta = sales::delivery::salvaRigaBolla(db, h, r);
    ASSERT_TRUE(fatta.ok()) << fatta.error().toStdString();
    const qint64 fatturata = fatta->chiave.numero;
    auto vuota = sales::delivery::salvaTestataBolla(db, h);
    ASSERT_TRUE(vuota.ok()) << vuota.error().toStdString();
    const qint64 senzaFattura = vuota->numero;

    auto editore = [](qint64 numero) {
        auto *w = qobject_cast<bol04 *>(registro().mostraCon(
            fa2("bol04"), nullptr, sales::delivery::AperturaBolla{{1, 2026, numero}, false}));
        EXPECT_TRUE(w);
        return w;
    };

    // Only the note with a line goes into an invoice; the other stays.
    SelezioneFatturazione s;
    s.societa = 1;
    s.dal = QDate(2026, 12, 5);
    s.al = QDate(2026, 12, 5);
    s.dataFattura = QDate(2026, 12, 31);
    s.anno = 2026;
    ASSERT_TRUE(db.exec(fa2("UPDATE bolte SET flagfa = 'C' WHERE numero = ?"), {senzaFattura}).ok());
    auto esito = fatturaBolle(db, s);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    ASSERT_EQ(esito->fatture, 1);
    ASSERT_TRUE(db.exec(fa2("UPDATE bolte SET flagfa = 'B' WHERE numero = ?"), {senzaFattura}).ok());
    const qint64 righeFatte = righe(fa2("fatte"));

    bol04 *w = editore(senzaFattura);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command1->isEnabled());
    test::attendi(nessunaFatturaDellaBolla({1, 2026, senzaFattura}));
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fa2(" | ")).toStdString();
    EXPECT_FALSE(eAperta(fa2("bol02a")));
    // The editor stays, the user is where he was.
    EXPECT_TRUE(eAperta(fa2("bol04")));
    EXPECT_EQ(righe(fa2("fatte")), righeFatte);
    EXPECT_FALSE(StampaFattureProva::ricevuta);
    registro().chiudiTutte();
    eliminaChiuse();

    // The invoiced note, blocked afterwards, leads to its invoice.
    ASSERT_TRUE(db.exec(fa2("UPDATE bolte SET flagfa = 'C' WHERE numero = ?"), {fatturata}).ok());
    w = editore(fatturata);
    ASSERT_TRUE(w);
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(fa2(" | ")).toStdString();
    auto *f = aperta<bol02a>(fa2("bol02a"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(eAperta(fa2("bol04")));
    EXPECT_EQ(f->annobow->text(), fa2("2026"));
    EXPECT_EQ(f->numbow->text(), QString::number(esito->primo));
    EXPECT_EQ(f->totimpw->text(), fa2("20,00"));
    EXPECT_EQ(f->totivaw->text(), fa2("4,40"));
}

} // namespace prova_bol02a
