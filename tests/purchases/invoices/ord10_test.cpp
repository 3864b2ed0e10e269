// The supplier-invoice selection ord09 and list ord10, driven as a user
// drives them: the dialog opens with no type, the series' last number of
// the type picked, the working year; "Gestione" lists the invoices of the
// company and year the boxes select (type, dates, numbers, supplier);
// letters typed are refused on their box; "Nuovo" hands the editor a new
// invoice numbered after the series' last, refused with no type or year;
// the list opens the editor on the chosen invoice by "Gestione ", Enter
// and a double click, each with its refusal, never on an invoice deleted
// meanwhile; a save of the invoices read again; closing brings the dialog
// back.

#include "tables/finestre_prova.h"

#include "documents/elenco_documenti.h"
#include "documents/selezione.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/ord09.h"
#include "purchases/invoices/ord10.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::invoices;

// Named, so its helpers never meet those of the folder's other tests in
// the unity build.
namespace prova_ord10 {

QString sf(const char *t) { return QString::fromUtf8(t); }

using EditorProva = FinestraRicevente<AperturaFatturaFornitore>;

const QString MsgFattura = sf("Attenzione!    Devi prima selezionere una Fattura");
const QString MsgOrdine = sf("Attenzione!    Devi prima selezionere un Ordine");
const QString MsgTipo = sf("Attenzione!   Selezionare tipo documento");

class ControfattureFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = sf("ALFA SRL");
        contesto().anno_lavoro = 2026;
        registro().registra(sf("ord11"), [] { return new EditorProva; });
        EditorProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(sf("DELETE FROM numeri")).ok());
        for (auto [societa, tipo, anno, ultimo] : {std::tuple{1, "FF", 2026, 17}, std::tuple{1, "FF", 2025, 40},
                                                   std::tuple{2, "FF", 2026, 90}, std::tuple{1, "OF", 2026, 5}})
            inserisci(sf("numeri"), {{sf("codutente"), societa}, {sf("tipo"), sf(tipo)}, {sf("anno"), anno},
                                     {sf("ultnum"), ultimo}});
        inserisci(sf("fornitori"), {{sf("codfornitore"), 44}, {sf("dscfornitore"), sf("FORNITORE SPA")}});
        inserisci(sf("fornitori"), {{sf("codfornitore"), 45}, {sf("dscfornitore"), sf("ZETA SRL")}});
        data::Transaction tx(db);
        // Five invoices of the company and year, two of them confirmed or
        // blocked; rows that must never show: another year, another
        // company.
        fattura(1, 2026, 3, "2026-03-10", 44, "FATTACQIMM", "");
        fattura(1, 2026, 1, "2026-01-10", 44, "FATTACQIMM", "E");
        fattura(1, 2026, 2, "2026-02-10", 45, "FATTACQDIFF", "");
        fattura(1, 2026, 4, "2026-04-10", 45, "FATTACQIMM", "T");
        fattura(1, 2026, 5, "2026-05-10", 44, "FATTACQDIFF", "");
        fattura(1, 2025, 6, "2025-03-10", 44, "FATTACQIMM", "");
        fattura(2, 2026, 7, "2026-03-10", 44, "FATTACQIMM", "");
        ASSERT_TRUE(tx.commit().ok());
    }

    void fattura(int societa, int anno, int numero, const char *data, qint64 fornitore, const char *tipo,
                 const char *stato)
    {
        inserisci(sf("testaof"),
                  {{sf("codutente"), societa},
                   {sf("anno"), anno},
                   {sf("numero"), numero},
                   {sf("dataor"), sf(data)},
                   {sf("codfor"), fornitore},
                   {sf("dscfornitore"), sf(fornitore == 44 ? "FORNITORE SPA" : "ZETA SRL")},
                   {sf("tipodoc"), sf(tipo)},
                   {sf("fl1ts"), *stato ? QVariant(sf(stato)) : QVariant()},
                   // The supplier's own invoice: only the first has one.
                   {sf("numfa"), numero == 1 ? QVariant(901) : QVariant()},
                   {sf("datafa"), numero == 1 ? QVariant(sf("2026-01-08")) : QVariant()},
                   {sf("totimp"), numero * 100.0},
                   {sf("totiva"), numero * 22.0},
                   {sf("totale"), numero * 122.0}});
    }

    static documents::SelezioneDocumenti
    selezione(const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
    {
        documents::SelezioneDocumenti s;
        s.lato = documents::Lato::Acquisto;
        s.societa = 1;
        s.anno = 2026;
        if (cambia)
            cambia(s);
        return s;
    }

    static ord10 *elenca(const documents::SelezioneDocumenti &s)
    {
        auto *w = registro().mostra<ord10>(nullptr, s);
        EXPECT_TRUE(w);
        return w;
    }

    static ord09 *dialogo()
    {
        auto *w = apri<ord09>(ord09::nome);
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static QList<int> numeri(const FinestraElenco *w)
    {
        QList<int> out;
        for (const data::Row &r : w->righeMostrate())
            out << int(r.integer(sf("numero")));
        return out;
    }

    static void scegliRiga(ord10 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0)); }

    static void chiudiElenco()
    {
        registro().chiudi(ord10::nome);
        eliminaChiuse();
    }
};

TEST_F(ControfattureFornitori, Ord09OpensWithNoTypeOnTheWorkingYearAndShowsThePickedTypesLastNumber)
{
    ord09 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(), sf("Gestione ControFatture  Fornitori"));
    EXPECT_EQ(s.DBCombo1->currentIndex(), -1);
    EXPECT_EQ(s.ultimow->text(), sf("0"));
    EXPECT_EQ(s.Annow->text(), sf("2026"));
    EXPECT_EQ(s.codcliw->text(), sf("0"));
    for (QLineEdit *b : {s.data1w, s.data2w, s.numer1w, s.numer2w, s.descliw})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w->Command1->text(), sf("Gestione"));
    EXPECT_EQ(w->Command2->text(), sf("Nuovo"));
    EXPECT_EQ(w->Command3->text(), sf("Uscita"));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());

    // The company's own series of the working year; a type with a series
    // that has no row for the year shows 0.
    const std::pair<const char *, const char *> tipi[] = {{"FATTURA DI ACQUISTO", "17"},
                                                           {"ORDINE A FORNITORE", "5"},
                                                           {"DDT DI ACQUISTO", "0"},
                                                           {"FATTURA DI ACQUISTO DIFFERITA", "17"}};
    for (const auto &[tipo, ultimo] : tipi) {
        SCOPED_TRACE(tipo);
        scegli(s.DBCombo1, sf(tipo));
        EXPECT_EQ(s.ultimow->text(), sf(ultimo));
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(contesto().anno_lavoro, 2026);
}

TEST_F(ControfattureFornitori, Ord09GestioneListsTheInvoicesTheBoxesSelect)
{
    ord09 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        const char *nome;
        const char *tipo;   // the combo's entry (none: no type picked)
        const char *anno, *dal, *al, *numeroDal, *numeroAl, *codice;
        QList<int> numeri;
    };
    const Caso casi[] = {
        // With no type picked every type is listed.
        {"tutte", nullptr, "2026", "", "", "", "", "0", {1, 2, 3, 4, 5}},
        {"dalla data", nullptr, "2026", "01/03/2026", "", "", "", "0", {3, 4, 5}},
        {"alla data", nullptr, "2026", "", "10/02/2026", "", "", "0", {1, 2}},
        {"dal numero", nullptr, "2026", "", "", "4", "", "0", {4, 5}},
        {"al numero", nullptr, "2026", "", "", "", "2", "0", {1, 2}},
        {"fornitore", nullptr, "2026", "", "", "", "", "45", {2, 4}},
        {"un altro anno", nullptr, "2025", "", "", "", "", "0", {6}},
        {"nessuna", nullptr, "2024", "", "", "", "", "0", {}},
        {"tipo", "FATTURA DI ACQUISTO", "2026", "", "", "", "", "0", {1, 3, 4}},
        {"altro tipo", "FATTURA DI ACQUISTO DIFFERITA", "2026", "", "", "", "", "0", {2, 5}},
        {"tipo senza fatture", "ORDINE A FORNITORE", "2026", "", "", "", "", "0", {}},
        {"tutto insieme", "FATTURA DI ACQUISTO", "2026", "01/01/2026", "31/12/2026", "2", "5", "44", {3}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.tipo)
            scegli(s.DBCombo1, sf(c.tipo));
        scrivi(s.Annow, sf(c.anno));
        scrivi(s.data1w, sf(c.dal));
        scrivi(s.data2w, sf(c.al));
        scrivi(s.numer1w, sf(c.numeroDal));
        scrivi(s.numer2w, sf(c.numeroAl));
        scrivi(s.codcliw, sf(c.codice));
        clic(w->Command1);
        auto *elenco = qobject_cast<ord10 *>(registro().aperta(ord10::nome));
        ASSERT_TRUE(elenco);
        EXPECT_EQ(registro().apertaDa(ord10::nome), w);
        EXPECT_EQ(numeri(elenco), c.numeri);
        chiudiElenco();
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(contesto().anno_lavoro, 2026);
}

// Codes, numbers and years are whole numbers: anything else is refused on
// its box, never read as far as its digits go nor put into a query.
TEST_F(ControfattureFornitori, Ord09RefusesLettersOnTheirBoxAndOpensNothing)
{
    ord09 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    struct Caso {
        QLineEdit *box;
        const char *testo;
        QString messaggio;
    };
    const Caso casi[] = {
        {s.codcliw, "44abc", documents::MsgCodiceFornitoreErrato},
        {s.codcliw, "7 OR 1=1", documents::MsgCodiceFornitoreErrato},
        {s.numer1w, "3 OR 1=1",
         sf("ATTENZIONE !!! Il campo \"Dal Numero\" deve contenere un numero intero")},
        {s.numer2w, "5x", sf("ATTENZIONE !!! Il campo \"Al Numero\" deve contenere un numero intero")},
        {s.Annow, "2O26", sf("ATTENZIONE !!! Il campo \"Anno\" deve contenere un numero intero")},
        {s.data1w, "31/02/2026", documents::MsgDataSelezioneErrata},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        scrivi(s.Annow, sf("2026"));
        scrivi(s.data1w, sf(""));
        scrivi(s.numer1w, sf("1"));
        scrivi(s.numer2w, sf("9"));
        scrivi(s.codcliw, sf("44"));
        scrivi(c.box, sf(c.testo));
        test::attendi(c.messaggio);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(ord10::nome));
        EXPECT_EQ(c.box->text(), sf(c.testo));
        EXPECT_EQ(QApplication::focusWidget(), c.box);
    }
    // "Nuovo" reads the year the same way.
    scrivi(s.Annow, sf("2O26"));
    scegli(s.DBCombo1, sf("FATTURA DI ACQUISTO"));
    test::attendi(sf("ATTENZIONE !!! Il campo \"Anno\" deve contenere un numero intero"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_EQ(righe(sf("testaof")), 7);
}

TEST_F(ControfattureFornitori, Ord09NuovoHandsTheEditorTheNextNumberOfThePickedType)
{
    ord09 *w = dialogo();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;

    // No type yet: the number and the stock flag are the type's, so nothing
    // opens.
    test::attendi(MsgTipo);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    EXPECT_FALSE(EditorProva::ricevuta);

    scegli(s.DBCombo1, sf("FATTURA DI ACQUISTO DIFFERITA"));
    clic(w->Command2);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 18}));
    EXPECT_EQ(EditorProva::ricevuta->tipo.trimmed(), sf("FATTACQDIFF"));
    EXPECT_EQ(EditorProva::ricevuta->numeratore.trimmed(), sf("FF"));
    EXPECT_TRUE(EditorProva::ricevuta->nuova);
    EXPECT_EQ(registro().apertaDa(sf("ord11")), w);
    EXPECT_TRUE(eAperta(ord09::nome));
    registro().chiudi(sf("ord11"));
    eliminaChiuse();

    // Year 0, or none, is refused and nothing opens.
    for (const char *anno : {"0", ""}) {
        SCOPED_TRACE(anno);
        EditorProva::ricevuta.reset();
        scrivi(s.Annow, sf(anno));
        test::attendi(documents::MsgAnnoContabileZero);
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(EditorProva::ricevuta);
    }
    EXPECT_EQ(contesto().anno_lavoro, 2026);
    EXPECT_EQ(righe(sf("testaof")), 7);
}

TEST_F(ControfattureFornitori, WithoutTheirWindowsTheButtonsWait)
{
    registro().togli(sf("ord11"));
    ord09 *w = dialogo();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    clic(w->Command1);
    auto *elenco = qobject_cast<ord10 *>(registro().aperta(ord10::nome));
    ASSERT_TRUE(elenco);
    EXPECT_FALSE(elenco->Command4->isEnabled());
    scegliRiga(elenco, 0);
    elenco->flex1->setFocus();
    QTest::keyClick(elenco->flex1, Qt::Key_Return);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(eAperta(sf("ord11")));
}

TEST_F(ControfattureFornitori, Ord10ShowsTheInvoicesColumnsOfTheCompanyAndYear)
{
    ord10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sf("Gestione Controffature Fornitori"));
    QStringList titoli;
    for (int c = 0; c < w->flex1->model()->columnCount(); ++c)
        titoli << w->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{sf("DataFa"), sf("NumFa"), sf("Fornitore"), sf("Data"), sf("Numero"),
                                   sf("Imponibile"), sf("Iva"), sf("Totale"), sf("Tipo Doc."), sf("Anno"),
                                   sf("Stato")}));
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3, 4, 5}));
    const auto cella = [w](int r, int c) { return w->flex1->model()->index(r, c).data().toString().trimmed(); };
    EXPECT_EQ(cella(0, 0), sf("08/01/2026"));
    EXPECT_EQ(cella(0, 1), sf("901"));
    EXPECT_EQ(cella(0, 2), sf("FORNITORE SPA"));
    EXPECT_EQ(cella(0, 3), sf("10/01/2026"));
    EXPECT_EQ(cella(0, 10), sf("E"));
    EXPECT_EQ(cella(3, 10), sf("T"));
    EXPECT_EQ(cella(3, 8), sf("FATTACQIMM"));
    // Not yet registered by the supplier's own number: empty, not 0.
    EXPECT_TRUE(cella(1, 0).isEmpty());
    EXPECT_TRUE(cella(1, 1).isEmpty());
    EXPECT_TRUE(cella(1, 10).isEmpty());
    chiudiElenco();

    // Opened with no selection: the company's invoices of the working year.
    w = apri<ord10>(ord10::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(ControfattureFornitori, Ord10OpensTheEditorOnTheChosenInvoice)
{
    ord10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Command4->text(), sf("Gestione "));
    ASSERT_TRUE(w->Command4->isEnabled());
    // No invoice chosen: the message, nothing opens.
    test::attendi(MsgFattura);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    EXPECT_FALSE(EditorProva::ricevuta);

    scegliRiga(w, 2);
    clic(w->Command4);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 3}));
    EXPECT_FALSE(EditorProva::ricevuta->nuova);
    EXPECT_TRUE(EditorProva::ricevuta->tipo.isEmpty());
    EXPECT_EQ(registro().apertaDa(sf("ord11")), w);
    EXPECT_TRUE(eAperta(ord10::nome));

    // Enter and a double click open the editor on their row.
    registro().chiudi(sf("ord11"));
    EditorProva::ricevuta.reset();
    scegliRiga(w, 1);
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 2);
    registro().chiudi(sf("ord11"));
    EditorProva::ricevuta.reset();
    const QPoint punto = w->flex1->visualRect(w->flex1->model()->index(3, 2)).center();
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 4}));
    // Only the refusal with no invoice chosen was said.
    EXPECT_EQ(test::ricevuti().size(), 1);
}

TEST_F(ControfattureFornitori, Ord10GestioneOnAnEmptyListSaysSo)
{
    ord10 *w = elenca(selezione([](documents::SelezioneDocumenti &s) { s.anno = 2024; }));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->modello()->rowCount(), 0);
    test::attendi(MsgFattura);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
}

// A row that names no invoice (number 0) is refused by Enter with its
// own words.
TEST_F(ControfattureFornitori, Ord10EnterOnARowWithNoNumberIsRefused)
{
    ASSERT_TRUE(db.exec(sf("UPDATE testaof SET numero = 0 WHERE codutente = 1 AND anno = 2026 AND numero = 1")).ok());
    ord10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    ASSERT_EQ(numeri(w).value(0), 0);
    scegliRiga(w, 0);
    w->flex1->setFocus();
    test::attendi(MsgOrdine);
    QTest::keyClick(w->flex1, Qt::Key_Return);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
    test::attendi(MsgFattura);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
}

// Deleted by another desktop after the list was read: said, the list read
// again, and the editor is not opened on the number as if it were new.
TEST_F(ControfattureFornitori, Ord10AnInvoiceDeletedMeanwhileIsNotOpened)
{
    ord10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    scegliRiga(w, 2);
    ASSERT_TRUE(db.exec(sf("DELETE FROM testaof WHERE codutente = 1 AND anno = 2026 AND numero = 3")).ok());
    test::attendi(ord10::MsgFatturaSparita);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 4, 5}));
}

TEST_F(ControfattureFornitori, Ord10FollowsASaveKeepingTheCurrentInvoice)
{
    ord10 *w = elenca(selezione());
    ASSERT_TRUE(w);
    scegliRiga(w, 2);
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.remove(sf("testaof"), {{sf("codutente"), 1}, {sf("anno"), 2026}, {sf("numero"), 1}}).ok());
        fattura(1, 2026, 9, "2026-07-01", 45, "FATTACQIMM", "");
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{2, 3, 4, 5, 9}));
    ASSERT_TRUE(w->documentoScelto());
    EXPECT_EQ(w->documentoScelto()->numero, 3);
}

// "Uscita", Esc in the grid and the close box all close the list and bring
// back the selection dialog.
TEST_F(ControfattureFornitori, EveryCloseOfTheListBringsBackTheDialog)
{
    const std::function<void(ord10 *)> chiusure[] = {
        [](ord10 *w) { clic(w->Command3); },
        [](ord10 *w) {
            w->flex1->setFocus();
            QTest::keyClick(w->flex1, Qt::Key_Escape);
        },
        [](ord10 *w) { w->close(); },
    };
    for (const auto &chiudi : chiusure) {
        ord09 *d = dialogo();
        ASSERT_TRUE(d);
        clic(d->Command1);
        auto *w = qobject_cast<ord10 *>(registro().aperta(ord10::nome));
        ASSERT_TRUE(w);
        w->activateWindow();
        QCoreApplication::processEvents();
        chiudi(w);
        QCoreApplication::processEvents();
        eliminaChiuse();
        EXPECT_FALSE(eAperta(ord10::nome));
        EXPECT_EQ(QApplication::activeWindow(), d);
        registro().chiudi(ord09::nome);
        eliminaChiuse();
    }
}

TEST_F(ControfattureFornitori, WithNoCompanyNeitherOpens)
{
    contesto().codice_societa = 0;
    test::attendi(sf("ATTENZIONE !!!. Società non selezionata"));
    EXPECT_FALSE(registro().mostra(ord09::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_ord10
