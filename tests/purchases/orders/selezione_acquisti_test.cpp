// The purchase selection dialogs ord03 and ord14, driven as a user
// drives them: each opens on the working year with its type and the last
// number of the type's series, its supplier boxes, its status options or
// none; "Gestione" hands the list the selection (each status, each
// bound), "Nuovo" opens the editor on a new document of the year typed;
// the Enter chain of each, the supplier's card by its code and the
// picker's choice coming back to this dialog only; what cannot be read is
// refused on its box with nothing opened; windows not yet part of the
// program leave their buttons disabled; the session's year never moves.

#include "purchases/orders/selezione_acquisti_prova.h"

#include "purchases/orders/ord03.h"
#include "purchases/orders/ord14.h"

using namespace vesk;
using namespace vesk::prove_acquisti;

namespace {

TEST_F(SelezioneAcquistiFinestre, Ord03OpensOnTheWorkingYearWithTheOrdersTypeAndItsLastNumber)
{
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    const ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(), sa("Gestione Ordini a Fornitori"));
    EXPECT_EQ(s.DBCombo1->currentText(), sa("ORDINE A FORNITORE"));
    EXPECT_EQ(s.ultimow->text(), sa("41"));
    EXPECT_EQ(s.Annow->text(), sa("2025"));
    EXPECT_FALSE(s.Annow->isReadOnly());
    EXPECT_EQ(s.codcliw->objectName(), sa("codforw"));
    EXPECT_EQ(s.descliw->objectName(), sa("desforw"));
    EXPECT_EQ(s.codcliw->text(), sa("0"));
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w, s.descliw, s.indirw, s.capw, s.localiw})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w->Option1->text(), sa("In corso"));
    EXPECT_EQ(w->Option2->text(), sa("Bollettati"));
    EXPECT_EQ(w->Option3->text(), sa("Fatturati"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->Command1->text(), sa("Gestione"));
    EXPECT_EQ(w->Command2->text(), sa("Nuovo"));
    EXPECT_EQ(w->Command2->toolTip(), sa("Nuova vendita"));
    EXPECT_EQ(w->Command3->text(), sa("Uscita"));
    EXPECT_EQ(w->Command3->toolTip(), sa("Uscita Programma"));
    EXPECT_EQ(QApplication::focusWidget(), s.data1w);
    // With the order editor "Nuovo" is offered; in a program without it
    // "Nuovo" waits.
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    registro().togli(sa("ord02"));
    ASSERT_TRUE(w->carica());
    EXPECT_FALSE(w->Command2->isEnabled());
    clic(w->Command2);
    EXPECT_FALSE(EditorOrdiniProva::ricevuta);
    EXPECT_TRUE(test::ricevuti().isEmpty());

    // Esc closes it.
    QTest::keyClick(s.data1w, Qt::Key_Escape);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ord03::nome));
}

TEST_F(SelezioneAcquistiFinestre, Ord03HandsTheOrderListEachStatusAndEachBound)
{
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, attesa("ORDFOR", "O"));
    EXPECT_TRUE(eAperta(ord05::nome));
    EXPECT_TRUE(eAperta(ord03::nome));

    struct Opzione {
        QRadioButton *opzione;
        const char *stato;
    };
    for (const Opzione &o : {Opzione{w->Option2, "B"}, Opzione{w->Option3, "F"}, Opzione{w->Option1, "O"}}) {
        SCOPED_TRACE(o.stato);
        clicOpzione(o.opzione);
        r = gestione(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->stato, sa(o.stato));
    }

    struct Caso {
        const char *nome;
        const char *anno, *dal, *al, *numeroDal, *numeroAl, *codice;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
    };
    const Caso casi[] = {
        {"date, numeri, fornitore", "2024", "01/02/2024", "28/2/24", "3", "12", "44",
         [](documents::SelezioneDocumenti &x) {
             x.anno = 2024;
             x.dal = QDate(2024, 2, 1);
             x.al = QDate(2024, 2, 28);
             x.numeroDal = 3;
             x.numeroAl = 12;
             x.cliente = 44;
         }},
        // Empty boxes are no bounds; an empty code is 0 and shows it.
        {"vuoto", "2025", "", "", "", "", "", [](documents::SelezioneDocumenti &) {}},
        // The largest number an order can take.
        {"numero massimo", "2025", "", "", "", "2147483647", "0",
         [](documents::SelezioneDocumenti &x) { x.numeroAl = 2147483647; }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(s.Annow, sa(c.anno));
        scrivi(s.data1w, sa(c.dal));
        scrivi(s.data2w, sa(c.al));
        scrivi(s.numer1w, sa(c.numeroDal));
        scrivi(s.numer2w, sa(c.numeroAl));
        scrivi(s.codcliw, sa(c.codice));
        r = gestione(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, attesa("ORDFOR", "O", c.cambia));
        EXPECT_FALSE(s.codcliw->text().isEmpty());
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(SelezioneAcquistiFinestre, WhatCannotBeReadIsRefusedOnItsBoxAndNothingOpens)
{
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        QLineEdit *box;
        const char *testo;
        QString messaggio;
    };
    const Caso casi[] = {
        {s.data1w, "31/02/2025", documents::MsgDataSelezioneErrata},
        {s.data2w, "domani", documents::MsgDataSelezioneErrata},
        {s.codcliw, "44abc", documents::MsgCodiceFornitoreErrato},
        {s.codcliw, "7 OR 1=1", documents::MsgCodiceFornitoreErrato},
        {s.Annow, "2O25", sa("ATTENZIONE !!! Il campo \"Anno\" deve contenere un numero intero")},
        {s.Annow, "20250", sa("ATTENZIONE !!! Il campo \"Anno\" deve contenere un numero intero tra 0 e 9999")},
        {s.numer1w, "12abc", sa("ATTENZIONE !!! Il campo \"Dal Numero\" deve contenere un numero intero")},
        {s.numer2w, "2147483648",
         sa("ATTENZIONE !!! Il campo \"Al Numero\" deve contenere un numero intero tra 0 e 2147483647")},
        {s.numer2w, "-1", sa("ATTENZIONE !!! Il campo \"Al Numero\" deve contenere un numero intero tra 0 e 2147483647")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        scrivi(s.Annow, sa("2025"));
        scrivi(s.data1w, sa("01/01/2025"));
        scrivi(s.data2w, sa("31/12/2025"));
        scrivi(s.numer1w, sa("4"));
        scrivi(s.numer2w, sa("9"));
        scrivi(s.codcliw, sa("44"));
        scrivi(c.box, sa(c.testo));
        test::attendi(c.messaggio);
        EXPECT_FALSE(gestione(w));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(ord05::nome));
        EXPECT_EQ(c.box->text(), sa(c.testo));
        EXPECT_TRUE(eGiallo(c.box));
        EXPECT_EQ(QApplication::focusWidget(), c.box);
    }
}

TEST_F(SelezioneAcquistiFinestre, Ord03NuovoOpensTheEditorOnTheNextNumberOfTheYearTyped)
{
    registro().registra(sa("ord02"), [] { return new EditorOrdiniProva; });
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    ASSERT_TRUE(w->Command2->isEnabled());
    clic(w->Command2);
    ASSERT_TRUE(EditorOrdiniProva::ricevuta);
    EXPECT_EQ(EditorOrdiniProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2025, 42}));
    EXPECT_EQ(EditorOrdiniProva::ricevuta->tipo.trimmed(), sa("ORDFOR"));
    EXPECT_EQ(EditorOrdiniProva::ricevuta->numeratore.trimmed(), sa("OF"));
    EXPECT_TRUE(EditorOrdiniProva::ricevuta->nuovo);
    EXPECT_TRUE(eAperta(ord03::nome));
    registro().chiudi(sa("ord02"));
    eliminaChiuse();

    // A year typed after opening keeps the number shown.
    EditorOrdiniProva::ricevuta.reset();
    scrivi(s.Annow, sa("2026"));
    clic(w->Command2);
    ASSERT_TRUE(EditorOrdiniProva::ricevuta);
    EXPECT_EQ(EditorOrdiniProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 42}));
    registro().chiudi(sa("ord02"));
    eliminaChiuse();

    // Year 0, or none, is refused and nothing opens.
    for (const char *anno : {"0", ""}) {
        SCOPED_TRACE(anno);
        EditorOrdiniProva::ricevuta.reset();
        scrivi(s.Annow, sa(anno));
        test::attendi(documents::MsgAnnoContabileZero);
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
        EXPECT_FALSE(EditorOrdiniProva::ricevuta);
    }
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(SelezioneAcquistiFinestre, APickedTypeShowsItsOwnSeriesLastNumber)
{
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        const char *tipo;
        const char *codice;
        const char *ultimo;
    };
    const Caso casi[] = {{"DDT DI ACQUISTO", "DDTACQ", "3"},
                         {"FATTURA DI ACQUISTO", "FATTACQIMM", "0"},
                         {"ORDINE A FORNITORE", "ORDFOR", "41"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        scegli(s.DBCombo1, sa(c.tipo));
        EXPECT_EQ(s.ultimow->text(), sa(c.ultimo));
        const auto r = gestione(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->tipo.trimmed(), sa(c.codice));
    }
}

TEST_F(SelezioneAcquistiFinestre, TheEnterChainOfEachDialog)
{
    // ord03: dates, numbers, code; Enter in the code shows its supplier
    // and goes on to "Gestione", and Enter in the name reads the code too.
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    s.data1w->setFocus();
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w}) {
        ASSERT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
        invio(b);
    }
    ASSERT_EQ(QApplication::focusWidget(), s.codcliw);
    scrivi(s.codcliw, sa("44"));
    invio(s.codcliw);
    EXPECT_EQ(s.descliw->text(), sa("FORNITORE SPA"));
    EXPECT_EQ(s.indirw->text(), sa("VIA ROMA 1"));
    EXPECT_EQ(s.capw->text(), sa("00100"));
    EXPECT_EQ(s.localiw->text(), sa("ROMA"));
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    scrivi(s.codcliw, sa("45"));
    s.descliw->setFocus();
    invio(s.descliw);
    EXPECT_EQ(s.descliw->text(), sa("ZETA SRL"));
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    // An unknown code changes nothing, with no message.
    scrivi(s.codcliw, sa("99"));
    s.codcliw->setFocus();
    invio(s.codcliw);
    EXPECT_EQ(s.descliw->text(), sa("ZETA SRL"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
    registro().chiudi(ord03::nome);
    eliminaChiuse();

    // ord14: the code goes on to "Gestione"; Enter in the name stays.
    registro().registra(sa("ord15"), [] { return new ElencoProva; });
    ord14 *b = dialogo<ord14>();
    ASSERT_TRUE(b);
    ModuloSelezioneDocumenti &sb = b->selezione;
    scrivi(sb.codcliw, sa("44"));
    sb.codcliw->setFocus();
    invio(sb.codcliw);
    EXPECT_EQ(sb.descliw->text(), sa("FORNITORE SPA"));
    EXPECT_EQ(QApplication::focusWidget(), b->Command1);
    sb.descliw->setFocus();
    invio(sb.descliw);
    EXPECT_EQ(QApplication::focusWidget(), sb.descliw);
    registro().chiudi(ord14::nome);
    eliminaChiuse();
}

TEST_F(SelezioneAcquistiFinestre, ThePickersChoiceFillsThisDialogOnly)
{
    ord14 *altra = dialogo<ord14>();
    ASSERT_TRUE(altra);
    ord03 *w = dialogo<ord03>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    scrivi(s.codcliw, sa("45"));
    s.codcliw->setFocus();
    QTest::keyClick(s.codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(sa("for04")));
    ASSERT_TRUE(picker);
    EXPECT_EQ(registro().apertaDa(sa("for04")), w);
    int zeta = -1;
    for (int r = 0; r < picker->modello()->rowCount(); ++r)
        if (picker->modello()->riga(r).integer(sa("codfornitore")) == 45)
            zeta = r;
    ASSERT_GE(zeta, 0);
    picker->griglia()->setCurrentIndex(picker->modello()->index(zeta, 0));
    picker->griglia()->setFocus();
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sa("for04")));
    EXPECT_EQ(s.codcliw->text(), sa("45"));
    EXPECT_EQ(s.descliw->text(), sa("ZETA SRL"));
    EXPECT_EQ(s.localiw->text(), sa("MILANO"));
    EXPECT_EQ(altra->selezione.codcliw->text(), sa("0"));
    EXPECT_TRUE(altra->selezione.descliw->text().isEmpty());
    const auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cliente, 45);
}

TEST_F(SelezioneAcquistiFinestre, Ord14SelectsTheSuppliersDeliveryNotesWithNoTypeNorStatusNorNuovo)
{
    registro().togli(sa("ord15"));
    ord14 *w = dialogo<ord14>();
    ASSERT_TRUE(w);
    const ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(), sa("Gestione Bolle  Fornitori"));
    EXPECT_FALSE(s.DBCombo1);
    EXPECT_FALSE(s.ultimow);
    EXPECT_FALSE(w->findChild<QRadioButton *>());
    EXPECT_FALSE(w->Command2);
    EXPECT_EQ(s.Annow->text(), sa("2025"));
    // Without the delivery-note list "Gestione" opens nothing.
    EXPECT_FALSE(w->Command1->isEnabled());
    clic(w->Command1);
    EXPECT_FALSE(ElencoProva::ricevuta);
    registro().chiudi(ord14::nome);
    eliminaChiuse();

    registro().registra(sa("ord15"), [] { return new ElencoProva; });
    w = dialogo<ord14>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command1->isEnabled());
    scrivi(w->selezione.numer1w, sa("2"));
    const auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, attesa("DDTACQ", "", [](documents::SelezioneDocumenti &x) { x.numeroDal = 2; }));
    EXPECT_TRUE(eAperta(sa("ord15")));
}

TEST_F(SelezioneAcquistiFinestre, WithNoCompanyNoDialogOpens)
{
    contesto().codice_societa = 0;
    for (const QString &nome : {ord03::nome, ord14::nome}) {
        SCOPED_TRACE(nome.toStdString());
        test::attendi(sa("ATTENZIONE !!!. Società non selezionata"));
        EXPECT_FALSE(registro().mostra(nome));
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
}

} // namespace
