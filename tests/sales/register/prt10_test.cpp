// The invoice print window prt10, driven as a user drives it over the
// databases the program makes at first start: the boxes it opens with, a
// range printed as one job per document in order with the copies and on
// the printer chosen, the question of company 1 and the way back to the
// order list only on the immediate invoice's road, the numbers it could
// not print named in one message, bad boxes refused, the continuous form
// with one copy, and the PDF copy of the one document it was opened for,
// with its status lines, its file and its refusals.

#include "admin/accesso.h"
#include "admin/comandi.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "core/stato.h"
#include "sales/register/nome_pdf.h"
#include "sales/register/prt10.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using sales::invoicing::AperturaStampaFatture;

namespace {

QString sp10(const char *t) { return QString::fromUtf8(t); }

const QString DomandaA4Fatture = sp10("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");

class FinestraPrt10 : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        for (const char *nome : {"ven02", "bol02", "ven03"})
            registro().registra(sp10(nome), [] { return new QWidget; });
        ASSERT_TRUE(creaArchiviIniziali({sp10("MARIO"), sp10("pw"), sp10("ALFA SRL"), 1000}).ok());
        auto m = data::Database::open(percorsi::master());
        ASSERT_TRUE(m.ok()) << m.error().toStdString();
        master = *m;
        auto a = data::Database::open(percorsi::risolvi(sp10("azienda1.db")));
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        db = *a;
        const QStringList nomi{sp10("Ufficio"), sp10("Magazzino")};
        auto finte = std::make_unique<StampantiRegistrate>(nomi, sp10("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        ASSERT_TRUE(ricostruisciStampanti(master, nomi, sp10("Ufficio")).ok());

        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = sp10("ALFA SRL");
        c.percorso_archivio = sp10("azienda1.db");
        c.anno_lavoro = 2026;
        c.pec_sdi = sp10("sdi01@pec.fatturapa.it");
        c.email_commercialista = sp10("studio@esempio.it");
        c.percorso_fatture = cartella.path();

        inserisci("clienti", {{sp10("codcliente"), 123}, {sp10("dsccliente"), sp10("L'OSTERIA DELL'ANGOLO DI ROSSI")}});
        for (int n : {7, 8, 9})
            fattura(n);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sp10(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void fattura(int numero, qint64 cliente = 123)
    {
        inserisci("fatte", {{sp10("codutente"), 1}, {sp10("anno"), 2026}, {sp10("numero"), numero},
                            {sp10("dataor"), sp10("2026-03-05")}, {sp10("cliente"), cliente},
                            {sp10("tipodoc"), sp10("FATTIMM")}, {sp10("iva01"), sp10("22")}, {sp10("imp01"), 10.0},
                            {sp10("ims01"), 2.2}, {sp10("totimp"), 10.0}, {sp10("totiva"), 2.2},
                            {sp10("totale"), 12.2}, {sp10("filexml"), sp10("IT01234567897_%1.xml").arg(numero)}});
        inserisci("fatmo", {{sp10("codute"), 1}, {sp10("bannoc"), 2026}, {sp10("bnumer"), numero}, {sp10("bns"), 1},
                            {sp10("articoli"), sp10("ART1")}, {sp10("descrizione"), sp10("ACQUA")},
                            {sp10("quantita"), 2}, {sp10("prezzo"), 5}, {sp10("totrig"), 10}, {sp10("iva"), sp10("22")}});
    }

    static prt10 *apri(const AperturaStampaFatture &a)
    {
        auto *w = qobject_cast<prt10 *>(registro().mostraCon(prt10::nome, nullptr, a));
        EXPECT_TRUE(w);
        return w;
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    static void clic(QPushButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void scegli(prt10 *w, const char *stampante)
    {
        const int i = w->DBCombo1->findText(sp10(stampante));
        w->DBCombo1->setCurrentIndex(i);
        Q_EMIT w->DBCombo1->activated(i);
    }

    static bool aperta(const char *nome) { return registro().aperta(sp10(nome)) != nullptr; }

    // The title of each job, in the order the jobs were opened.
    QStringList lavori() const
    {
        QStringList out;
        for (const auto &lavoro : stampanti_->lavori())
            out << lavoro->lavoro.titolo;
        return out;
    }

    // The text of a PDF file as pdftotext reads it.
    static QString testoPdf(const QString &file)
    {
        QProcess p;
        p.start(sp10("pdftotext"), {sp10("-layout"), file, sp10("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir cartella;
    data::Database master;
    data::Database db;
    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FinestraPrt10, OpensWithTheRangeTheCopiesAndTheDocumentsFile)
{
    prt10 *w = apri({8, 8, 0});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sp10("Stampa Fatture e Note di Credito"));
    EXPECT_EQ(w->ninizw->text(), sp10("8"));
    EXPECT_EQ(w->Nfiniw->text(), sp10("8"));
    EXPECT_EQ(w->copiew->text(), sp10("2"));
    EXPECT_EQ(w->Annow->text(), sp10("2026"));
    EXPECT_EQ(w->Label4->text().trimmed(), sp10("ALFA SRL"));
    EXPECT_EQ(w->nomefileXML->text(), sp10("IT01234567897_8.xml"));
    EXPECT_TRUE(w->nomefileXML->isReadOnly());
    EXPECT_EQ(w->pecsdiw->text(), sp10("sdi01@pec.fatturapa.it"));
    EXPECT_EQ(w->peccommw->text(), sp10("studio@esempio.it"));
    EXPECT_TRUE(w->invio1->isChecked());
    EXPECT_FALSE(w->invio3->isChecked());
    EXPECT_FALSE(w->cortesia->isChecked());
    // Both prints wait for a printer; the PDF and the e-mail do not.
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    scegli(w, "Magazzino");
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_EQ(contesto().stampante_documenti, 1);
}

// With no printer in the list there is none to wait for: the prints stay
// enabled and the print layer says that no printer is installed.
TEST_F(FinestraPrt10, WithNoPrinterThePrintLayerSaysSo)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    ASSERT_TRUE(ricostruisciStampanti(master, {}, QString()).ok());
    prt10 *w = apri({7, 7, 2026});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBCombo1->count(), 0);
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestraPrt10, OpenedFromTheMenuOnARangeItHasNoCustomer)
{
    ASSERT_TRUE(db.update(sp10("clienti"), {{sp10("pec"), sp10("osteria@pec.it")}, {sp10("codiceAE"), sp10("ABC1234")}},
                          {{sp10("codcliente"), 123}}));
    // A customer another window left in the working context.
    contesto().codice_cliente = 123;
    auto *w = qobject_cast<prt10 *>(registro().mostra(prt10::nome));
    ASSERT_TRUE(w);
    scrivi(w->ninizw, sp10("7"));
    scrivi(w->Nfiniw, sp10("9"));
    w->peccliw->clear();
    w->Tpec->click();
    EXPECT_EQ(w->peccliw->text(), QString());
    // One document named: its own customer's address.
    scrivi(w->Nfiniw, sp10("7"));
    w->Tpec->click();
    EXPECT_EQ(w->peccliw->text(), sp10("osteria@pec.it"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(FinestraPrt10, ARangeIsOneJobPerDocumentInOrderWithTheMissingNamedOnce)
{
    prt10 *w = apri({6, 9, 0});
    ASSERT_TRUE(w);
    scegli(w, "Magazzino");
    scrivi(w->copiew, sp10("3"));
    test::attendi(DomandaA4Fatture, Risposta::Si);
    test::attendi(sp10("6 (non in archivio)"));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(sp10(" | ")).toStdString();
    EXPECT_EQ(lavori(), (QStringList{sp10("Fattura 7/2026"), sp10("Fattura 8/2026"), sp10("Fattura 9/2026")}));
    for (const auto &lavoro : stampanti_->lavori()) {
        EXPECT_EQ(lavoro->stampante, sp10("Magazzino"));
        EXPECT_EQ(lavoro->lavoro.copie, 3);
        EXPECT_TRUE(lavoro->finita);
    }
    EXPECT_FALSE(aperta("prt10"));
    EXPECT_FALSE(aperta("ven03"));
}

TEST_F(FinestraPrt10, CompanyOneIsAskedAndTheOrderListComesBackOnlyFromTheImmediateInvoice)
{
    // "No": nothing printed; opened by the immediate invoice, the order
    // list comes back all the same.
    registro().mostra(sp10("ven02"));
    prt10 *w = apri({7, 7, 0, 7, true});
    scegli(w, "Ufficio");
    test::attendi(DomandaA4Fatture, Risposta::No);
    clic(w->Command1);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_FALSE(aperta("ven02"));
    EXPECT_TRUE(aperta("ven03"));

    // Another opener: no way back, whatever was loaded before.
    registro().chiudiTutte();
    registro().mostra(sp10("ven02"));
    w = apri({7, 7, 0});
    scegli(w, "Ufficio");
    test::attendi(DomandaA4Fatture, Risposta::Si);
    clic(w->Command1);
    EXPECT_EQ(lavori(), QStringList{sp10("Fattura 7/2026")});
    EXPECT_TRUE(aperta("ven02"));
    EXPECT_FALSE(aperta("ven03"));

    // Another company is not asked.
    ASSERT_TRUE(db.exec(sp10("INSERT INTO utenti (codutente, dscutente) VALUES (2, 'BETA')")).ok());
    ASSERT_TRUE(db.exec(sp10("UPDATE fatte SET codutente = 2 WHERE numero = 9")).ok());
    ASSERT_TRUE(db.exec(sp10("UPDATE fatmo SET codute = 2 WHERE bnumer = 9")).ok());
    contesto().codice_societa = 2;
    w = apri({9, 9, 0});
    scegli(w, "Ufficio");
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(lavori().last(), sp10("Fattura 9/2026"));
}

TEST_F(FinestraPrt10, BadBoxesAreRefusedAndNothingIsPrinted)
{
    struct Caso {
        const char *dal;
        const char *al;
        const char *copie;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"7abc", "9", "2", "\"Dal Numero\" deve contenere un numero intero"},
        {"7", "nove", "2", "\"Al Numero\" deve contenere un numero intero"},
        {"9", "7", "2", "\"Dal Numero\" non può superare il campo \"Al Numero\""},
        {"7", "99999999999", "2", "\"Al Numero\" deve contenere un numero intero tra"},
        {"7", "9", "", "\"Copie\" deve contenere un numero intero"},
        {"7", "9", "0", "\"Copie\" deve contenere un numero intero tra 1 e 99"},
        {"7", "9", "-2", "\"Copie\" deve contenere un numero intero tra 1 e 99"},
    };
    prt10 *w = apri({7, 9, 0});
    scegli(w, "Ufficio");
    for (const Caso &c : casi) {
        scrivi(w->ninizw, sp10(c.dal));
        scrivi(w->Nfiniw, sp10(c.al));
        scrivi(w->copiew, sp10(c.copie));
        test::attendi(sp10(c.messaggio));
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.dal << " " << c.al << " " << c.copie;
        EXPECT_TRUE(aperta("prt10"));
    }
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

TEST_F(FinestraPrt10, TheContinuousFormPrintsOneCopyWithoutAQuestion)
{
    prt10 *w = apri({7, 8, 0});
    scegli(w, "Ufficio");
    scrivi(w->copiew, sp10("5"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(lavori(), (QStringList{sp10("Fattura 7/2026"), sp10("Fattura 8/2026")}));
    for (const auto &lavoro : stampanti_->lavori())
        EXPECT_EQ(lavoro->lavoro.copie, 1);
    EXPECT_FALSE(aperta("prt10"));
}

TEST_F(FinestraPrt10, APartyWithNoRecordPrintsAndIsNamed)
{
    fattura(10, 404);
    prt10 *w = apri({10, 10, 0});
    scegli(w, "Ufficio");
    test::attendi(DomandaA4Fatture, Risposta::Si);
    test::attendi(sp10("cliente 404 non in archivio"));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(lavori(), QStringList{sp10("Fattura 10/2026")});
}

TEST_F(FinestraPrt10, ThePdfCopyOfTheWindowsDocumentWithItsStatusLines)
{
    prt10 *w = apri({8, 8, 0});
    // The range boxes name the document, also over the one the window was
    // opened for: a range is refused, one number typed is the one made.
    scrivi(w->ninizw, sp10("7"));
    scrivi(w->Nfiniw, sp10("9"));
    test::attendi(sp10("Scegliere un solo documento"));
    clic(w->Command3);
    EXPECT_TRUE(w->nomefile->text().isEmpty());
    scrivi(w->Nfiniw, sp10("7"));
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(sp10(" | ")).toStdString();
    const QString atteso = QDir(cartella.path()).filePath(sales::emesse::nomeFilePdf(
        123, sp10("L'OSTERIA DELL'ANGOLO DI ROSSI"), 7, QDate(2026, 3, 5)));
    EXPECT_EQ(QDir::fromNativeSeparators(w->nomefile->text()), atteso);
    QFile file(atteso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // Each line after "hh:mm:ss: ", in order.
    QStringList righe;
    for (const QString &r : testoStato(w->txtStatus).split(sp10("\r\n")))
        righe << r.mid(r.indexOf(sp10(": ")) + 2);
    ASSERT_EQ(righe.size(), 5) << righe.join(sp10(" | ")).toStdString();
    EXPECT_EQ(righe[0], sp10("Programma pronto per eseguire le operazioni desiderate"));
    EXPECT_EQ(righe[1], sp10("Start creazione  pdf ..."));
    EXPECT_EQ(righe[2], sp10("Imposto il file  "));
    EXPECT_EQ(righe[3], sp10("La stampa è stata terminata ... il file pdf è stato creato ..."));
    EXPECT_TRUE(righe[4].startsWith(sp10("\"") + QDir::toNativeSeparators(atteso) + sp10("\" è stato creato! (")));
    EXPECT_TRUE(righe[4].endsWith(sp10(" secondi)")));
    // No printer was involved and the window stays open.
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_TRUE(aperta("prt10"));

    // What the file says, read back: letterhead, customer, amounts, totals.
    const QString testo = testoPdf(atteso);
    for (const char *atteso : {"ALFA SRL", "L'OSTERIA DELL'ANGOLO DI ROSSI", "ACQUA", "10,00", "2,20", "12,20"})
        EXPECT_TRUE(testo.contains(sp10(atteso))) << atteso << "\n" << testo.toStdString();
}

TEST_F(FinestraPrt10, ALongInvoiceMakesAPdfOfTwoPages)
{
    for (int riga = 2; riga <= 27; ++riga)
        inserisci("fatmo", {{sp10("codute"), 1}, {sp10("bannoc"), 2026}, {sp10("bnumer"), 9}, {sp10("bns"), riga},
                            {sp10("articoli"), sp10("ART%1").arg(riga)}, {sp10("descrizione"), sp10("RIGA %1").arg(riga)},
                            {sp10("quantita"), 1}, {sp10("prezzo"), 1}, {sp10("totrig"), 1}, {sp10("iva"), sp10("22")}});
    prt10 *w = apri({9, 9, 0});
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    const QString file = QDir::fromNativeSeparators(w->nomefile->text());
    QProcess info;
    info.start(sp10("pdfinfo"), {file});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(sp10("Pages:\\s+2\\b"))));
    const QString testo = testoPdf(file);
    EXPECT_TRUE(testo.contains(sp10("RIGA 26")));
    EXPECT_TRUE(testo.contains(sp10("RIGA 27")));
}

TEST_F(FinestraPrt10, ThePdfWantsOneDocumentAndAnInvoiceFolder)
{
    // From the menu: the range boxes' document when both name one.
    prt10 *w = registro().mostra<prt10>();
    ASSERT_TRUE(w);
    scrivi(w->ninizw, sp10("7"));
    scrivi(w->Nfiniw, sp10("9"));
    test::attendi(sp10("Scegliere un solo documento"));
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->nomefile->text().isEmpty());
    scrivi(w->Nfiniw, sp10("7"));
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(QFile::exists(QDir::fromNativeSeparators(w->nomefile->text())));

    // A number with no document, and a company without an invoice folder.
    scrivi(w->ninizw, sp10("55"));
    scrivi(w->Nfiniw, sp10("55"));
    test::attendi(sp10("Documento 55/2026 non presente in archivio"));
    clic(w->Command3);
    contesto().percorso_fatture.clear();
    scrivi(w->ninizw, sp10("7"));
    scrivi(w->Nfiniw, sp10("7"));
    test::attendi(sales::emesse::MsgCartellaFattureMancante);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestraPrt10, TheMenuEntryOpensItWithTheRangeLastPrinted)
{
    prt10 *w = apri({7, 8, 0});
    scegli(w, "Ufficio");
    test::attendi(DomandaA4Fatture, Risposta::No);
    clic(w->Command1);
    contesto().abilita_tutto = sp10("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = nullptr;
    for (QAction *a : principale.findChildren<QAction *>())
        if (a->objectName() == sp10("mnustafat"))
            voce = a;
    ASSERT_TRUE(voce);
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    w = qobject_cast<prt10 *>(registro().aperta(sp10("prt10")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ninizw->text() + sp10("-") + w->Nfiniw->text(), sp10("7-8"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace

namespace {

// Opened for a returns document, the window prints that document from the
// returns tables, never the invoice of the same number, and offers no PDF
// copy or e-mail, which are an invoice's.
TEST_F(FinestraPrt10, ADocumentOfAnotherKindPrintsFromItsOwnTables)
{
    inserisci("reste", {{sp10("codutente"), 1}, {sp10("anno"), 2026}, {sp10("numero"), 8},
                        {sp10("dataor"), sp10("2026-04-01")}, {sp10("cliente"), 123},
                        {sp10("tipodoc"), sp10("FATTIMM")}, {sp10("totimp"), 30.0}, {sp10("totiva"), 6.6},
                        {sp10("totale"), 36.6}});
    inserisci("resmo", {{sp10("codute"), 1}, {sp10("bannoc"), 2026}, {sp10("bnumer"), 8}, {sp10("bns"), 1},
                        {sp10("articoli"), sp10("ART9")}, {sp10("descrizione"), sp10("CASSETTE DA RENDERE")},
                        {sp10("quantita"), 3}, {sp10("prezzo"), 10}, {sp10("totrig"), 30}, {sp10("iva"), sp10("22")}});
    AperturaStampaFatture a{8, 8, 2026};
    a.disposizione = documents::disposizione(sp10("reste"), sp10("resmo"));
    prt10 *w = apri(a);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->nomefileXML->text().isEmpty());
    scegli(w, "Ufficio");
    test::attendi(DomandaA4Fatture, Risposta::Si);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const auto &pagina = *stampanti_->lavori().constFirst();
    EXPECT_TRUE(pagina.cerca(sp10("CASSETTE DA RENDERE")));
    EXPECT_FALSE(pagina.cerca(sp10("ACQUA")));
}

} // namespace
