// fat01 driven as a user drives it: the invoices of a selection, filter by
// filter and all together, always of the company and year; the "Sel" mark
// stored at once by a click and turned back when the document is gone; the
// editor and the print window opened on the chosen document, and the
// message without one; the list following a delete; the totals and their
// formats; the panel "Crea file XML" with its starting values; the printed
// list on the recording printer, page by page, with its period and totals.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/stampanti.h"
#include "documents/elenco_documenti.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/register/fat01.h"
#include "sales/register/registro_fatture.h"

#include <array>
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using sales::invoicing::AperturaDocumento;
using sales::invoicing::AperturaStampaFatture;

// Named, so its helpers never meet those of the folder's other tests in
// the unity build.
namespace prova_fat01 {

QString sf(const char *t) { return QString::fromUtf8(t); }

using StampaProva = FinestraRicevente<AperturaStampaFatture>;
using EditorProva = FinestraRicevente<AperturaDocumento>;

documents::SelezioneDocumenti selezione(int societa = 1, int anno = 2026)
{
    documents::SelezioneDocumenti s;
    s.societa = societa;
    s.anno = anno;
    return s;
}

struct Fattura {
    int numero;
    const char *data;
    qint64 cliente;
    QString nome;
    const char *tipo;
    double imponibile;
    double iva;
};

class RegistroFatture : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().descrizione_societa = sf("DITTA DI PROVA CON UN NOME LUNGO");
        contesto().pec_sdi = sf("sdi01@pec.fatturapa.it");
        contesto().email_commercialista = sf("studio@esempio.it");
        registro().registra(sf("prt10"), [] { return new StampaProva; });
        registro().registra(sf("fat02"), [] { return new EditorProva; });
        StampaProva::ricevuta.reset();
        EditorProva::ricevuta.reset();
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sf("LASER")}, sf("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        fattura({3, "2026-03-10", 7, sf("BAR DELL'ANGOLO"), "FATTIMM", 1000, 220});
        fattura({1, "2026-01-10", 7, sf("BAR DELL'ANGOLO"), "FATTIMM", 100, 22});
        fattura({2, "2026-02-10", 8, sf("ROSSI"), "NCREDCLI", -50, -11});
        fattura({5, "2026-02-11", 9, sf("O'HARA"), "FATTDIF", 2000.5, 440.11});
        fattura({4, "2026-04-10", 9, sf("O'HARA"), "FATTDIF", 10, 1});
        // Another year and another company never show.
        fattura({5, "2025-03-10", 7, sf("BAR DELL'ANGOLO"), "FATTIMM", 1, 1}, 1, 2025);
        fattura({6, "2026-03-10", 7, sf("BAR DELL'ANGOLO"), "FATTIMM", 1, 1}, 2, 2026);
    }

    void fattura(const Fattura &f, int societa = 1, int anno = 2026)
    {
        inserisci(sf("fatte"), {{sf("codutente"), societa},
                                {sf("anno"), anno},
                                {sf("numero"), f.numero},
                                {sf("dataor"), sf(f.data)},
                                {sf("cliente"), f.cliente},
                                {sf("dsccliente"), f.nome},
                                {sf("dscsede"), QString(sf("SEDE ") + f.nome)},
                                {sf("totimp"), f.imponibile},
                                {sf("totiva"), f.iva},
                                {sf("totale"), f.imponibile + f.iva},
                                {sf("tipodoc"), sf(f.tipo)},
                                {sf("codtipdoc"), sf("FA")},
                                {sf("codlis"), sf("L1")},
                                {sf("sel"), sf("")}});
    }

    static fat01 *elenca(const documents::SelezioneDocumenti &s)
    {
        auto *w = registro().mostra<fat01>(nullptr, s);
        EXPECT_TRUE(w);
        return w;
    }

    static QStringList numeri(const FinestraElenco *w)
    {
        QStringList out;
        for (const data::Row &r : w->righeMostrate())
            out << r.text(sf("numero")) + QLatin1Char('/') + r.text(sf("tipodoc")).trimmed();
        return out;
    }

    static QString cella(fat01 *w, int r, int c) { return w->flex1->model()->index(r, c).data().toString(); }

    static void scegliRiga(fat01 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 1)); }

    static void clicCella(fat01 *w, int riga, int colonna)
    {
        const QPoint punto = w->flex1->visualRect(w->flex1->model()->index(riga, colonna)).center();
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    }

    QString selDi(int numero)
    {
        auto r = db.first(sf("SELECT sel FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(sf("sel")) : sf("?");
    }

    std::shared_ptr<Registrazione> stampaElenco(fat01 *w)
    {
        const qsizetype prima = stampanti_->lavori().size();
        clic(w->Command2);
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        return stampanti_->lavori().value(prima);
    }

    // The top of the heading band of page `p`: its "Numero" caption lies
    // 2 units under it.
    static double intestazione(const Registrazione &r, int p)
    {
        for (const TestoStampato &t : r.testiPagina(p))
            if (t.testo == sf("Numero") && t.x == 4)
                return t.y - 2;
        ADD_FAILURE() << "no heading band on page " << p;
        return 0;
    }

    // The texts of page `p` printed at x `x`, top down, the headings left out.
    static QList<std::pair<double, QString>> aX(const Registrazione &r, int p, double x)
    {
        const double testa = intestazione(r, p);
        QList<std::pair<double, QString>> out;
        for (const TestoStampato &t : r.testiPagina(p))
            if (t.x == x && t.y > testa + 2)
                out << std::pair{t.y, t.testo};
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(RegistroFatture, OpensWithItsColumnsTheTotalsAndThePanelHidden)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sf("Gestione Fatture"));
    EXPECT_EQ(w->flex1->objectName(), sf("flex1"));
    // Every document of the year, of every type, in number order alone.
    EXPECT_EQ(numeri(w), (QStringList{sf("1/FATTIMM"), sf("2/NCREDCLI"), sf("3/FATTIMM"), sf("4/FATTDIF"),
                                      sf("5/FATTDIF")}));
    QStringList titoli;
    for (int c = 0; c < w->flex1->model()->columnCount(); ++c)
        titoli << w->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{sf("Sel"), sf("Data"), sf("Numero"), sf("Ragione Sociale"), sf("Sede"),
                                   sf("Imponibile"), sf("Iva"), sf("Totale"), sf("Tipo Doc."), sf("Anno"),
                                   sf("Listino"), sf("Blocco"), sf("Inviata PEC"), sf("Numeratore"),
                                   sf("Cod. Cliente"), sf("Ora"), sf("Inviata AE")}));
    EXPECT_EQ(w->flex1->verticalHeader()->width(), kit::twip(250));
    const int larghezze[] = {400, 1000, 800, 2800, 2500, 1000, 1000, 1000, 1000, 500, 500, 0, 0, 0, 0, 0, 600};
    for (int c = 0; c < 17; ++c) {
        EXPECT_EQ(w->flex1->isColumnHidden(c), larghezze[c] == 0) << c;
        if (larghezze[c] > 0) {
            EXPECT_GE(w->flex1->columnWidth(c), kit::twip(larghezze[c])) << c;
        }
    }
    EXPECT_EQ(cella(w, 0, 1), sf("10/01/2026"));
    EXPECT_EQ(cella(w, 0, 3), sf("BAR DELL'ANGOLO"));
    EXPECT_EQ(cella(w, 0, 8), sf("FATTIMM"));
    // The amounts in the amounts' format.
    const std::pair<int, std::array<const char *, 3>> importi[] = {
        {0, {"100,00", "22,00", "122,00"}}, {1, {"-50,00", "-11,00", "-61,00"}}, {4, {"2.000,50", "440,11", "2.440,61"}}};
    for (const auto &[riga, attesi] : importi)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cella(w, riga, 5 + c), sf(attesi[size_t(c)])) << riga << " " << c;
    for (QWidget *t : {static_cast<QWidget *>(w->timpw), static_cast<QWidget *>(w->tivaw),
                       static_cast<QWidget *>(w->totaw), static_cast<QWidget *>(w->Label2),
                       static_cast<QWidget *>(w->Label3), static_cast<QWidget *>(w->Label4),
                       static_cast<QWidget *>(w->Frame7)})
        EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
    EXPECT_TRUE(w->flex1->isVisible());
    EXPECT_EQ(w->Label3->text(), sf(" Imponibile"));
    EXPECT_EQ(w->Command13->text(), sf("Crea File XML e Invia"));
}

TEST_F(RegistroFatture, ListsEachFilterAloneAndAllTogetherAlwaysOfTheCompanyAndYear)
{
    // Names a LIKE or a quoted text would take wrongly: each finds only itself.
    fattura({10, "2026-05-01", 20, sf("DITTA \"LA ROSA\""), "FATTIMM", 1, 1});
    fattura({11, "2026-05-01", 21, sf("SCONTO 50%"), "FATTIMM", 1, 1});
    fattura({12, "2026-05-01", 22, sf("SCONTO 50X"), "FATTIMM", 1, 1});
    fattura({13, "2026-05-01", 23, sf("A_B"), "FATTIMM", 1, 1});
    fattura({14, "2026-05-01", 24, sf("AXB"), "FATTIMM", 1, 1});
    struct Caso {
        const char *nome;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
        QStringList numeri;
    };
    const QStringList tutte{sf("1/FATTIMM"), sf("2/NCREDCLI"), sf("3/FATTIMM"), sf("4/FATTDIF"), sf("5/FATTDIF")};
    const auto fino5 = [](documents::SelezioneDocumenti &s) { s.numeroAl = 5; };
    const Caso casi[] = {
        // The type as the dialog hands it, blank-padded to 13.
        {"tipo", [&](documents::SelezioneDocumenti &s) { fino5(s); s.tipo = sf("FATTDIF      "); }, {sf("4/FATTDIF"), sf("5/FATTDIF")}},
        {"tipo vuoto", [&](documents::SelezioneDocumenti &s) { fino5(s); s.tipo = sf("             "); }, tutte},
        {"dal", [&](documents::SelezioneDocumenti &s) { fino5(s); s.dal = QDate(2026, 2, 11); },
         {sf("3/FATTIMM"), sf("4/FATTDIF"), sf("5/FATTDIF")}},
        {"al", [&](documents::SelezioneDocumenti &s) { s.al = QDate(2026, 2, 10); }, {sf("1/FATTIMM"), sf("2/NCREDCLI")}},
        {"numero dal", [&](documents::SelezioneDocumenti &s) { fino5(s); s.numeroDal = 3; }, {sf("3/FATTIMM"), sf("4/FATTDIF"), sf("5/FATTDIF")}},
        {"numero al", [](documents::SelezioneDocumenti &s) { s.numeroAl = 1; }, {sf("1/FATTIMM")}},
        // Bounds the wrong way round: an empty list, no error.
        {"dal sopra al", [](documents::SelezioneDocumenti &s) { s.numeroDal = 4; s.numeroAl = 2; }, {}},
        {"cliente", [](documents::SelezioneDocumenti &s) { s.cliente = 7; }, {sf("1/FATTIMM"), sf("3/FATTIMM")}},
        {"nome", [](documents::SelezioneDocumenti &s) { s.nomeCliente = sf("O'HARA"); }, {sf("4/FATTDIF"), sf("5/FATTDIF")}},
        {"nome con virgolette", [](documents::SelezioneDocumenti &s) { s.nomeCliente = sf("DITTA \"LA ROSA\""); }, {sf("10/FATTIMM")}},
        {"nome con %", [](documents::SelezioneDocumenti &s) { s.nomeCliente = sf("SCONTO 50%"); }, {sf("11/FATTIMM")}},
        {"nome con _", [](documents::SelezioneDocumenti &s) { s.nomeCliente = sf("A_B"); }, {sf("13/FATTIMM")}},
        {"nome che inizia con un blank", [&](documents::SelezioneDocumenti &s) { fino5(s); s.nomeCliente = sf(" ROSSI"); }, tutte},
        // A code and a name: only the code counts.
        {"codice e nome", [](documents::SelezioneDocumenti &s) { s.cliente = 8; s.nomeCliente = sf("O'HARA"); }, {sf("2/NCREDCLI")}},
        {"tutti", [](documents::SelezioneDocumenti &s) {
             s.tipo = sf("FATTIMM");
             s.dal = QDate(2026, 1, 1);
             s.al = QDate(2026, 12, 31);
             s.numeroDal = 2;
             s.numeroAl = 4;
             s.cliente = 7;
         },
         {sf("3/FATTIMM")}},
        {"altro anno", [](documents::SelezioneDocumenti &s) { s.anno = 2025; }, {sf("5/FATTIMM")}},
        {"altra società", [](documents::SelezioneDocumenti &s) { s.societa = 2; }, {sf("6/FATTIMM")}},
    };
    for (const Caso &c : casi) {
        documents::SelezioneDocumenti s = selezione();
        c.cambia(s);
        fat01 *w = elenca(s);
        ASSERT_TRUE(w) << c.nome;
        EXPECT_EQ(numeri(w), c.numeri) << c.nome;
    }
    EXPECT_EQ(registro().aperte().count(sf("fat01")), 1);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(RegistroFatture, ASelClickStoresTheMarkAtOnceAndASecondTakesItOff)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clicCella(w, 3, 0);
    EXPECT_EQ(selDi(4), sf("X"));
    EXPECT_EQ(cella(w, 3, 0), sf("X"));
    // The current row stays the clicked one.
    ASSERT_TRUE(w->documentoScelto());
    EXPECT_EQ(w->documentoScelto()->numero, 4);
    avvisiConsegnati();
    EXPECT_EQ(cella(w, 3, 0), sf("X"));
    clicCella(w, 3, 0);
    EXPECT_EQ(selDi(4), QString());
    EXPECT_EQ(cella(w, 3, 0), QString());
    // A click on another column only chooses the row.
    clicCella(w, 0, 3);
    EXPECT_EQ(selDi(1), QString());
    EXPECT_EQ(w->documentoScelto()->numero, 1);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(RegistroFatture, ASelClickOnADocumentGoneSaysSoAndTheGridShowsWhatIsStored)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    // Deleted while the list still shows it: the click comes before the
    // list hears of the delete.
    ASSERT_TRUE(db.exec(sf("DELETE FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = 3")).ok());
    test::attendi(sales::emesse::MsgRigaNonInArchivio);
    ASSERT_EQ(cella(w, 2, 2), sf("3"));
    Q_EMIT w->flex1->clicked(w->flex1->model()->index(2, 0));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(numeri(w), (QStringList{sf("1/FATTIMM"), sf("2/NCREDCLI"), sf("4/FATTDIF"), sf("5/FATTDIF")}));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(cella(w, r, 0), QString()) << r;
    auto segnate = db.first(sf("SELECT COUNT(*) AS n FROM fatte WHERE sel = 'X'"));
    ASSERT_TRUE(segnate.ok());
    EXPECT_EQ((**segnate).integer(sf("n")), 0);
}

// A click on the headings, or on a row numbered 0, names no document: the
// message, and no mark is written.
TEST_F(RegistroFatture, AClickOnTheHeadingsOrOnARowWithoutNumberChoosesNothing)
{
    fattura({0, "2026-01-01", 7, sf("SENZA NUMERO"), "FATTIMM", 1, 1});
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    ASSERT_EQ(cella(w, 0, 2), sf("0"));
    test::attendi(documents::MsgScegliDocumento);
    const int x = w->flex1->horizontalHeader()->sectionViewportPosition(0) + 5;
    QTest::mouseClick(w->flex1->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    test::attendi(documents::MsgScegliDocumento);
    clicCella(w, 0, 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(cella(w, 0, 0), QString());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
    auto segnate = db.first(sf("SELECT COUNT(*) AS n FROM fatte WHERE sel = 'X'"));
    ASSERT_TRUE(segnate.ok());
    EXPECT_EQ((**segnate).integer(sf("n")), 0);
}

TEST_F(RegistroFatture, OpensTheEditorAndThePrintWindowOnTheChosenDocument)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    // No document chosen: the message, nothing opens.
    for (QPushButton *b : {w->Command4, w->Command1}) {
        test::attendi(documents::MsgScegliDocumento);
        clic(b);
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_FALSE(StampaProva::ricevuta);

    scegliRiga(w, 3);
    clic(w->Command4);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 4}));
    EXPECT_EQ(EditorProva::ricevuta->tipo.trimmed(), sf("FATTDIF"));
    EXPECT_EQ(registro().apertaDa(sf("fat02")), w);
    EXPECT_TRUE(eAperta(sf("fat01")));

    clic(w->Command1);
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 4);
    EXPECT_EQ(StampaProva::ricevuta->al, 4);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_EQ(StampaProva::ricevuta->documento, 4);
    EXPECT_FALSE(StampaProva::ricevuta->dagliOrdini);
    EXPECT_EQ(registro().apertaDa(sf("prt10")), w);

    // Enter and a double click open the editor on their row.
    registro().chiudi(sf("fat02"));
    EditorProva::ricevuta.reset();
    scegliRiga(w, 1);
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 2);
    EXPECT_EQ(EditorProva::ricevuta->tipo.trimmed(), sf("NCREDCLI"));
    registro().chiudi(sf("fat02"));
    EditorProva::ricevuta.reset();
    const QPoint punto = w->flex1->visualRect(w->flex1->model()->index(4, 2)).center();
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 5);
    EXPECT_EQ(test::ricevuti().size(), 2);
}

TEST_F(RegistroFatture, AnEmptyListShowsTheMessageForEveryActionAndTotalsKeepTheirText)
{
    fat01 *w = elenca(selezione(1, 2024));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->righeMostrate().isEmpty());
    for (QPushButton *b : {w->Command4, w->Command1}) {
        test::attendi(documents::MsgScegliDocumento);
        clic(b);
        EXPECT_TRUE(test::mancanti().isEmpty()) << b->objectName().toStdString();
    }
    // Enter and a double click where no document is.
    w->flex1->setFocus();
    test::attendi(documents::MsgScegliDocumento);
    QTest::keyClick(w->flex1, Qt::Key_Return);
    test::attendi(documents::MsgScegliDocumento);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_FALSE(StampaProva::ricevuta);
    clic(w->Command5);
    EXPECT_TRUE(w->timpw->isVisible());
    EXPECT_TRUE(w->Label4->isVisible());
    EXPECT_EQ(w->timpw->text(), QString());
    EXPECT_EQ(w->tivaw->text(), QString());
    EXPECT_EQ(w->totaw->text(), QString());
    EXPECT_EQ(test::ricevuti().size(), 4);
}

TEST_F(RegistroFatture, TotalsAddTheAmountsOfTheRowsShownInTheirFormats)
{
    struct Caso {
        const char *nome;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
        QString imponibile, iva, totale;
    };
    const Caso casi[] = {
        {"tutte", [](documents::SelezioneDocumenti &) {}, sf("3.060,50"), sf("672,11"), sf("3.732,61")},
        {"nota di credito", [](documents::SelezioneDocumenti &s) { s.tipo = sf("NCREDCLI"); }, sf("-50,00"), sf("-11,00"),
         sf("-61,00")},
        {"altra società", [](documents::SelezioneDocumenti &s) { s.societa = 2; }, sf("1,00"), sf("1,00"), sf("2,00")},
    };
    for (const Caso &c : casi) {
        documents::SelezioneDocumenti s = selezione();
        c.cambia(s);
        fat01 *w = elenca(s);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->timpw->isVisible()) << c.nome;
        clic(w->Command5);
        EXPECT_EQ(w->timpw->text(), c.imponibile) << c.nome;
        EXPECT_EQ(w->tivaw->text(), c.iva) << c.nome;
        EXPECT_EQ(w->totaw->text(), c.totale) << c.nome;
        for (QWidget *t : {static_cast<QWidget *>(w->timpw), static_cast<QWidget *>(w->tivaw),
                           static_cast<QWidget *>(w->totaw), static_cast<QWidget *>(w->Label2),
                           static_cast<QWidget *>(w->Label3), static_cast<QWidget *>(w->Label4)})
            EXPECT_TRUE(t->isVisible()) << c.nome << " " << t->objectName().toStdString();
    }
}

// A document deleted by the editor leaves the list at once; the list stays
// on the row it was on.
TEST_F(RegistroFatture, FollowsADeleteKeepingTheCurrentDocument)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clic(w->Command5);
    scegliRiga(w, 2);
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.remove(sf("fatte"), {{sf("codutente"), 1}, {sf("anno"), 2026}, {sf("numero"), 1}}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QStringList{sf("2/NCREDCLI"), sf("3/FATTIMM"), sf("4/FATTDIF"), sf("5/FATTDIF")}));
    ASSERT_TRUE(w->documentoScelto());
    EXPECT_EQ(w->documentoScelto()->numero, 3);
    EXPECT_EQ(w->timpw->text(), sf("2.960,50"));
}

// The panel takes the grid's place without pushing the window's buttons
// off a 1366 x 768 screen.
TEST_F(RegistroFatture, ThePanelKeepsTheWindowAndItsButtonsOnTheScreen)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clic(w->Command13);
    QApplication::processEvents();
    ASSERT_TRUE(w->Frame7->isVisible());
    const QRect finestra = w->frameGeometry();
    EXPECT_LE(finestra.height(), 728);
    const QRect area = w->screen()->availableGeometry();
    EXPECT_GE(finestra.top(), area.top());
    if (finestra.height() <= area.height()) {
        EXPECT_LE(finestra.bottom(), area.bottom());
    }
    for (QPushButton *b : {w->Command8, w->Command6, w->Command7, w->Command3}) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        const QRect dove(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(dove)) << b->objectName().toStdString();
    }
}

// A long customer name is shown whole, as far as its 45 characters go.
TEST_F(RegistroFatture, ALongCustomerNameIsShownWhole)
{
    const QString nome = sf("FARMACIA DELLA MADONNA DI SANT'ANNA S.R.L.");
    fattura({6, "2026-05-10", 7, nome, "FATTIMM", 1, 1});
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_EQ(cella(w, 5, 3), nome);
    EXPECT_GE(w->flex1->columnWidth(3), w->flex1->fontMetrics().horizontalAdvance(nome));
}

TEST_F(RegistroFatture, ThePanelShowsItsStartingValuesAndKeepsWhatItHolds)
{
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Command8->isEnabled());
    EXPECT_TRUE(w->Command6->isEnabled());
    clic(w->Command13);
    EXPECT_TRUE(w->Frame7->isVisible());
    EXPECT_FALSE(w->flex1->isVisible());
    EXPECT_EQ(w->Frame7->title(), sf("Crea file XML"));
    EXPECT_TRUE(w->artSI->isChecked());
    EXPECT_TRUE(w->invio1->isChecked());
    EXPECT_FALSE(w->invio2->isChecked());
    EXPECT_FALSE(w->invio3->isChecked());
    EXPECT_TRUE(w->Tpec->isChecked());
    EXPECT_FALSE(w->Tnorm->isChecked());
    EXPECT_EQ(w->pecsdiw->text(), sf("sdi01@pec.fatturapa.it"));
    EXPECT_EQ(w->peccliw->text(), QString());
    EXPECT_EQ(w->peccommw->text(), sf("studio@esempio.it"));
    EXPECT_TRUE(w->txtStatus->isReadOnly());
    EXPECT_EQ(w->txtStatus->toPlainText(), QString());
    EXPECT_EQ(w->numeroiw->text(), QString());

    // What the user and the writer left there.
    w->artSI->setChecked(false);
    w->invio2->setChecked(true);
    w->invio3->setChecked(true);
    w->Tnorm->setChecked(true);
    w->peccliw->setText(sf("cliente@pec.it"));
    scrivi(w->numeroiw, sf("3"));
    scrivi(w->numerofw, sf("9"));
    w->scrivi_stato(sf("Prima riga"));
    w->scrivi_stato(sf("Seconda riga"));
    clic(w->Command7);
    EXPECT_FALSE(w->Frame7->isVisible());
    EXPECT_TRUE(w->flex1->isVisible());

    clic(w->Command13);
    EXPECT_TRUE(w->artSI->isChecked());
    EXPECT_TRUE(w->invio1->isChecked());
    EXPECT_TRUE(w->invio2->isChecked());
    EXPECT_FALSE(w->invio3->isChecked());
    EXPECT_TRUE(w->Tnorm->isChecked());
    EXPECT_EQ(w->peccliw->text(), QString());
    EXPECT_EQ(w->numeroiw->text(), sf("3"));
    EXPECT_EQ(w->numerofw->text(), sf("9"));
    const QStringList righe = w->txtStatus->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe.at(0).endsWith(sf(": Prima riga")));
    EXPECT_TRUE(righe.at(1).endsWith(sf(": Seconda riga")));
}

TEST_F(RegistroFatture, PrintsTheHeaderTheRowsAndTheTotalsOfTheRowsPrinted)
{
    const QString lungo = sf("RAGIONE SOCIALE DI QUARANTA CARATTERI XY");
    fattura({8, "2026-07-01", 3, lungo, "FATTIMM", 5, 1});
    documents::SelezioneDocumenti s = selezione();
    s.dal = QDate(2026, 1, 1);
    s.al = QDate(2026, 12, 31);
    fat01 *w = elenca(s);
    ASSERT_TRUE(w);

    // "Calcola Totali" not pressed: the band still adds up the rows.
    auto r = stampaElenco(w);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->finita);
    EXPECT_EQ(r->pagine, 1);
    ASSERT_TRUE(r->cerca(sf(" ELENCO FATTURE ")));
    EXPECT_EQ(r->cerca(sf(" ELENCO FATTURE "))->x, 125);
    ASSERT_TRUE(r->cerca(sf("DITTA DI PROVA CON UN NOM")));
    const QString spazi(10, QLatin1Char(' '));
    const QString periodo = sf("Dal ") + spazi + sf("01/01/2026") + spazi + sf("Al") + spazi + sf("31/12/2026");
    ASSERT_TRUE(r->cerca(periodo)) << "no period";
    EXPECT_EQ(r->cerca(periodo)->x, 7);
    for (const char *h : {" Imponibile", "  Iva  ", " Totale ", "  Tipo "})
        EXPECT_TRUE(r->cerca(sf(h))) << h;
    const double testa = intestazione(*r, 1);
    const auto numeriStampati = aX(*r, 1, 4);
    ASSERT_EQ(numeriStampati.size(), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(numeriStampati.at(i).first, testa + 20 + 10 * i + 2) << i;
    EXPECT_EQ(numeriStampati.at(0).second, sf(" 1"));
    EXPECT_EQ(numeriStampati.at(5).second, sf(" 8"));
    EXPECT_EQ(numeriStampati.at(6), (std::pair{testa + 70 + 10 + 2, sf(" Totali ")}));
    EXPECT_EQ(aX(*r, 1, 82).at(5).second, lungo.left(30));
    EXPECT_EQ(aX(*r, 1, 82).at(0).second, sf("BAR DELL'ANGOLO").leftJustified(30));
    EXPECT_EQ(aX(*r, 1, 42).at(0).second, sf("10/01/2026"));
    QStringList imponibili, iva, tipi;
    for (const auto &[y, t] : aX(*r, 1, 292))
        imponibili << t;
    for (const auto &[y, t] : aX(*r, 1, 332))
        iva << t;
    for (const auto &[y, t] : aX(*r, 1, 412))
        tipi << t.trimmed();
    EXPECT_EQ(imponibili, (QStringList{sf(" 100"), sf("-50"), sf(" 1000"), sf(" 10"), sf(" 2000,5"), sf(" 5")}));
    EXPECT_EQ(iva.value(4), sf(" 440,11"));
    EXPECT_EQ(tipi, (QStringList{sf("FATTIMM"), sf("NCREDCLI"), sf("FATTIMM"), sf("FATTDIF"), sf("FATTDIF"),
                                 sf("FATTIMM")}));
    const double totali = testa + 70 + 10 + 2;
    EXPECT_EQ(aX(*r, 1, 190), (QList<std::pair<double, QString>>{{totali, sf("3.065,50")}}));
    EXPECT_EQ(aX(*r, 1, 290), (QList<std::pair<double, QString>>{{totali, sf("673,11")}}));
    EXPECT_EQ(aX(*r, 1, 390), (QList<std::pair<double, QString>>{{totali, sf("3.738,61")}}));
    EXPECT_TRUE(r->cerca(sf("Imponibile =")));
    EXPECT_TRUE(r->cerca(sf(" Iva  =")));
    EXPECT_TRUE(r->cerca(sf("Totale =")));
    // The print changes neither the list nor the boxes.
    EXPECT_FALSE(w->timpw->isVisible());
    EXPECT_EQ(w->timpw->text(), QString());
}

TEST_F(RegistroFatture, PrintsFiftyRowsAPageAndThePeriodAsItIsSet)
{
    struct Caso {
        int fatture;
        int pagine;
        int righeUltima;
        QDate dal, al;
        QString periodo;    // empty: no period text
    };
    const QString spazi(10, QLatin1Char(' '));
    const Caso casi[] = {
        {50, 2, 0, {}, {}, {}},
        {51, 2, 1, QDate(2026, 1, 1), {}, sf("Dal ") + spazi + sf("01/01/2026")},
        {0, 1, 0, {}, QDate(2026, 12, 31), spazi + sf("Al") + spazi + sf("31/12/2026")},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(sf("DELETE FROM fatte")).ok());
        {
            data::Transaction tx(db);
            for (int n = 1; n <= c.fatture; ++n)
                fattura({n, "2026-05-01", 7, sf("CLIENTE"), "FATTIMM", 1, 0.22});
            ASSERT_TRUE(tx.commit().ok());
        }
        documents::SelezioneDocumenti s = selezione();
        s.dal = c.dal;
        s.al = c.al;
        fat01 *w = elenca(s);
        ASSERT_TRUE(w);
        auto r = stampaElenco(w);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->pagine, c.pagine) << c.fatture;
        for (int p = 1; p <= c.pagine; ++p) {
            const QList<TestoStampato> testi = r->testiPagina(p);
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                    [](const TestoStampato &t) { return t.testo == sf(" ELENCO FATTURE "); }));
            if (c.periodo.isEmpty()) {
                EXPECT_FALSE(std::any_of(testi.begin(), testi.end(), [](const TestoStampato &t) {
                    return t.testo.startsWith(sf("Dal ")) || t.testo.contains(sf("Al "));
                })) << c.fatture;
            } else {
                EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                        [&c](const TestoStampato &t) { return t.testo == c.periodo; }))
                    << c.fatture << " page " << p;
            }
            const auto righe = aX(*r, p, 4);
            const int attese = p < c.pagine ? 50 : c.righeUltima;
            ASSERT_EQ(righe.size(), attese + (p == c.pagine ? 1 : 0)) << c.fatture << " page " << p;
            if (attese > 0) {
                EXPECT_EQ(righe.at(0).second, QLatin1Char(' ') + QString::number((p - 1) * 50 + 1));
            }
        }
        const QString atteso = c.fatture == 0 ? sf("0,00") : formatta(Decimal::fromInt(c.fatture), sales::emesse::MascheraImponibileRegistro);
        EXPECT_TRUE(r->cerca(atteso)) << c.fatture << " " << atteso.toStdString();
    }
}

// "Uscita" and Esc anywhere in the window close it back to the dialog that
// opened it, which stays open.
TEST_F(RegistroFatture, UscitaAndEscCloseBackToTheDialog)
{
    registro().registra(sf("fat03"), [] { return new QWidget; });
    for (const bool conEsc : {false, true}) {
        QWidget *dialogo = registro().mostra(sf("fat03"));
        ASSERT_TRUE(dialogo);
        auto *w = qobject_cast<fat01 *>(registro().mostraCon(sf("fat01"), dialogo, selezione()));
        ASSERT_TRUE(w);
        EXPECT_EQ(registro().apertaDa(sf("fat01")), dialogo);
        if (conEsc) {
            w->Command5->setFocus();
            QTest::keyClick(w->Command5, Qt::Key_Escape);
        } else {
            clic(w->Command3);
        }
        eliminaChiuse();
        EXPECT_FALSE(eAperta(sf("fat01"))) << conEsc;
        EXPECT_TRUE(eAperta(sf("fat03"))) << conEsc;
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// "Crea File XML": the ticked invoices of the register's company and year,
// or the range; each line of the run in the status box, the file in hand
// in its box, the path stored and shown by the grid; an invoice that fails
// its checks gets no file and a line saying why.
TEST_F(RegistroFatture, CreaFileXmlWritesTheTickedInvoicesAndSaysWhyOneIsNot)
{
    const QString cartella = test::home() + sf("/fatture");
    ASSERT_TRUE(QDir().mkpath(cartella));
    inserisci(sf("utenti"), {{sf("codutente"), 1}, {sf("dscutente"), sf("DITTA")}, {sf("indirizzo"), sf("VIA ROMA 1")},
                             {sf("cap"), sf("00100")}, {sf("località"), sf("ROMA")}, {sf("pr"), sf("RM")},
                             {sf("piva"), sf("01234567897")}, {sf("codfis"), sf("01234567897")},
                             {sf("percorsofatture"), cartella}});
    inserisci(sf("clienti"), {{sf("codcliente"), 7}, {sf("dsccliente"), sf("BAR DELL'ANGOLO")}, {sf("indirizzo"), sf("VIA PO 2")},
                              {sf("cap"), sf("20100")}, {sf("citta"), sf("MILANO")}, {sf("piva"), sf("12345678903")}});
    // Invoice 1 of the fixture has a line and a summary that agree;
    // invoice 3 has no line at all.
    ASSERT_TRUE(db.exec(sf("UPDATE fatte SET iva01 = '22', imp01 = 100, ims01 = 22, sel = 'X' WHERE numero IN (1, 3)")).ok());
    inserisci(sf("fatmo"), {{sf("codute"), 1}, {sf("bannoc"), 2026}, {sf("bnumer"), 1}, {sf("bns"), 1},
                            {sf("articoli"), sf("A1")}, {sf("descrizione"), sf("VITE")}, {sf("quantita"), 10.0},
                            {sf("prezzo"), 10.0}, {sf("totrig"), 100.0}, {sf("iva"), sf("22")}});
    contesto().indirizzo_pec = sf("ditta@pec.it");
    fat01 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clic(w->Command13);
    clic(w->Command8);
    const QString file = cartella + sf("/IT01234567897_00001.xml");
    EXPECT_EQ(w->nomefileXML->text(), file);
    QStringList righe;
    for (const QString &r : w->txtStatus->toPlainText().split(QLatin1Char('\n')))
        righe.append(r.section(sf(": "), 1));
    EXPECT_EQ(righe, QStringList({sf("Inizio elaborazione... Attendere"), sf("Elaboro fattura nr :1 BAR DELL ANGOLO"),
                                  sf("Inizio elaborazione... Attendere"), sf("Elaboro fattura nr :3 BAR DELL ANGOLO"),
                                  sf("Fattura nr 3: nessuna riga con prezzo"), sf(" "),
                                  sf("ELABORAZIONE TERMINATA "), sf("File XML creati: 1 - fatture non elaborate: 1")}));
    EXPECT_TRUE(QFile::exists(file));
    const auto filexml = [&](int numero) {
        auto r = db.first(sf("SELECT filexml FROM fatte WHERE numero = ? AND anno = 2026 AND codutente = 1"), {numero});
        return r && r->has_value() ? (**r).text(sf("filexml")) : sf("?");
    };
    EXPECT_EQ(filexml(1), file);
    EXPECT_EQ(filexml(3), QString());
    EXPECT_TRUE(test::ricevuti().isEmpty());

    // A range with letters falls back on the ticked ones; "3" to nothing
    // selects none.
    scrivi(w->numeroiw, sf("3"));
    scrivi(w->numerofw, sf(""));
    w->txtStatus->clear();
    clic(w->Command8);
    EXPECT_FALSE(w->txtStatus->toPlainText().contains(sf("Elaboro")));
    EXPECT_TRUE(w->txtStatus->toPlainText().contains(sf("File XML creati: 0 - fatture non elaborate: 0")));

    // Letters in the first box: the ticked ones again.
    scrivi(w->numeroiw, sf("1x"));
    scrivi(w->numerofw, sf("1"));
    w->txtStatus->clear();
    clic(w->Command8);
    EXPECT_TRUE(w->txtStatus->toPlainText().contains(sf("File XML creati: 1 - fatture non elaborate: 1")));
    EXPECT_EQ(filexml(1), file);

    // A customer with neither VAT number nor fiscal code: its invoice is
    // refused with a line naming the customer, its file left as it was.
    const QByteArray scritto = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(db.exec(sf("UPDATE clienti SET piva = NULL, codfis = '' WHERE codcliente = 7")).ok());
    w->txtStatus->clear();
    clic(w->Command8);
    EXPECT_TRUE(w->txtStatus->toPlainText().contains(
        sf("Fattura nr 1: il cliente 7 BAR DELL'ANGOLO non ha né partita IVA né codice fiscale")))
        << w->txtStatus->toPlainText().toStdString();
    EXPECT_TRUE(w->txtStatus->toPlainText().contains(sf("File XML creati: 0 - fatture non elaborate: 2")));
    EXPECT_EQ(filexml(1), file);
    QFile rimasto(file);
    ASSERT_TRUE(rimasto.open(QIODevice::ReadOnly));
    EXPECT_EQ(rimasto.readAll(), scritto);
    EXPECT_TRUE(test::ricevuti().isEmpty());

    // Without the company record: the message, and the register closes.
    ASSERT_TRUE(db.exec(sf("DELETE FROM utenti")).ok());
    test::attendi(sf("impossibile trovare i dati della società"));
    clic(w->Command8);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sf("fat01")));
}

} // namespace prova_fat01
