// The order download window and the customer list's transmission panel
// against a local FTP server with explicit TLS (its certificate trusted
// through the server's "ca" setting, checks never off): the run that
// starts by itself, the orders imported, the files left on the server, the
// masked password box, a refused login, and the agents' files reaching
// the server through the registry; the password never in a status box or
// a file.  Without a server: the password box's title, and a transmission
// with nothing to send.

#include "tables/finestre_prova.h"

#include "core/contesto.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/stato.h"
#include "customers/cli03.h"
#include "exchange/art16t.h"
#include "exchange/file_agenti.h"
#include "exchange/scarico_ordini.h"
#include "pricelists/listino_agenti.h"
#include "pricelists/variazioni.h"
#include "server_ftp.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString so(const char *t) { return QString::fromUtf8(t); }

const QString Utente = so("agenti");
const QString Password = so("q7w4e1r8");

QByteArray rigaOrdine(const char *ordine, const char *articolo)
{
    return QByteArray("AGE005;2024;7;0;") + ordine + ";x;x;05/07/2024;x;" + articolo +
           ";0000000000000;DESCRIZIONE;x;3000;x;x;x;x;1;PZ;1\r\n";
}

class Scambio : public FinestreTabelle {
protected:
    void SetUp() override
    {
        if (test::ServerFtp::python().isEmpty())
            GTEST_SKIP() << "python3 con pyftpdlib e pyOpenSSL non disponibile";
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2024;
        art16t::attesaAvvio = 0;
        server_.avvia(Utente, Password, true, {so("www/clienti/articoli"), so("www/clienti/gandorix")});
        ftp::Server s;
        s.nome = pricelists::ServerVariazioni;
        s.host = so("127.0.0.1");
        s.porta = server_.porta();
        s.utente = Utente;
        s.cartella = so("www/clienti/articoli/");
        s.ca = server_.cert();
        s.attesa = 10;
        ftp::salvaImpostazioni(s);
        ASSERT_TRUE(credenziali::scrivi(s.chiavePassword(), Password).ok());

        inserisci(so("agenti"), {{so("codage"), 5}, {so("stato"), so("0")}});
        inserisci(so("listini"), {{so("codlis"), so("L1")}});
        inserisci(so("clienti"), {{so("codcliente"), 7}, {so("dsccliente"), so("BAR CENTRALE")}, {so("codlis"), so("L1")},
                                  {so("agente"), 5}, {so("stato"), so("A")}});
        inserisci(so("articoli"), {{so("codart"), so("A1")}, {so("desart"), so("ARTICOLO UNO")}, {so("Ivart"), 22}});
        inserisci(so("listi01"), {{so("codlis"), so("L1")}, {so("codart"), so("A1")}, {so("desart"), so("ARTICOLO UNO")},
                                  {so("przart"), 2.0}, {so("ivart"), so("22")}});
    }

    void TearDown() override
    {
        art16t::attesaAvvio = 5000;
        server_.ferma();
        FinestreTabelle::TearDown();
    }

    QString remota() const { return server_.home() + so("/www/clienti/gandorix"); }
    void metti(const QString &nome, const QByteArray &contenuto)
    {
        QFile f(remota() + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    QStringList sulServer() const { return QDir(remota()).entryList(QDir::Files, QDir::Name); }

    // Waits until "Uscita" is enabled: the run has ended.
    static bool attendiFine(art16t *w)
    {
        QElapsedTimer t;
        t.start();
        while (!w->Command6->isEnabled() && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return w->Command6->isEnabled();
    }

    // No file of the data folder holds the password.
    void nessunaPasswordNeiFile()
    {
        QDirIterator it(test::home(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (p.endsWith(so(".db")) || p.contains(so("credenzial")))
                continue;
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains(Password.toLatin1())) << p.toStdString();
        }
    }

    test::ServerFtp server_;
};

TEST_F(Scambio, TheRunImportsTheOrderFilesAndLeavesTheOthers)
{
    metti(so("ORD1.txt"), rigaOrdine("1", "A1") + rigaOrdine("1", "A1") + rigaOrdine("2", "A1"));
    metti(so("readme.txt"), "leggimi");
    metti(so("ord2.txt"), rigaOrdine("3", "A1"));
    metti(so("ORD3.txt"), rigaOrdine("4", "ZZ"));

    auto *w = apri<art16t>(so("art16t"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_FALSE(w->flex1->isVisible());
    ASSERT_TRUE(attendiFine(w));
    const QString log = testoStato(w->txtStatus);
    EXPECT_EQ(sulServer(), (QStringList{so("ORD3.txt"), so("ord2.txt"), so("readme.txt")}));
    EXPECT_EQ(righe(so("testa")), 2);
    EXPECT_EQ(righe(so("movimenti")), 3);
    EXPECT_TRUE(QFile::exists(exchange::cartellaErroriOrdini() + so("/ORD3.txt")));
    EXPECT_TRUE(log.contains(exchange::StatoFileRicevuto + so("ORD1.txt")));
    EXPECT_TRUE(log.contains(so("Riga 1: l'articolo ZZ non esiste in archivio.")));
    EXPECT_TRUE(log.endsWith(exchange::StatoElaborazioneTerminata));
    EXPECT_FALSE(log.contains(Password));
    EXPECT_TRUE(w->Label3->text().startsWith(exchange::EtichettaTerminataFile));
    nessunaPasswordNeiFile();
}

TEST_F(Scambio, AnEmptyFolderAndARefusedLogin)
{
    auto *w = apri<art16t>(so("art16t"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(attendiFine(w));
    EXPECT_TRUE(testoStato(w->txtStatus).contains(exchange::StatoNessunOrdine));
    EXPECT_EQ(w->Label3->text(), exchange::EtichettaTerminata);
    w->close();
    eliminaChiuse();

    ASSERT_TRUE(credenziali::scrivi(so("ftp/") + pricelists::ServerVariazioni, so("sbagliata")).ok());
    metti(so("ORD1.txt"), rigaOrdine("1", "A1"));
    w = apri<art16t>(so("art16t"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(attendiFine(w));
    const QString log = testoStato(w->txtStatus);
    EXPECT_TRUE(log.contains(exchange::StatoConnessioneFallita));
    EXPECT_FALSE(log.contains(so("sbagliata")));
    EXPECT_EQ(sulServer(), QStringList{so("ORD1.txt")});
    EXPECT_EQ(righe(so("testa")), 0);
}

TEST_F(Scambio, AMissingPasswordIsAskedMasked)
{
    ASSERT_TRUE(credenziali::scrivi(so("ftp/") + pricelists::ServerVariazioni, QString()).ok());
    metti(so("ORD1.txt"), rigaOrdine("1", "A1"));
    bool chiesta = false;
    std::function<void()> rispondi = [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != so("passwordVariazioni")) {
            QTimer::singleShot(10, rispondi);
            return;
        }
        auto *casella = box->findChild<QLineEdit *>(so("passw"));
        EXPECT_EQ(casella->echoMode(), QLineEdit::Password);
        casella->setText(Password);
        chiesta = true;
        box->accept();
    };
    QTimer::singleShot(0, rispondi);
    auto *w = apri<art16t>(so("art16t"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(attendiFine(w));
    EXPECT_TRUE(chiesta);
    EXPECT_TRUE(sulServer().isEmpty());
    EXPECT_EQ(*credenziali::leggi(so("ftp/") + pricelists::ServerVariazioni), Password);
}

// What happens before any connection, with no server listening.
class ScambioSenzaServer : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2024;
        art16t::attesaAvvio = 0;
        ftp::Server s;
        s.nome = pricelists::ServerVariazioni;
        s.host = so("127.0.0.1");
        s.porta = 1;
        s.utente = Utente;
        s.cartella = so("www/clienti/articoli/");
        s.attesa = 1;
        ftp::salvaImpostazioni(s);
        ASSERT_TRUE(credenziali::scrivi(s.chiavePassword(), QString()).ok());
    }

    void TearDown() override
    {
        art16t::attesaAvvio = 5000;
        FinestreTabelle::TearDown();
    }
};

TEST_F(ScambioSenzaServer, TheDownloadAsksThePasswordUnderItsOwnTitle)
{
    QString titolo;
    std::function<void()> rispondi = [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != so("passwordVariazioni")) {
            QTimer::singleShot(10, rispondi);
            return;
        }
        titolo = box->windowTitle();
        box->reject();
    };
    QTimer::singleShot(0, rispondi);
    auto *w = apri<art16t>(so("art16t"));
    ASSERT_TRUE(w);
    QElapsedTimer t;
    t.start();
    while (!w->Command6->isEnabled() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(w->Command6->isEnabled());
    EXPECT_EQ(titolo, w->windowTitle());
    EXPECT_EQ(titolo, so("Gestione Ordini"));
    EXPECT_TRUE(testoStato(w->txtStatus).contains(exchange::StatoConnessioneFallita));
}

TEST_F(ScambioSenzaServer, TheTransmissionWithNoActiveAgentSaysSoAndSendsNothing)
{
    inserisci(so("agenti"), {{so("codage"), 5}, {so("stato"), so("1")}});
    inserisci(so("agenti"), {{so("codage"), 6}, {so("stato"), so("0")}});
    inserisci(so("clienti"), {{so("codcliente"), 7}, {so("dsccliente"), so("BAR CENTRALE")}, {so("agente"), 5},
                              {so("stato"), so("A")}});
    auto *w = apri<cli03>(so("cli03"));
    ASSERT_TRUE(w);
    clic(w->Command7);
    // No password is asked: nothing connects.
    test::attendi(so("Non ci sono agenti attivi con clienti attivi"));
    clic(w->Command11);
    EXPECT_TRUE(test::mancanti().isEmpty());
    const QString log = testoStato(w->txtStatus);
    EXPECT_TRUE(log.contains(so("Non ci sono agenti attivi con clienti attivi"))) << log.toStdString();
    EXPECT_FALSE(log.contains(pricelists::StatoConnessione)) << log.toStdString();
    EXPECT_TRUE(QDir(exchange::cartellaFileAgenti()).entryList(QDir::Files).isEmpty());
}

TEST_F(Scambio, TheCustomerListSendsTheAgentsFiles)
{
    auto *w = apri<cli03>(so("cli03"));
    ASSERT_TRUE(w);
    clic(w->Command7);
    ASSERT_TRUE(w->Command11->isEnabled());
    clic(w->Command11);
    const QString log = testoStato(w->txtStatus);
    EXPECT_TRUE(log.endsWith(pricelists::StatoSuccesso)) << log.toStdString();
    EXPECT_FALSE(log.contains(Password));
    const QStringList arrivati = sulServer();
    ASSERT_EQ(arrivati.size(), 3) << arrivati.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(arrivati.at(0).startsWith(so("C130005.")));
    EXPECT_TRUE(arrivati.at(1).startsWith(so("L130005.")));
    EXPECT_TRUE(arrivati.at(2).startsWith(so("S020005.")));
    // Nothing stays open, and the list keeps its rows.
    EXPECT_FALSE(registro().aperta(so("clienti_internet")));
    nessunaPasswordNeiFile();
}

} // namespace
