// bol03 driven as a user drives it: the opening values, the year and its
// first number, the customer and site lookups and their refusals, the
// pickers answering this window only, the run's refusals writing nothing,
// a run with its progress, closing message and hand-over to the print
// window, and nothing to invoice.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "customers/contesto_clienti.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/age03.h"
#include "sales/invoicing/bol03.h"
#include "sales/invoicing/bol07.h"
#include "sales/invoicing/controllo_bolle.h"
#include "sales/invoicing/contesto_fatture.h"
#include "documents/controlli_cliente.h"
#include "sales/orders/ordini.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::invoicing;

namespace prova_bol03 {

QString b3(const char *t) { return QString::fromUtf8(t); }

using StampaProva = FinestraRicevente<AperturaStampaFatture>;

class FatturazioneDifferitaProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = b3("DITTA DELL'ANNO");
        contesto().anno_lavoro = 2026;
        contesto<ContestoClienti>().codice_cliente_fatturazione = 0;
        contesto<ContestoFatturazione>().anno_controllo = 0;
        StampaProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(b3("DELETE FROM numeri")).ok());
        inserisci(b3("numeri"), {{b3("codutente"), 1}, {b3("tipo"), b3("FA")}, {b3("anno"), 2026}, {b3("ultnum"), 40}});
        inserisci(b3("clienti"), {{b3("codcliente"), 7}, {b3("dsccliente"), b3("BAR DELL'ANGOLO")}});
        inserisci(b3("clienti"), {{b3("codcliente"), 8}, {b3("dsccliente"), b3("ROSSI")}});
        inserisci(b3("sedi"), {{b3("codcliente"), 7}, {b3("codsed"), 2}, {b3("desede"), b3("MAGAZZINO NORD")}});
    }

    static bol03 *finestra()
    {
        auto *w = registro().mostra<bol03>();
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A note to invoice of one line of 10 at VAT 22.
    void bolla(qint64 numero, qint64 cliente, const char *data)
    {
        inserisci(b3("bolte"), {{b3("codutente"), 1}, {b3("anno"), 2026}, {b3("numero"), numero},
                                {b3("dataor"), b3(data)}, {b3("cliente"), cliente}, {b3("flagfa"), b3("B")},
                                {b3("dsccliente"), b3("CLIENTE")}, {b3("tipodoc"), b3("DDTVEN")}});
        inserisci(b3("bolmo"), {{b3("codute"), 1}, {b3("bannoc"), 2026}, {b3("bnumer"), numero}, {b3("bns"), 1},
                                {b3("tipmov"), b3("AR")}, {b3("quantita"), 1.0}, {b3("prezzo"), 10.0},
                                {b3("totrig"), 10.0}, {b3("iva"), b3("22")}});
    }

    static void date(bol03 *w, const char *dal, const char *al, const char *fattura)
    {
        scrivi(w->data1w, b3(dal));
        scrivi(w->data2w, b3(al));
        scrivi(w->datafaw, b3(fattura));
    }
};

TEST_F(FatturazioneDifferitaProva, OpensOnTheCompanyTheYearAndTheProposedNumber)
{
    contesto<ContestoClienti>().codice_cliente_fatturazione = 7;
    bol03 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), b3("Vendite"));
    EXPECT_EQ(w->Label1->text(), b3("Fatturazione Differita"));
    ASSERT_EQ(w->DBCombo2->count(), 1);
    EXPECT_EQ(w->DBCombo2->currentText(), b3("DITTA DELL'ANNO"));
    EXPECT_EQ(w->annofaw->text(), b3("2026"));
    EXPECT_EQ(w->numfaw->text(), b3("41"));
    EXPECT_EQ(w->datafaw->text(), QString());
    // The billing customer handed over is the window's.
    EXPECT_EQ(w->cliente(), 7);
    EXPECT_EQ(w->descliw->text(), b3("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->codsedw->text(), b3("0"));
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->focusWidget(), w->data1w);

    // Another year: its proposal; a year without a series says so.
    scrivi(w->annofaw, b3("2027"));
    test::attendi(sales::delivery::MsgAnnoNonAbilitato);
    invio(w->annofaw);
    EXPECT_EQ(w->numfaw->text(), b3("0"));
    scrivi(w->annofaw, b3("2026"));
    invio(w->annofaw);
    EXPECT_EQ(w->numfaw->text(), b3("41"));
    EXPECT_EQ(w->focusWidget(), w->numfaw);
    EXPECT_EQ(contesto().anno_lavoro, 2026);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FatturazioneDifferitaProva, TheCustomerAndSiteLookupsAndTheirRefusals)
{
    bol03 *w = finestra();
    struct Caso {
        const char *cliente;
        QString messaggio;      // empty: taken
        qint64 atteso;
    };
    const Caso casi[] = {
        {"99", sales::delivery::MsgCodiceClienteInesistente, 0},
        {"7x", b3("deve contenere un numero intero"), 0},
        {"8", {}, 8},
        {"7", {}, 7},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cliente);
        scrivi(w->codcliw, b3(c.cliente));
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        invio(w->codcliw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->cliente(), c.atteso);
        if (c.messaggio.isEmpty()) {
            EXPECT_EQ(w->focusWidget(), w->descliw);
        }
    }
    // A site the customer does not have, then his own.
    scrivi(w->codsedw, b3("5"));
    test::attendi(sales::orders::sedeEstranea(5, 7));
    invio(w->codsedw);
    EXPECT_EQ(w->sede(), 0);
    scrivi(w->codsedw, b3("2"));
    invio(w->codsedw);
    EXPECT_EQ(w->sede(), 2);
    EXPECT_EQ(w->desedew->text(), b3("MAGAZZINO NORD"));
    EXPECT_EQ(w->focusWidget(), w->datafaw);
    // Another customer takes every site again; with none, no site.
    scrivi(w->codcliw, b3("0"));
    invio(w->codcliw);
    EXPECT_EQ(w->sede(), 0);
    test::attendi(MsgSelezionareCliente, Risposta::Ok);
    invio(w->codsedw);
    test::attendi(documents::MsgNessunCliente);
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    EXPECT_FALSE(eAperta(b3("sed03")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FatturazioneDifferitaProva, ThePickersHandTheirChoiceBackIntoThisWindowOnly)
{
    auto *altra = apri<age03>(age03::nome);
    ASSERT_TRUE(altra);
    scrivi(altra->codcliw, b3("0"));
    bol03 *w = finestra();
    w->activateWindow();
    scrivi(w->codcliw, b3("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(b3("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->cliente(), 7);
    EXPECT_EQ(w->descliw->text(), b3("BAR DELL'ANGOLO"));
    EXPECT_EQ(altra->codcliw->text(), b3("0"));
    EXPECT_EQ(altra->descliw->text(), QString());
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    auto *sedi = qobject_cast<FinestraElenco *>(registro().aperta(b3("sed03")));
    ASSERT_TRUE(sedi);
    QTest::keyClick(sedi->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->sede(), 2);
    EXPECT_EQ(w->desedew->text(), b3("MAGAZZINO NORD"));
}

TEST_F(FatturazioneDifferitaProva, TheRunsRefusalsWriteNothing)
{
    bolla(1, 7, "2026-03-10");
    struct Caso {
        const char *nome, *dal, *al, *fattura, *numero, *anno;
        QString messaggio;
        QLineEdit *bol03::*fuoco;
        Icona icona;
    };
    const Caso casi[] = {
        {"prima data", "3/2026", "31/03/2026", "31/03/2026", "41", "2026", MessaggioDataNonCorretta, &bol03::data1w,
         Icona::Informazione},
        {"seconda data vuota", "01/03/2026", "", "31/03/2026", "41", "2026", MessaggioDataNonCorretta, &bol03::data2w,
         Icona::Informazione},
        {"data fattura", "01/03/2026", "31/03/2026", "31/02/2026", "41", "2026", MsgDataFatturaErrata, &bol03::datafaw,
         Icona::Informazione},
        {"numero con lettere", "01/03/2026", "31/03/2026", "31/03/2026", "4a", "2026",
         b3("deve contenere un numero intero"), &bol03::numfaw, Icona::Errore},
        {"anno zero", "01/03/2026", "31/03/2026", "31/03/2026", "41", "0", sales::orders::MsgAnnoZero, &bol03::annofaw,
         Icona::Errore},
        {"anno vuoto", "01/03/2026", "31/03/2026", "31/03/2026", "41", "", sales::orders::MsgAnnoZero, &bol03::annofaw,
         Icona::Errore},
        {"nulla da fatturare", "01/04/2026", "30/04/2026", "30/04/2026", "41", "2026", MsgBolleDaFatturareAssenti,
         nullptr, Icona::Informazione},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol03 *w = finestra();
        date(w, c.dal, c.al, c.fattura);
        scrivi(w->numfaw, b3(c.numero));
        scrivi(w->annofaw, b3(c.anno));
        test::attendi(c.messaggio);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, c.icona);
        if (c.fuoco) {
            EXPECT_EQ(w->focusWidget(), w->*c.fuoco);
        }
        EXPECT_EQ(righe(b3("fatte")), 0);
        EXPECT_TRUE(w->Command1->isVisible());
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(FatturazioneDifferitaProva, ARunShowsItsProgressAndHandsItsInvoicesToThePrintWindow)
{
    registro().registra(b3("prt10"), [] { return new StampaProva; });
    bolla(1, 7, "2026-03-10");
    bolla(2, 8, "2026-03-11");
    bolla(3, 7, "2026-04-01");
    contesto<ContestoClienti>().codice_cliente_fatturazione = 5;
    bol03 *w = finestra();
    date(w, "01/03/2026", "31/03/2026", "31/03/2026");
    scrivi(w->codcliw, b3("0"));
    invio(w->codcliw);
    scrivi(w->annofaw, b3("2026"));
    test::attendi(MsgElaborazioneTerminata);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(test::ricevuti().last().testo.contains(b3("dal numero 41 al numero 42")));
    ASSERT_TRUE(w->esito());
    EXPECT_EQ(w->esito()->fatture, 2);
    EXPECT_EQ(righe(b3("fatte")), 2);
    EXPECT_EQ(w->ProgressBar1->value(), 1000);
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_TRUE(w->Command3->isVisible());
    // The customer handed to the window has been used.
    EXPECT_EQ(contesto<ContestoClienti>().codice_cliente_fatturazione, 0);

    contesto().anno_lavoro = 2025;
    scrivi(w->annofaw, b3("2030"));
    clic(w->Command3);
    eliminaChiuse();
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 41);
    EXPECT_EQ(StampaProva::ricevuta->al, 42);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_EQ(contesto().anno_lavoro, 2026);
    EXPECT_FALSE(eAperta(b3("bol03")));
}

TEST_F(FatturazioneDifferitaProva, ThePrintIsOfferedOnceInvoicesAreMadeAndTheWindowNeedsACompany)
{
    bolla(1, 7, "2026-03-10");
    bol03 *w = finestra();
    date(w, "01/03/2026", "31/03/2026", "31/03/2026");
    test::attendi(MsgElaborazioneTerminata);
    clic(w->Command1);
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_TRUE(w->Command3->isEnabled());
    registro().chiudiTutte();
    eliminaChiuse();
    contesto().codice_societa = 0;
    test::attendi(b3("Società non selezionata"));
    EXPECT_FALSE(registro().mostra(b3("bol03")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FatturazioneDifferitaProva, TheCheckSavesTheDatesAndComesBackThroughTheCorrectionList)
{
    bolla(1, 7, "2025-12-20");
    bolla(2, 8, "2025-12-21");
    bolla(3, 7, "2026-01-05");
    // A note whose only line has no price is wrong.
    ASSERT_TRUE(db.exec(b3("UPDATE bolmo SET prezzo = 0 WHERE bnumer = 3")).ok());
    bol03 *w = finestra();
    // The dates are checked first; an empty last date is no bound.
    struct Caso {
        const char *dal, *al;
        QLineEdit *bol03::*fuoco;
    };
    const Caso casi[] = {{"", "", &bol03::data1w}, {"1/13/2025", "", &bol03::data1w}, {"01/12/2025", "x", &bol03::data2w}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dal);
        date(w, c.dal, c.al, "31/01/2026");
        test::attendi(MessaggioDataNonCorretta);
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->*c.fuoco);
        EXPECT_FALSE(leggiDateFatturazione(db)->has_value());
    }
    // Nothing in the range: said, the dates saved, the window stays.
    date(w, "01/02/2026", "", "28/02/2026");
    test::attendi(MsgNessunaBollaControllo);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(b3("bol03")));
    ASSERT_TRUE(leggiDateFatturazione(db)->has_value());

    // Customer 7 from December on: its notes checked, the list opens.
    date(w, "01/12/2025", "", "31/01/2026");
    scrivi(w->codcliw, b3("7"));
    invio(w->codcliw);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(b3("bol03")));
    auto *elenco = qobject_cast<bol07 *>(registro().aperta(b3("bol07")));
    ASSERT_TRUE(elenco);
    EXPECT_EQ(righe(b3("ctrbolle")), 2);
    EXPECT_EQ(riga(b3("ctrbolle"), b3("numero"), 3)->text(b3("stato")), StatoBollaErrata);
    EXPECT_EQ(contesto().anno_lavoro, 2026);

    // Back from the list: the saved dates, the customer and the year of
    // the last note read.
    contesto().anno_lavoro = 2024;
    clic(elenco->Command1);
    eliminaChiuse();
    w = qobject_cast<bol03 *>(registro().aperta(b3("bol03")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data1w->text(), b3("01/12/2025"));
    EXPECT_EQ(w->data2w->text(), QString());
    EXPECT_EQ(w->datafaw->text(), b3("31/01/2026"));
    EXPECT_EQ(w->cliente(), 7);
    EXPECT_EQ(w->descliw->text(), b3("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->annofaw->text(), b3("2026"));
    EXPECT_EQ(w->numfaw->text(), b3("41"));
    EXPECT_EQ(contesto().anno_lavoro, 2024);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_bol03
