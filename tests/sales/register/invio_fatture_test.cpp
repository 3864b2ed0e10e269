// The sending driven from the windows: "Invia File XML" of the register
// going by the company's channel only with Tpec, its lines in the panel's
// status box and its refusals as messages; the print window's "Invia
// E-mail" in both modes and the clicks of its two options.

#include "tables/finestre_prova.h"

#include "admin/accesso.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/percorsi.h"
#include "core/stampanti.h"
#include "sales/register/fat01.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/invio_fatture.h"
#include "sales/register/prt10.h"
#include "server_ftp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_invio {

QString si(const char *t) { return QString::fromUtf8(t); }

class InvioRegistro : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().descrizione_societa = si("ALFA SRL");
        contesto().pec_sdi = si("sdi01@pec.fatturapa.it");
        contesto().email_commercialista = si("studio@esempio.it");
        contesto().indirizzo_pec = si("alfa@pec.alfa.it");
        contesto().server_pec = si("127.0.0.1");
        contesto().porta_pec = 465;
        contesto().ssl_pec = 1;
        registro().registra(si("prt10"), [] { return new QWidget; });
        registro().registra(si("fat02"), [] { return new QWidget; });
        inserisci(si("fatte"), {{si("codutente"), 1}, {si("anno"), 2026}, {si("numero"), 1},
                                {si("dataor"), si("2026-03-05")}, {si("cliente"), 7}, {si("dsccliente"), si("ROSSI")},
                                {si("tipodoc"), si("FATTIMM")}, {si("sel"), si("")}});
    }

    fat01 *pannello()
    {
        documents::SelezioneDocumenti s;
        s.societa = 1;
        s.anno = 2026;
        auto *w = registro().mostra<fat01>(nullptr, s);
        EXPECT_TRUE(w);
        if (w)
            clic(w->Command13);
        return w;
    }
};

TEST_F(InvioRegistro, InviaFileXmlGoesByTheCompanysChannelOnlyWithTpec)
{
    fat01 *w = pannello();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command6->isEnabled());
    // Tnorm, or a channel that is neither 0 nor 1: nothing at all.
    clic(w->Tnorm);
    contesto().ftp_fatture = 0;
    clic(w->Command6);
    clic(w->Tpec);
    contesto().ftp_fatture = 2;
    clic(w->Command6);
    EXPECT_TRUE(w->txtStatus->toPlainText().isEmpty());
    EXPECT_TRUE(test::ricevuti().isEmpty());

    // Nothing ticked, either channel: the line, and no connection tried
    // (neither channel has a password).
    for (const int canale : {0, 1}) {
        contesto().ftp_fatture = canale;
        w->txtStatus->clear();
        clic(w->Command6);
        EXPECT_TRUE(w->txtStatus->toPlainText().endsWith(sales::emesse::RigaNessunaSelezionata)) << canale;
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());

    // Ticked: what the channel misses stops it with a message.
    ASSERT_TRUE(db.exec(si("UPDATE fatte SET sel = 'X'")).ok());
    contesto().ftp_fatture = 0;
    contesto().server_pec.clear();
    test::attendi(si("Server della posta certificata (PEC) non impostato"));
    clic(w->Command6);
    contesto().ftp_fatture = 1;
    test::attendi(si("ftp/fatture1/host"));
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty());
    for (const Messaggio &m : test::ricevuti()) {
        EXPECT_EQ(m.icona, Icona::Errore);
        EXPECT_EQ(m.titolo, TitoloProgramma);
    }
    auto r = db.first(si("SELECT sel, trx, trxae FROM fatte WHERE numero = 1"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((**r).text(si("sel")), si("X"));
    EXPECT_TRUE((**r).text(si("trx")).isEmpty());
    EXPECT_TRUE((**r).text(si("trxae")).isEmpty());
}

// The FTP channel from the register: each mark shows in the grid while
// the run goes on, and each invoice's missing PDF copy is made by the
// print's code before its mailing.
TEST_F(InvioRegistro, TheFtpChannelShowsEachMarkAsItIsWrittenAndMakesTheMissingPdf)
{
    if (test::ServerFtp::python().isEmpty())
        GTEST_SKIP() << "python3 con pyftpdlib e pyOpenSSL non disponibile";
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    contesto().percorso_fatture = cartella.path();
    contesto().ftp_fatture = 1;
    inserisci(si("utenti"), {{si("codutente"), 1}, {si("dscutente"), si("ALFA SRL")}, {si("indirizzo"), si("VIA ROMA 1")},
                             {si("cap"), si("00100")}, {si("località"), si("ROMA")}, {si("pr"), si("RM")},
                             {si("piva"), si("1234567897")}, {si("codfis"), si("01234567897")},
                             {si("codicetrasmittente"), si("")}, {si("percorsofatture"), cartella.path()},
                             {si("server"), si("127.0.0.1")}, {si("email"), si("ufficio@alfa.it")}, {si("sslm"), si("0")}});
    inserisci(si("clienti"), {{si("codcliente"), 7}, {si("dsccliente"), si("ROSSI SRL")}, {si("indirizzo"), si("CORSO ITALIA 5")},
                              {si("cap"), si("20100")}, {si("citta"), si("MILANO")}, {si("provincia"), si("MI")},
                              {si("piva"), si("12345678903")}, {si("nazione"), si("rossi@esempio.it")}});
    ASSERT_TRUE(db.exec(si("DELETE FROM fatte")).ok());
    for (int n : {1, 2}) {
        inserisci(si("fatte"), {{si("codutente"), 1}, {si("anno"), 2026}, {si("numero"), n}, {si("dataor"), si("2026-03-05")},
                                {si("cliente"), 7}, {si("dsccliente"), si("ROSSI SRL")}, {si("tipodoc"), si("FATTDIFF")},
                                {si("codtipdoc"), si("FA")}, {si("iva01"), si("22")}, {si("imp01"), 20.0},
                                {si("ims01"), 4.4}, {si("totimp"), 20.0}, {si("totiva"), 4.4}, {si("totale"), 24.4},
                                {si("sel"), si("X")}});
        inserisci(si("fatmo"), {{si("codute"), 1}, {si("bannoc"), 2026}, {si("bnumer"), n}, {si("bns"), 1},
                                {si("tipmov"), si("AR")}, {si("articoli"), si("A1")}, {si("descrizione"), si("VITE")},
                                {si("quantita"), 2.0}, {si("prezzo"), 10.0}, {si("sconto"), 0.0}, {si("totrig"), 20.0},
                                {si("iva"), si("22")}, {si("unitam"), si("PZ")}, {si("bflag1"), si("V")}});
    }
    auto scritte = sales::emesse::creaFileXml(db, {1, 2026, si("alfa@pec.alfa.it")}, {}, {});
    ASSERT_TRUE(scritte.ok() && scritte->scritte == 2);

    test::ServerFtp server;
    server.avvia(si("fatture"), si("Ftp-Registro-2"), true, {si("sito/FattureElettroniche")});
    ftp::Server s;
    s.nome = si("fatture1");
    s.host = si("127.0.0.1");
    s.porta = server.porta();
    s.utente = si("fatture");
    s.cartella = si("sito");
    s.ca = server.cert();
    ftp::salvaImpostazioni(s);
    ASSERT_TRUE(credenziali::scrivi(s.chiavePassword(), si("Ftp-Registro-2")).ok());
    ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePosta(1), si("Posta-Registro-3")).ok());

    fat01 *w = pannello();
    ASSERT_TRUE(w);
    // What the grid shows for "sel" of invoices 1 and 2 at each status line.
    QStringList viste;
    QObject::connect(w->txtStatus, &QPlainTextEdit::textChanged, w, [w, &viste] {
        QString sel1 = si("?"), sel2 = si("?");
        for (const data::Row &r : w->righeMostrate()) {
            if (r.integer(si("numero")) == 1)
                sel1 = r.text(si("sel"));
            if (r.integer(si("numero")) == 2)
                sel2 = r.text(si("sel"));
        }
        viste << sel1 + si("/") + sel2;
    });
    clic(w->Command6);
    const QString stato = w->txtStatus->toPlainText();
    EXPECT_EQ(stato.count(sales::emesse::RigaTrasmesso), 2) << stato.toStdString();
    // Invoice 1 showed unticked while invoice 2 was still on its way.
    EXPECT_TRUE(viste.contains(si("/X"))) << viste.join(si(" ")).toStdString();
    EXPECT_EQ(viste.last(), si("/"));
    auto r = db.query(si("SELECT trx, sel FROM fatte ORDER BY numero"));
    ASSERT_TRUE(r.ok());
    for (const data::Row &x : *r) {
        EXPECT_EQ(x.text(si("trx")), si("T"));
        EXPECT_EQ(x.text(si("sel")), QString());
    }
    // The PDF copies were made, where their naming rule puts them.
    for (int n : {1, 2}) {
        auto pdf = sales::emesse::percorsoPdfFattura(db, 1, 2026, n, cartella.path());
        ASSERT_TRUE(pdf.ok());
        QFile f(*pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf->toStdString();
        EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    }
    // The box shows the file in hand: the last one.
    auto ultimo = db.first(si("SELECT filexml FROM fatte WHERE numero = 2"));
    ASSERT_TRUE(ultimo.ok() && ultimo->has_value());
    EXPECT_EQ(w->nomefileXML->text(), (**ultimo).text(si("filexml")));
    EXPECT_FALSE(stato.contains(si("Ftp-Registro-2")));
    EXPECT_FALSE(stato.contains(si("Posta-Registro-3")));
}

// The print window over the databases of a first start, opened for
// invoice 8 of customer 123.
class InvioStampa : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({si("MARIO"), si("pw"), si("ALFA SRL"), 1000}).ok());
        auto m = data::Database::open(percorsi::master());
        ASSERT_TRUE(m.ok()) << m.error().toStdString();
        auto a = data::Database::open(percorsi::risolvi(si("azienda1.db")));
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        db = *a;
        const QStringList nomi{si("Ufficio")};
        sostituisciStampanti(std::make_unique<StampantiRegistrate>(nomi, si("Ufficio")));
        ASSERT_TRUE(ricostruisciStampanti(*m, nomi, si("Ufficio")).ok());
        ASSERT_TRUE(cartella_.isValid());
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = si("ALFA SRL");
        c.percorso_archivio = si("azienda1.db");
        c.anno_lavoro = 2026;
        c.pec_sdi = si("sdi01@pec.fatturapa.it");
        c.email_commercialista = si("studio@esempio.it");
        c.indirizzo_pec = si("alfa@pec.alfa.it");
        c.server_pec = si("127.0.0.1");
        c.porta_pec = 465;
        c.ssl_pec = 1;
        c.percorso_fatture = cartella_.path();
        ASSERT_TRUE(db.exec(si("UPDATE utenti SET server = '127.0.0.1', email = 'ufficio@alfa.it', portam = 587, "
                               "sslm = '0' WHERE codutente = 1"))
                        .ok());
        ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePosta(1), si("Posta-Segreta-3")).ok());
        cliente(123, "ROSSI SRL", nullptr, nullptr, nullptr);
        ASSERT_TRUE(db.insert(si("fatte"), {{si("codutente"), 1}, {si("anno"), 2026}, {si("numero"), 8},
                                            {si("dataor"), si("2026-03-05")}, {si("cliente"), 123},
                                            {si("tipodoc"), si("FATTIMM")}})
                        .ok());
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cliente(qint64 codice, const char *nome, const char *nazione, const char *pec, const char *codiceAe)
    {
        const auto v = [](const char *t) { return t ? QVariant(si(t)) : QVariant(); };
        ASSERT_TRUE(db.remove(si("clienti"), {{si("codcliente"), codice}}).ok());
        ASSERT_TRUE(db.insert(si("clienti"), {{si("codcliente"), codice}, {si("dsccliente"), si(nome)},
                                              {si("nazione"), v(nazione)}, {si("pec"), v(pec)}, {si("codiceAE"), v(codiceAe)}})
                        .ok());
    }

    static prt10 *apri()
    {
        auto *w = qobject_cast<prt10 *>(registro().mostraCon(prt10::nome, nullptr, sales::invoicing::AperturaStampaFatture{8, 8, 0}));
        EXPECT_TRUE(w);
        return w;
    }

    static void clic(QAbstractButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }

    data::Database db;
    QTemporaryDir cartella_;
};

TEST_F(InvioStampa, TnormShowsTheCustomersAddressAndTicksTheCustomerAndTheAccountant)
{
    cliente(123, "ROSSI SRL", "rossi@esempio.it;conta@esempio.it", "rossi@pec.it", nullptr);
    prt10 *w = apri();
    ASSERT_TRUE(w);
    w->invio1->setChecked(true);
    w->invio2->setChecked(false);
    w->invio3->setChecked(false);
    clic(w->Tnorm);
    EXPECT_EQ(w->peccliw->text(), si("rossi@esempio.it;conta@esempio.it"));
    EXPECT_FALSE(w->invio1->isChecked());
    EXPECT_TRUE(w->invio2->isChecked());
    EXPECT_TRUE(w->invio3->isChecked());

    // A customer without an e-mail field: the box keeps its text, the
    // ticks are set all the same.
    cliente(123, "ROSSI SRL", nullptr, "rossi@pec.it", nullptr);
    w->invio1->setChecked(true);
    clic(w->Tpec);
    clic(w->Tnorm);
    EXPECT_EQ(w->peccliw->text(), si("rossi@esempio.it;conta@esempio.it"));
    EXPECT_FALSE(w->invio1->isChecked());
}

TEST_F(InvioStampa, TpecShowsTheCertifiedAddressOnlyForACustomerWithARecipientCode)
{
    struct Caso {
        const char *pec;
        const char *codiceAe;
        const char *atteso;
    };
    const Caso casi[] = {
        {"rossi@pec.it", "ABC1234", "rossi@pec.it"},
        {nullptr, "ABC1234", ""},                   // emptied: the customer has none
        {"rossi@pec.it", nullptr, "prima"},         // no code: the box keeps its text
        {"rossi@pec.it", "", "rossi@pec.it"},
    };
    prt10 *w = apri();
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        cliente(123, "ROSSI SRL", "rossi@esempio.it", c.pec, c.codiceAe);
        w->peccliw->setText(si("prima"));
        w->invio2->setChecked(false);
        clic(w->Tnorm);
        w->peccliw->setText(si("prima"));
        w->invio1->setChecked(false);
        clic(w->Tpec);
        EXPECT_EQ(w->peccliw->text(), si(c.atteso)) << c.atteso;
        // The ticks stay as they were.
        EXPECT_FALSE(w->invio1->isChecked());
        EXPECT_TRUE(w->invio2->isChecked());
    }
    // A customer not on file: nothing changes.
    ASSERT_TRUE(db.remove(si("clienti"), {{si("codcliente"), 123}}).ok());
    clic(w->Tnorm);
    w->peccliw->setText(si("prima"));
    clic(w->Tpec);
    EXPECT_EQ(w->peccliw->text(), si("prima"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(InvioStampa, OrdinaryModeWithoutCustomerAddressShowsTheMessageAndSendsNothing)
{
    for (const char *nazione : {static_cast<const char *>(nullptr), "", " ; ;"}) {
        cliente(123, "ROSSI SRL", nazione, nullptr, nullptr);
        prt10 *w = apri();
        ASSERT_TRUE(w);
        clic(w->Tnorm);
        w->txtStatus->clear();
        test::attendi(sales::emesse::MsgNessunIndirizzoCliente);
        clic(w->Command4);
        EXPECT_TRUE(test::mancanti().isEmpty());
        const Messaggio m = test::ricevuti().last();
        EXPECT_EQ(m.testo, sales::emesse::MsgNessunIndirizzoCliente);
        EXPECT_EQ(m.icona, Icona::Errore);
        EXPECT_EQ(m.pulsanti, Pulsanti::Ok);
        EXPECT_EQ(m.titolo, TitoloProgramma);
        // Not even the accountant's line.
        EXPECT_TRUE(w->txtStatus->toPlainText().isEmpty()) << w->txtStatus->toPlainText().toStdString();
        EXPECT_FALSE(QFile::exists(sales::emesse::fileLogPosta()));
    }
}

TEST_F(InvioStampa, CertifiedModeStopsWithAMessageWhenTheServerIsNotSet)
{
    contesto().server_pec = si(" ");
    prt10 *w = apri();
    ASSERT_TRUE(w);
    test::attendi(si("Server della posta certificata (PEC) non impostato"));
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->txtStatus->toPlainText().isEmpty());
    auto r = db.first(si("SELECT gxml FROM fatte WHERE numero = 8"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_TRUE((**r).text(si("gxml")).isEmpty());
}

TEST_F(InvioStampa, CertifiedModeTakesPort25ForAPortOf0AndMakesTheMissingPdfFirst)
{
    contesto().porta_pec = 0;
    ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePec(1), si("Pec-Stampa-4")).ok());
    cliente(123, "ROSSI SRL", "rossi@esempio.it", "rossi@pec.it", "ABC1234");
    prt10 *w = apri();
    ASSERT_TRUE(w);
    w->invio1->setChecked(true);
    w->invio2->setChecked(true);
    w->invio3->setChecked(false);
    clic(w->Command4);
    EXPECT_EQ(contesto().porta_pec, 25);
    // The PDF copy was made by the window's own print, then offered.
    ASSERT_FALSE(w->nomefile->text().isEmpty());
    QFile pdf(w->nomefile->text());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << w->nomefile->text().toStdString();
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    const QStringList righe = w->txtStatus->toPlainText().split(QLatin1Char('\n'));
    const auto contiene = [&righe](const QString &testo) {
        return std::any_of(righe.cbegin(), righe.cend(), [&testo](const QString &r) { return r.endsWith(testo); });
    };
    EXPECT_TRUE(contiene(sales::emesse::XmlInInvio + si("sdi01@pec.fatturapa.it")));
    EXPECT_TRUE(contiene(sales::emesse::XmlNonInviato + si("file XML non ancora creato")));
    EXPECT_TRUE(contiene(sales::emesse::PdfInInvio + si("rossi@pec.it")));
    EXPECT_TRUE(contiene(sales::emesse::PdfNonInviato));
    EXPECT_TRUE(righe.last().endsWith(sales::emesse::RigaElaborazioneTerminata)) << righe.last().toStdString();
    EXPECT_FALSE(w->txtStatus->toPlainText().contains(si("Pec-Stampa-4")));
    auto r = db.first(si("SELECT gxml FROM fatte WHERE numero = 8"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_TRUE((**r).text(si("gxml")).isEmpty());
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace prova_invio
