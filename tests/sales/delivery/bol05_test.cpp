// bol05 driven as a user drives it: opened on the working year with the
// delivery notes' type and the last number of its series, a type picked
// showing its own series' last number, the Enter chain, a customer shown
// by its code or chosen in the picker, the selection handed to the list
// with each status and each bound, the refusals that keep the dialog as
// it was, and "Nuovo" opening the editor on a new note of the year shown;
// the session's working year never moves.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "sales/delivery/bol05.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "documents/selezione.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::delivery;

namespace {

QString sb(const char *t) { return QString::fromUtf8(t); }

// The list and the editor as this dialog hands them over: what each was
// opened with.
using ElencoProva = FinestraRicevente<documents::SelezioneDocumenti>;
using EditorProva = FinestraRicevente<AperturaBolla>;

class GestioneDdt : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2025;
        registro().registra(sb("bol10"), [] { return new ElencoProva; });
        ElencoProva::ricevuta.reset();
        EditorProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(sb("DELETE FROM numeri")).ok());
        // The notes' series for the year, and rows that must not be read:
        // another company, another year.
        for (auto [societa, tipo, anno, ultimo] : {std::tuple{1, "BO", 2025, 57}, std::tuple{1, "FA", 2025, 12},
                                                   std::tuple{2, "BO", 2025, 99}, std::tuple{1, "BO", 2024, 30}})
            inserisci(sb("numeri"), {{sb("codutente"), societa}, {sb("tipo"), sb(tipo)}, {sb("anno"), anno},
                                     {sb("ultnum"), ultimo}});
        inserisci(sb("clienti"), {{sb("codcliente"), 7}, {sb("dsccliente"), sb("BAR DELL'ANGOLO")},
                                  {sb("indirizzo"), sb("VIA ROMA 1")}, {sb("cap"), sb("00100")},
                                  {sb("citta"), sb("ROMA")}});
        inserisci(sb("clienti"), {{sb("codcliente"), 12}, {sb("dsccliente"), sb("ZANZI SRL")},
                                  {sb("indirizzo"), sb("CORSO ITALIA 9")}, {sb("cap"), sb("20100")},
                                  {sb("citta"), sb("MILANO")}});
    }

    // The real editor is not built: a stand-in takes its place.
    static void conEditore() { registro().registra(sb("bol04"), [] { return new EditorProva; }); }

    static bol05 *dialogo()
    {
        auto *w = apri<bol05>(bol05::nome);
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    // "Gestione", and what the list received.
    static std::optional<documents::SelezioneDocumenti> gestione(bol05 *w)
    {
        ElencoProva::ricevuta.reset();
        clic(w->Command1);
        return ElencoProva::ricevuta;
    }

    static documents::SelezioneDocumenti attesa(const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
    {
        documents::SelezioneDocumenti s;
        s.societa = 1;
        s.anno = 2025;
        s.tipo = TipoBolla;
        s.stato = sb("B");
        if (cambia)
            cambia(s);
        return s;
    }

    static void invio(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }

    // Clicks an option on its round mark.
    static void clicOpzione(QRadioButton *opzione)
    {
        ASSERT_TRUE(opzione->isVisible());
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
    }
};

TEST_F(GestioneDdt, OpensOnTheWorkingYearWithTheNotesTypeAndTheLastNumberOfItsSeries)
{
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    const ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(), sb("Gestione DDT"));
    EXPECT_EQ(s.DBCombo1->currentText(), sb("DDT DI VENDITA"));
    EXPECT_EQ(s.DBCombo1->currentData().toString(), TipoBolla);
    EXPECT_TRUE(elenco(s.DBCombo1).contains(sb("FATTURA IMMEDIATA")));
    EXPECT_EQ(s.ultimow->text(), sb("57"));
    EXPECT_EQ(s.Annow->text(), sb("2025"));
    for (QLineEdit *b : {s.ultimow, s.Annow, s.indirw, s.capw, s.localiw}) {
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    }
    EXPECT_EQ(s.codcliw->text(), sb("0"));
    EXPECT_EQ(s.codcliw->toolTip(), sb("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ..."));
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w, s.descliw, s.indirw, s.capw, s.localiw})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w->Option3->text(), sb("Da fatturare"));
    EXPECT_EQ(w->Option4->text(), sb("Fatturate"));
    EXPECT_EQ(w->Option5->text(), sb("Tutte"));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Command1->text(), sb("Gestione"));
    EXPECT_EQ(w->Command2->text(), sb("Nuovo"));
    EXPECT_EQ(w->Command2->toolTip(), sb("Nuova vendita"));
    EXPECT_EQ(w->Command3->toolTip(), sb("Uscita Programma"));
    EXPECT_NE(s.DBCombo1->palette().color(QPalette::Base), verdeChiaro());
    // "Nuovo" waits for the editor to be part of the program.
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_EQ(w->Command2->isEnabled(), registro().registrata(sb("bol04")));

    clic(w->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(bol05::nome));
}

TEST_F(GestioneDdt, APickedTypeShowsItsOwnSeriesLastNumberAndStaysLightGreen)
{
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        const char *tipo;
        const char *codice;
        const char *ultimo;
    };
    // A series with no row for the year shows 0.
    const Caso casi[] = {{"FATTURA IMMEDIATA", "FATTIMM", "12"},
                         {"ORDINE A FORNITORE", "ORDFOR", "0"},
                         {"DDT DI VENDITA", "DDTVEN", "57"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        scegli(s.DBCombo1, sb(c.tipo));
        EXPECT_EQ(s.ultimow->text(), sb(c.ultimo));
        EXPECT_EQ(s.DBCombo1->palette().color(QPalette::Base), verdeChiaro());
        // The focus going through the boxes leaves the combo's colour.
        s.DBCombo1->setFocus();
        s.data1w->setFocus();
        EXPECT_EQ(s.DBCombo1->palette().color(QPalette::Base), verdeChiaro());
        EXPECT_TRUE(eGiallo(s.data1w));
        const auto r = gestione(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->tipo, sb(c.codice));
    }
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(GestioneDdt, GestioneHandsTheListTheStatusOfEachOptionAndStaysOpenBehindIt)
{
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    // Every box as loaded: the year's notes still to be invoiced.
    auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, attesa());
    EXPECT_TRUE(eAperta(sb("bol10")));
    EXPECT_TRUE(eAperta(bol05::nome));
    EXPECT_TRUE(test::ricevuti().isEmpty());

    struct Caso {
        QRadioButton *opzione;
        const char *stato;
    };
    const Caso casi[] = {{w->Option4, "F"}, {w->Option5, ""}, {w->Option3, "B"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.stato);
        clicOpzione(c.opzione);
        EXPECT_TRUE(c.opzione->isChecked());
        r = gestione(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->stato, sb(c.stato));
    }
    // Loading again starts from "Da fatturare".
    clicOpzione(w->Option5);
    registro().ricarica(bol05::nome);
    auto *di_nuovo = aperta<bol05>(bol05::nome);
    ASSERT_TRUE(di_nuovo);
    EXPECT_TRUE(di_nuovo->Option3->isChecked());
}

TEST_F(GestioneDdt, TheTypedBoundsReachTheList)
{
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        const char *nome;
        const char *dal, *al, *numeroDal, *numeroAl, *codice, *cliente;
        std::function<void(documents::SelezioneDocumenti &)> attesa;
    };
    const Caso casi[] = {
        {"date e numeri", "01/02/2025", "28/2/25", "3", "12", "0", "", [](documents::SelezioneDocumenti &x) {
             x.dal = QDate(2025, 2, 1);
             x.al = QDate(2025, 2, 28);
             x.numeroDal = 3;
             x.numeroAl = 12;
         }},
        // A number box holding no number is no bound.
        {"numeri non numerici", "", "", "abc", "  ", "0", "", [](documents::SelezioneDocumenti &) {}},
        // The code goes with the name as typed; the list filters on the code.
        {"codice sul nome", "", "", "", "", "7", "ROSSI", [](documents::SelezioneDocumenti &x) {
             x.cliente = 7;
             x.nomeCliente = sb("ROSSI");
         }},
        {"nome senza codice", "", "", "", "", "0", "BAR DELL'ANGOLO", [](documents::SelezioneDocumenti &x) {
             x.nomeCliente = sb("BAR DELL'ANGOLO");
         }},
        // An empty code is 0 and the box shows it.
        {"codice vuoto", "", "", "", "", "", "", [](documents::SelezioneDocumenti &) {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(s.data1w, sb(c.dal));
        scrivi(s.data2w, sb(c.al));
        scrivi(s.numer1w, sb(c.numeroDal));
        scrivi(s.numer2w, sb(c.numeroAl));
        scrivi(s.codcliw, sb(c.codice));
        scrivi(s.descliw, sb(c.cliente));
        const auto r = gestione(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, attesa(c.attesa));
        EXPECT_FALSE(s.codcliw->text().isEmpty());
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GestioneDdt, WhatCannotBeReadIsRefusedAndTheDialogKeepsItsValues)
{
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    scegli(s.DBCombo1, sb("FATTURA IMMEDIATA"));
    struct Caso {
        QLineEdit *box;
        const char *testo;
        QString messaggio;
        Icona icona;
    };
    const Caso casi[] = {
        {s.data1w, "31/02/2025", documents::MsgDataSelezioneErrata, Icona::Informazione},
        {s.data2w, "domani", documents::MsgDataSelezioneErrata, Icona::Informazione},
        {s.codcliw, "12abc", documents::MsgCodiceClienteErrato, Icona::Errore},
        {s.codcliw, "7 OR 1=1", documents::MsgCodiceClienteErrato, Icona::Errore},
        {s.codcliw, "-3", documents::MsgCodiceClienteErrato, Icona::Errore},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        scrivi(s.data1w, sb("01/01/2025"));
        scrivi(s.data2w, sb("31/12/2025"));
        scrivi(s.numer1w, sb("4"));
        scrivi(s.codcliw, sb("7"));
        scrivi(c.box, sb(c.testo));
        test::attendi(c.messaggio);
        EXPECT_FALSE(gestione(w));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().constLast().icona, c.icona);
        EXPECT_FALSE(eAperta(sb("bol10")));
        EXPECT_EQ(c.box->text(), sb(c.testo));
        EXPECT_EQ(s.numer1w->text(), sb("4"));
        EXPECT_EQ(s.ultimow->text(), sb("12"));
        EXPECT_TRUE(eGiallo(c.box));
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        // The type picked keeps its colour.
        EXPECT_EQ(s.DBCombo1->palette().color(QPalette::Base), verdeChiaro());
    }
}

TEST_F(GestioneDdt, EnterGoesFromTheDatesToTheCodeWhichShowsItsCustomer)
{
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    s.data1w->setFocus();
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w}) {
        ASSERT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
        EXPECT_TRUE(eGiallo(b));
        invio(b);
    }
    ASSERT_EQ(QApplication::focusWidget(), s.codcliw);

    // A code read as far as its digits go; an unknown one changes nothing.
    struct Caso {
        const char *codice;
        const char *nome, *indirizzo, *cap, *citta;
    };
    const Caso casi[] = {
        {"7", "BAR DELL'ANGOLO", "VIA ROMA 1", "00100", "ROMA"},
        {"99", "BAR DELL'ANGOLO", "VIA ROMA 1", "00100", "ROMA"},
        {"12abc", "ZANZI SRL", "CORSO ITALIA 9", "20100", "MILANO"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        s.codcliw->setFocus();
        scrivi(s.codcliw, sb(c.codice));
        invio(s.codcliw);
        EXPECT_EQ(s.descliw->text(), sb(c.nome));
        EXPECT_EQ(s.indirw->text(), sb(c.indirizzo));
        EXPECT_EQ(s.capw->text(), sb(c.cap));
        EXPECT_EQ(s.localiw->text(), sb(c.citta));
        EXPECT_EQ(QApplication::focusWidget(), s.descliw);
    }
    EXPECT_EQ(s.codcliw->text(), sb("12"));
    // Enter in the name stays there.
    invio(s.descliw);
    EXPECT_EQ(QApplication::focusWidget(), s.descliw);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GestioneDdt, ThePickersChoiceFillsThisDialogOnly)
{
    // Another window with boxes of the same names stays as it is.
    QWidget *altra = registro().mostra(sb("age03"));
    ASSERT_TRUE(altra);
    auto *altroCodice = altra->findChild<QLineEdit *>(sb("codcliw"));
    auto *altroNome = altra->findChild<QLineEdit *>(sb("descliw"));
    ASSERT_TRUE(altroCodice && altroNome);
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;

    // From the code: the picker lists from it.
    scrivi(s.codcliw, sb("12"));
    s.codcliw->setFocus();
    QTest::keyClick(s.codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(sb("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sb("cli04")));
    EXPECT_EQ(s.codcliw->text(), sb("12"));
    EXPECT_EQ(s.descliw->text(), sb("ZANZI SRL"));
    EXPECT_EQ(s.indirw->text(), sb("CORSO ITALIA 9"));
    EXPECT_EQ(s.capw->text(), sb("20100"));
    EXPECT_EQ(s.localiw->text(), sb("MILANO"));

    // From the name: the picker lists from it.
    scrivi(s.descliw, sb("BAR"));
    s.descliw->setFocus();
    QTest::keyClick(s.descliw, Qt::Key_F3);
    picker = qobject_cast<FinestraElenco *>(registro().aperta(sb("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(s.codcliw->text(), sb("7"));
    EXPECT_EQ(s.descliw->text(), sb("BAR DELL'ANGOLO"));
    EXPECT_EQ(s.localiw->text(), sb("ROMA"));

    EXPECT_EQ(altroCodice->text(), sb("0"));
    EXPECT_TRUE(altroNome->text().isEmpty());
    const auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cliente, 7);
}

TEST_F(GestioneDdt, NuovoOpensTheEditorOnANewNoteOfTheYearShown)
{
    conEditore();
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command2->isEnabled());
    clic(w->Command2);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2025, 0}));
    EXPECT_TRUE(EditorProva::ricevuta->tornaAllaSelezione);
    EXPECT_TRUE(eAperta(sb("bol04")));
    EXPECT_TRUE(eAperta(bol05::nome));
    registro().chiudi(sb("bol04"));
    eliminaChiuse();

    // The year box only shows, but a year 0 is refused all the same.
    EditorProva::ricevuta.reset();
    w->selezione.Annow->setText(sb("0"));
    test::attendi(documents::MsgAnnoContabileZero);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_FALSE(eAperta(sb("bol04")));
}

TEST_F(GestioneDdt, WithNoWorkingYearItShowsThisYearAndTheSessionKeepsNone)
{
    conEditore();
    contesto().anno_lavoro = 0;
    const int anno = QDate::currentDate().year();
    inserisci(sb("numeri"), {{sb("codutente"), 1}, {sb("tipo"), sb("BO")}, {sb("anno"), anno}, {sb("ultnum"), 8}});
    bol05 *w = dialogo();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->selezione.Annow->text(), QString::number(anno));
    EXPECT_EQ(w->selezione.ultimow->text(), sb("8"));
    scegli(w->selezione.DBCombo1, sb("FATTURA IMMEDIATA"));
    scegli(w->selezione.DBCombo1, sb("DDT DI VENDITA"));
    const auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->anno, anno);
    clic(w->Command2);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.anno, anno);
    EXPECT_EQ(contesto().anno_lavoro, 0);
}

TEST_F(GestioneDdt, WithNoCompanyItDoesNotOpen)
{
    contesto().codice_societa = 0;
    test::attendi(sb("ATTENZIONE !!!. Società non selezionata"));
    EXPECT_FALSE(registro().mostra(bol05::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
