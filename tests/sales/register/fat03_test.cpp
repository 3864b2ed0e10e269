// fat03 driven as a user drives it: opened on the working year with no type
// and "##" for the last number, the sales types only, a pick showing its
// own series' last number for the year read at load ("##" when the series
// has no row), the selection handed to the register with every bound,
// "Nuovo" handing the editor a new document of the chosen type with its
// two refusals, the customer shown by its code or chosen in the picker
// into this dialog only, and bad dates, codes, years and numbers refused
// with the dialog kept as it was; the session's working year never moves.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "documents/selezione.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/register/fat03.h"
#include "sales/register/sblocco_fatture.h"

#include <QComboBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString sf3(const char *t) { return QString::fromUtf8(t); }

// The register and the editor as this dialog hands them over.
using RegistroProva = FinestraRicevente<documents::SelezioneDocumenti>;
using EditorFattureProva = FinestraRicevente<sales::invoicing::AperturaDocumento>;

const QString MsgTipo = sf3("Attenzione!   Selezionare tipo documento");

class GestioneFatture : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2025;
        registro().registra(sf3("fat01"), [] { return new RegistroProva; });
        registro().registra(sf3("fat02"), [] { return new EditorFattureProva; });
        RegistroProva::ricevuta.reset();
        EditorFattureProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(sf3("DELETE FROM numeri")).ok());
        // The invoices' series for the year, and rows that must not be
        // read: another company, another year.
        for (auto [societa, tipo, anno, ultimo] : {std::tuple{1, "FA", 2025, 12}, std::tuple{2, "FA", 2025, 99},
                                                   std::tuple{1, "FA", 2024, 30}, std::tuple{1, "BO", 2025, 57}})
            inserisci(sf3("numeri"), {{sf3("codutente"), societa}, {sf3("tipo"), sf3(tipo)}, {sf3("anno"), anno},
                                      {sf3("ultnum"), ultimo}});
        // A sales type whose series has no row.
        inserisci(sf3("tipodoc"), {{sf3("coddoc"), sf3("PROFORMA")}, {sf3("dscdoc"), sf3("FATTURA PROFORMA")},
                                   {sf3("posi"), sf3("V")}, {sf3("numeratore"), sf3("PF")}});
        inserisci(sf3("clienti"), {{sf3("codcliente"), 7}, {sf3("dsccliente"), sf3("BAR DELL'ANGOLO")},
                                   {sf3("indirizzo"), sf3("VIA ROMA 1")}, {sf3("cap"), sf3("00100")},
                                   {sf3("citta"), sf3("ROMA")}});
        inserisci(sf3("clienti"), {{sf3("codcliente"), 12}, {sf3("dsccliente"), sf3("ZANZI SRL")},
                                   {sf3("indirizzo"), sf3("CORSO ITALIA 9")}, {sf3("cap"), sf3("20100")},
                                   {sf3("citta"), sf3("MILANO")}});
    }

    static fat03 *dialogoFatture()
    {
        auto *w = apri<fat03>(fat03::nome);
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static std::optional<documents::SelezioneDocumenti> gestioneFatture(fat03 *w)
    {
        RegistroProva::ricevuta.reset();
        clic(w->Command1);
        return RegistroProva::ricevuta;
    }

    static documents::SelezioneDocumenti selezioneFatture(const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
    {
        documents::SelezioneDocumenti s;
        s.societa = 1;
        s.anno = 2025;
        if (cambia)
            cambia(s);
        return s;
    }
};

TEST_F(GestioneFatture, OpensOnTheWorkingYearWithNoTypeAndTheSalesTypesOnly)
{
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    const ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(), sf3("Gestione Fatture"));
    EXPECT_EQ(s.DBCombo1->currentIndex(), -1);
    EXPECT_TRUE(s.DBCombo1->currentText().isEmpty());
    QStringList tipi = elenco(s.DBCombo1);
    tipi.sort();
    EXPECT_EQ(tipi, (QStringList{sf3("FATTURA DIFFERITA"), sf3("FATTURA IMMEDIATA"), sf3("FATTURA PROFORMA"),
                                 sf3("NOTA DI CREDITO CLIENTE")}));
    EXPECT_EQ(s.ultimow->text(), sf3("##"));
    EXPECT_EQ(s.Annow->text(), sf3("2025"));
    EXPECT_FALSE(s.Annow->isReadOnly());
    EXPECT_EQ(s.codcliw->text(), sf3("0"));
    EXPECT_EQ(s.codcliw->toolTip(), sf3("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ..."));
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w, s.descliw, s.indirw, s.capw, s.localiw})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w->Command1->text(), sf3("Gestione"));
    EXPECT_EQ(w->Command2->text(), sf3("Nuovo"));
    EXPECT_EQ(w->Command2->toolTip(), sf3("Nuova vendita"));
    EXPECT_EQ(w->Command3->text(), sf3("Uscita"));
    EXPECT_EQ(w->Command3->toolTip(), sf3("Uscita Programma"));
    EXPECT_NE(s.DBCombo1->palette().color(QPalette::Base), verdeChiaro());
    EXPECT_EQ(QApplication::focusWidget(), s.data1w);

    clic(w->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(fat03::nome));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GestioneFatture, APickShowsTheLastNumberOfItsSeriesForTheYearReadLast)
{
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        const char *tipo;
        const char *anno;       // typed before the pick
        bool gestione;          // "Gestione" pressed before the pick
        const char *ultimo;
    };
    const Caso casi[] = {
        {"FATTURA IMMEDIATA", "2025", false, "12"},
        // No row for the series: "##", not the number shown before.
        {"FATTURA PROFORMA", "2025", false, "##"},
        // A year typed is read by a button, not by the pick.
        {"NOTA DI CREDITO CLIENTE", "2024", false, "12"},
        {"FATTURA DIFFERITA", "2024", true, "30"},
        {"FATTURA IMMEDIATA", "2023", true, "##"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        scrivi(s.Annow, sf3(c.anno));
        if (c.gestione) {
            ASSERT_TRUE(gestioneFatture(w));
        }
        scegli(s.DBCombo1, sf3(c.tipo));
        EXPECT_EQ(s.ultimow->text(), sf3(c.ultimo));
        EXPECT_EQ(s.DBCombo1->palette().color(QPalette::Base), verdeChiaro());
    }
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(GestioneFatture, GestioneHandsTheRegisterEveryBoundAndStaysBehindIt)
{
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    // Every box as loaded: every document of the company for the year.
    auto r = gestioneFatture(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, selezioneFatture());
    EXPECT_TRUE(eAperta(sf3("fat01")));
    EXPECT_TRUE(eAperta(fat03::nome));

    struct Caso {
        const char *nome;
        const char *tipo, *anno, *dal, *al, *numeroDal, *numeroAl, *codice, *cliente;
        std::function<void(documents::SelezioneDocumenti &)> attesa;
    };
    const Caso casi[] = {
        {"tipo date e numeri", "NOTA DI CREDITO CLIENTE", "2025", "01/02/2025", "28/2/25", "3", "12", "0", "",
         [](documents::SelezioneDocumenti &x) {
             x.tipo = sf3("NCREDCLI");
             x.dal = QDate(2025, 2, 1);
             x.al = QDate(2025, 2, 28);
             x.numeroDal = 3;
             x.numeroAl = 12;
         }},
        // The number a box starts with; a lower bound above the upper one
        // goes on as typed.
        {"numeri", "", "2025", "", "", "12abc", "4", "0", "", [](documents::SelezioneDocumenti &x) {
             x.numeroDal = 12;
             x.numeroAl = 4;
         }},
        {"anno digitato e zero", "", "0", "", "", "", "", "0", "", [](documents::SelezioneDocumenti &x) { x.anno = 0; }},
        {"anno digitato", "", "2024", "", "", "", "", "0", "", [](documents::SelezioneDocumenti &x) { x.anno = 2024; }},
        {"codice", "", "2025", "", "", "", "", "7", "ROSSI", [](documents::SelezioneDocumenti &x) {
             x.cliente = 7;
             x.nomeCliente = sf3("ROSSI");
         }},
        // A name with quotes and wildcards travels as typed, as a value.
        {"nome", "", "2025", "", "", "", "", "", "O'HARA \"%_\"", [](documents::SelezioneDocumenti &x) {
             x.nomeCliente = sf3("O'HARA \"%_\"");
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (*c.tipo)
            scegli(s.DBCombo1, sf3(c.tipo));
        else
            s.DBCombo1->setCurrentIndex(-1);
        scrivi(s.Annow, sf3(c.anno));
        scrivi(s.data1w, sf3(c.dal));
        scrivi(s.data2w, sf3(c.al));
        scrivi(s.numer1w, sf3(c.numeroDal));
        scrivi(s.numer2w, sf3(c.numeroAl));
        scrivi(s.codcliw, sf3(c.codice));
        scrivi(s.descliw, sf3(c.cliente));
        r = gestioneFatture(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, selezioneFatture(c.attesa));
        EXPECT_EQ(s.codcliw->text(), *c.codice ? sf3(c.codice) : sf3("0"));
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(GestioneFatture, WhatCannotBeReadIsRefusedOnItsBoxAndNothingOpens)
{
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    scegli(s.DBCombo1, sf3("FATTURA IMMEDIATA"));
    struct Caso {
        QLineEdit *box;
        const char *testo;
        QString messaggio;
        Icona icona;
    };
    const Caso casi[] = {
        {s.data1w, "31/02/2023", documents::MsgDataSelezioneErrata, Icona::Informazione},
        {s.data2w, "domani", documents::MsgDataSelezioneErrata, Icona::Informazione},
        {s.codcliw, "abc", documents::MsgCodiceClienteErrato, Icona::Errore},
        {s.Annow, "40000", sales::emesse::MsgNumeroFuoriLimiti, Icona::Informazione},
        {s.numer1w, "-32769", sales::emesse::MsgNumeroFuoriLimiti, Icona::Informazione},
        {s.numer2w, "99999", sales::emesse::MsgNumeroFuoriLimiti, Icona::Informazione},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        scrivi(s.Annow, sf3("2025"));
        scrivi(s.data1w, sf3("01/01/2025"));
        scrivi(s.data2w, sf3("31/12/2025"));
        scrivi(s.numer1w, sf3("4"));
        scrivi(s.numer2w, sf3("9"));
        scrivi(s.codcliw, sf3("7"));
        scrivi(c.box, sf3(c.testo));
        test::attendi(c.messaggio);
        EXPECT_FALSE(gestioneFatture(w));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().constLast().icona, c.icona);
        EXPECT_FALSE(eAperta(sf3("fat01")));
        EXPECT_EQ(c.box->text(), sf3(c.testo));
        EXPECT_EQ(s.numer1w->text(), c.box == s.numer1w ? sf3(c.testo) : sf3("4"));
        EXPECT_EQ(s.ultimow->text(), sf3("12"));
        EXPECT_EQ(QApplication::focusWidget(), c.box);
    }
    // The date emptied after a refusal is no bound.
    scrivi(s.numer2w, sf3("9"));
    scrivi(s.data1w, sf3(""));
    const auto r = gestioneFatture(w);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->dal.isValid());
    EXPECT_EQ(r->al, QDate(2025, 12, 31));
}

TEST_F(GestioneFatture, NuovoHandsTheEditorANewDocumentOfTheTypeAndYearOrSaysWhatIsMissing)
{
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    // No type chosen.
    test::attendi(MsgTipo);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    EXPECT_FALSE(EditorFattureProva::ricevuta);

    // A type, and a year that is 0, empty or letters.
    scegli(s.DBCombo1, sf3("NOTA DI CREDITO CLIENTE"));
    for (const char *anno : {"0", "", "abc"}) {
        SCOPED_TRACE(anno);
        scrivi(s.Annow, sf3(anno));
        test::attendi(documents::MsgAnnoContabileZero);
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
        EXPECT_FALSE(EditorFattureProva::ricevuta);
    }
    // The dates, numbers and customer play no part.
    scrivi(s.Annow, sf3("2026"));
    scrivi(s.data1w, sf3("31/02/2023"));
    scrivi(s.codcliw, sf3("abc"));
    clic(w->Command2);
    ASSERT_TRUE(EditorFattureProva::ricevuta);
    EXPECT_EQ(EditorFattureProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 0}));
    EXPECT_EQ(EditorFattureProva::ricevuta->tipo, sf3("NCREDCLI"));
    EXPECT_TRUE(eAperta(sf3("fat02")));
    EXPECT_TRUE(eAperta(fat03::nome));
    EXPECT_EQ(contesto().anno_lavoro, 2025);
    // The year read by the button is the one the next pick reads.
    scegli(s.DBCombo1, sf3("FATTURA IMMEDIATA"));
    EXPECT_EQ(s.ultimow->text(), sf3("##"));
}

TEST_F(GestioneFatture, EnterGoesFromTheDatesToTheCodeWhichShowsItsCustomer)
{
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    s.data1w->setFocus();
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w}) {
        ASSERT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
        QTest::keyClick(b, Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), s.codcliw);
    // Enter does nothing in the year box.
    s.Annow->setFocus();
    QTest::keyClick(s.Annow, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.Annow);

    scrivi(s.codcliw, sf3("7"));
    s.codcliw->setFocus();
    QTest::keyClick(s.codcliw, Qt::Key_Return);
    EXPECT_EQ(s.descliw->text(), sf3("BAR DELL'ANGOLO"));
    EXPECT_EQ(s.indirw->text(), sf3("VIA ROMA 1"));
    EXPECT_EQ(s.capw->text(), sf3("00100"));
    EXPECT_EQ(s.localiw->text(), sf3("ROMA"));
    EXPECT_EQ(QApplication::focusWidget(), s.descliw);
    // An unknown code leaves the boxes as they were.
    scrivi(s.codcliw, sf3("99"));
    s.codcliw->setFocus();
    QTest::keyClick(s.codcliw, Qt::Key_Return);
    EXPECT_EQ(s.descliw->text(), sf3("BAR DELL'ANGOLO"));
    EXPECT_EQ(QApplication::focusWidget(), s.descliw);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GestioneFatture, ThePickersChoiceFillsThisDialogOnly)
{
    QWidget *altra = registro().mostra(sf3("age03"));
    ASSERT_TRUE(altra);
    auto *altroCodice = altra->findChild<QLineEdit *>(sf3("codcliw"));
    ASSERT_TRUE(altroCodice);
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;

    // "0" in the code: the picker lists every customer by name.
    s.codcliw->setFocus();
    QTest::keyClick(s.codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(sf3("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sf3("cli04")));
    EXPECT_EQ(s.codcliw->text(), sf3("7"));
    EXPECT_EQ(s.descliw->text(), sf3("BAR DELL'ANGOLO"));
    EXPECT_EQ(s.localiw->text(), sf3("ROMA"));

    // From the name.
    scrivi(s.descliw, sf3("ZAN"));
    s.descliw->setFocus();
    QTest::keyClick(s.descliw, Qt::Key_F3);
    picker = qobject_cast<FinestraElenco *>(registro().aperta(sf3("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(s.codcliw->text(), sf3("12"));
    EXPECT_EQ(s.descliw->text(), sf3("ZANZI SRL"));
    EXPECT_EQ(s.indirw->text(), sf3("CORSO ITALIA 9"));
    EXPECT_EQ(s.capw->text(), sf3("20100"));
    EXPECT_EQ(s.localiw->text(), sf3("MILANO"));

    EXPECT_EQ(altroCodice->text(), sf3("0"));
    const auto r = gestioneFatture(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cliente, 12);
}

TEST_F(GestioneFatture, WithNoWorkingYearItShowsThisYearAndTheSessionKeepsNone)
{
    contesto().anno_lavoro = 0;
    const int anno = QDate::currentDate().year();
    inserisci(sf3("numeri"), {{sf3("codutente"), 1}, {sf3("tipo"), sf3("FA")}, {sf3("anno"), anno}, {sf3("ultnum"), 8}});
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->selezione.Annow->text(), QString::number(anno));
    scegli(w->selezione.DBCombo1, sf3("FATTURA IMMEDIATA"));
    EXPECT_EQ(w->selezione.ultimow->text(), sf3("8"));
    const auto r = gestioneFatture(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->anno, anno);
    clic(w->Command2);
    ASSERT_TRUE(EditorFattureProva::ricevuta);
    EXPECT_EQ(EditorFattureProva::ricevuta->chiave.anno, anno);
    EXPECT_EQ(contesto().anno_lavoro, 0);
}

TEST_F(GestioneFatture, WithNoRegisterGestioneWaitsAndWithNoCompanyNothingOpens)
{
    registro().svuota();
    registraTutto();
    fat03 *w = dialogoFatture();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Command1->isEnabled(), registro().registrata(sf3("fat01")));
    EXPECT_TRUE(w->Command2->isEnabled());
    registro().chiudi(fat03::nome);
    eliminaChiuse();

    contesto().codice_societa = 0;
    test::attendi(sf3("ATTENZIONE !!!. Società non selezionata"));
    EXPECT_FALSE(registro().mostra(fat03::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
