#include "core/ftp.h"
#include "server_ftp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

const QString Utente = QStringLiteral("vesk");
const QString Password = QStringLiteral("Segreta-7Qx!");
const QString Host = QStringLiteral("127.0.0.1");

QByteArray leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString &file, const QByteArray &dati)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// Every byte value, so a transfer in text mode would show.
QByteArray datiBinari()
{
    QByteArray dati;
    for (int i = 0; i < 256; ++i)
        dati.append(char(i));
    return dati.repeated(40) + "\r\nfine\n";
}

// The local server with home/arrivi and home/arrivi/sotto, served to
// Utente.
class ServerFtp : public test::ServerFtp {
public:
    void avvia(bool tls)
    {
        test::ServerFtp::avvia(Utente, Password, tls, {QStringLiteral("arrivi/sotto")});
    }

    ftp::Server server(bool tls) const
    {
        ftp::Server s;
        s.nome = QStringLiteral("prova");
        s.host = Host;
        s.porta = porta();
        s.utente = Utente;
        s.cartella = QStringLiteral("arrivi");
        s.inChiaro = !tls;
        if (tls)
            s.ca = cert();
        s.attesa = 5;
        return s;
    }
};

class Ftp : public testing::Test {
protected:
    void SetUp() override
    {
        if (test::ServerFtp::python().isEmpty())
            GTEST_SKIP() << "python3 con pyftpdlib e pyOpenSSL non disponibile";
        ASSERT_TRUE(locale_.isValid());
    }

    QString locale(const QString &nome) const { return locale_.filePath(nome); }

    // The error text of a failed call, checked for the password.
    template <class R>
    QString errore(const R &risultato)
    {
        EXPECT_FALSE(risultato.ok());
        EXPECT_FALSE(risultato.error().contains(Password)) << risultato.error().toStdString();
        return risultato.error();
    }

    ServerFtp server_;
    QTemporaryDir locale_;
};

#define ASSERT_FTP_OK(espressione)                                                                                                             \
    do {                                                                                                                                   \
        const auto esito_ = (espressione);                                                                                                 \
        ASSERT_TRUE(esito_.ok()) << esito_.error().toStdString();                                                                         \
    } while (false)

TEST_F(Ftp, UploadListDownloadAndDeleteOverExplicitTls)
{
    server_.avvia(true);
    ftp::Client client(server_.server(true), Password);
    ASSERT_FTP_OK(client.connetti());
    EXPECT_EQ(client.cartella(), QStringLiteral("/arrivi/"));

    const QByteArray dati = datiBinari();
    scrivi(locale(QStringLiteral("partenza.txt")), dati);
    ASSERT_FTP_OK(client.carica(locale(QStringLiteral("partenza.txt")), QStringLiteral("variazioni.txt")));
    EXPECT_EQ(leggi(server_.home() + QStringLiteral("/arrivi/variazioni.txt")), dati);

    const Result<QStringList> elenco = client.elenca();
    ASSERT_FTP_OK(elenco);
    EXPECT_TRUE(elenco->contains(QStringLiteral("variazioni.txt"))) << elenco->join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(elenco->contains(QStringLiteral("sotto")));

    ASSERT_FTP_OK(client.scarica(QStringLiteral("variazioni.txt"), locale(QStringLiteral("arrivo.txt"))));
    EXPECT_EQ(leggi(locale(QStringLiteral("arrivo.txt"))), dati);

    // Folders move relative to the current one, or from the root.
    ASSERT_FTP_OK(client.cambiaCartella(QStringLiteral("sotto")));
    EXPECT_EQ(client.cartella(), QStringLiteral("/arrivi/sotto/"));
    ASSERT_FTP_OK(client.carica(locale(QStringLiteral("partenza.txt")), QStringLiteral("copia.txt")));
    EXPECT_EQ(leggi(server_.home() + QStringLiteral("/arrivi/sotto/copia.txt")), dati);
    ASSERT_FTP_OK(client.cambiaCartella(QStringLiteral("..")));
    EXPECT_EQ(client.cartella(), QStringLiteral("/arrivi/"));

    ASSERT_FTP_OK(client.elimina(QStringLiteral("variazioni.txt")));
    EXPECT_FALSE(QFile::exists(server_.home() + QStringLiteral("/arrivi/variazioni.txt")));
    EXPECT_TRUE(QFile::exists(server_.home() + QStringLiteral("/arrivi/sotto/copia.txt")));
    const Result<QStringList> dopo = client.elenca();
    ASSERT_FTP_OK(dopo);
    EXPECT_FALSE(dopo->contains(QStringLiteral("variazioni.txt")));

    ASSERT_FTP_OK(client.cambiaCartella(QStringLiteral("/")));
    EXPECT_EQ(client.cartella(), QStringLiteral("/"));
    const Result<QStringList> radice = client.elenca();
    ASSERT_FTP_OK(radice);
    EXPECT_EQ(*radice, QStringList{QStringLiteral("arrivi")});
}

TEST_F(Ftp, PlainFtpOnlyWhenTheServerSettingsAllowIt)
{
    server_.avvia(false);
    ftp::Client protetto(server_.server(true), Password);
    EXPECT_TRUE(errore(protetto.connetti()).startsWith(QStringLiteral("Il server FTP 127.0.0.1 non accetta connessioni protette (TLS)")));

    ftp::Client inChiaro(server_.server(false), Password);
    ASSERT_FTP_OK(inChiaro.connetti());
    scrivi(locale(QStringLiteral("a.txt")), "uno\r\n");
    ASSERT_FTP_OK(inChiaro.carica(locale(QStringLiteral("a.txt")), QStringLiteral("a.txt")));
    EXPECT_EQ(leggi(server_.home() + QStringLiteral("/arrivi/a.txt")), QByteArray("uno\r\n"));
    const Result<QStringList> elenco = inChiaro.elenca();
    ASSERT_FTP_OK(elenco);
    EXPECT_TRUE(elenco->contains(QStringLiteral("a.txt")));
}

TEST_F(Ftp, CertificateNotTrustedIsRefused)
{
    server_.avvia(true);
    ftp::Server senzaCa = server_.server(true);
    senzaCa.ca.clear();
    ftp::Client client(senzaCa, Password);
    EXPECT_TRUE(errore(client.connetti()).startsWith(QStringLiteral("Il certificato del server FTP 127.0.0.1 non è valido")));
}

TEST_F(Ftp, WrongPasswordIsARefusedLogin)
{
    server_.avvia(true);
    const QString sbagliata = QStringLiteral("Sbagliata-42");
    ftp::Client client(server_.server(true), sbagliata);
    const QString testo = errore(client.connetti());
    EXPECT_EQ(testo, QStringLiteral("Accesso rifiutato dal server FTP 127.0.0.1: controllare utente e password."));
    EXPECT_FALSE(testo.contains(sbagliata));
}

TEST_F(Ftp, MissingRemoteFolderOrFileIsNamed)
{
    server_.avvia(true);
    ftp::Server manca = server_.server(true);
    manca.cartella = QStringLiteral("clienti/articoli");
    ftp::Client senza(manca, Password);
    EXPECT_EQ(errore(senza.connetti()), QStringLiteral("La cartella /clienti/articoli/ non esiste sul server FTP 127.0.0.1."));

    ftp::Client client(server_.server(true), Password);
    ASSERT_FTP_OK(client.connetti());
    EXPECT_EQ(errore(client.cambiaCartella(QStringLiteral("manca"))),
              QStringLiteral("La cartella /arrivi/manca/ non esiste sul server FTP 127.0.0.1."));
    EXPECT_EQ(client.cartella(), QStringLiteral("/arrivi/"));

    EXPECT_EQ(errore(client.scarica(QStringLiteral("assente.txt"), locale(QStringLiteral("assente.txt")))),
              QStringLiteral("Il file assente.txt non esiste nella cartella /arrivi/ del server FTP 127.0.0.1."));
    EXPECT_FALSE(QFile::exists(locale(QStringLiteral("assente.txt"))));
    EXPECT_TRUE(errore(client.elimina(QStringLiteral("assente.txt"))).startsWith(QStringLiteral("Il server FTP 127.0.0.1 non ha eliminato il file assente.txt")));
    // The session goes on after each refusal.
    ASSERT_FTP_OK(client.elenca());
}

TEST_F(Ftp, ServerGoneHalfwayBreaksTheConnectionAndLeavesNoHalfFile)
{
    server_.avvia(true);
    ftp::Client client(server_.server(true), Password);
    ASSERT_FTP_OK(client.connetti());
    scrivi(locale(QStringLiteral("p.txt")), datiBinari());
    ASSERT_FTP_OK(client.carica(locale(QStringLiteral("p.txt")), QStringLiteral("p.txt")));
    scrivi(locale(QStringLiteral("vecchio.txt")), "copia precedente");

    server_.ferma();

    const QString interrotta = QStringLiteral("Connessione con il server FTP 127.0.0.1 interrotta. "
                                              "I dettagli tecnici sono nel file vesk.log della cartella dati.");
    EXPECT_TRUE(errore(client.scarica(QStringLiteral("p.txt"), locale(QStringLiteral("nuovo.txt")))).startsWith(interrotta));
    EXPECT_FALSE(QFile::exists(locale(QStringLiteral("nuovo.txt"))));
    EXPECT_TRUE(errore(client.scarica(QStringLiteral("p.txt"), locale(QStringLiteral("vecchio.txt")))).startsWith(interrotta));
    EXPECT_EQ(leggi(locale(QStringLiteral("vecchio.txt"))), QByteArray("copia precedente"));
    EXPECT_EQ(QDir(locale_.path()).entryList(QDir::Files), (QStringList{QStringLiteral("p.txt"), QStringLiteral("vecchio.txt")}));
    EXPECT_TRUE(errore(client.carica(locale(QStringLiteral("p.txt")), QStringLiteral("q.txt"))).startsWith(interrotta));
    EXPECT_TRUE(errore(client.elenca()).startsWith(interrotta));
}

TEST_F(Ftp, LocalFileFaultsAreNotTheServers)
{
    server_.avvia(true);
    ftp::Client client(server_.server(true), Password);
    ASSERT_FTP_OK(client.connetti());
    EXPECT_TRUE(errore(client.carica(locale(QStringLiteral("manca.txt")), QStringLiteral("x.txt")))
                    .startsWith(QStringLiteral("Impossibile leggere il file ")));
    EXPECT_FALSE(QFile::exists(server_.home() + QStringLiteral("/arrivi/x.txt")));
    scrivi(server_.home() + QStringLiteral("/arrivi/y.txt"), "y");
    EXPECT_TRUE(errore(client.scarica(QStringLiteral("y.txt"), locale(QStringLiteral("nessuna/y.txt"))))
                    .startsWith(QStringLiteral("Impossibile scrivere il file ")));
}

TEST(FtpNomi, OnlyPlainRemoteNamesAreAccepted)
{
    for (const char *nome : {"variazioni.txt", "PV_01-a.TXT", "a", "0.b.c"})
        EXPECT_TRUE(ftp::nomeSemplice(QString::fromUtf8(nome))) << nome;
    for (const char *nome : {"", ".nascosto", "..", "../x", "a/b", "/x", "a b", "a\\b", "x\r\nDELE y", "perch\xc3\xa8.txt", "a*", "x.txt\n"})
        EXPECT_FALSE(ftp::nomeSemplice(QString::fromUtf8(nome))) << nome;
}

TEST(FtpNomi, NonPlainNameIsRefusedBeforeContactingTheServer)
{
    // Nothing listens at this address: a call that reached for the server
    // would fail with a connection message instead.
    ftp::Server s;
    s.host = Host;
    s.porta = 9;
    s.utente = Utente;
    s.attesa = 2;
    ftp::Client client(s, Password);
    for (const char *nome : {"../x.txt", "a/b.txt", "x\r\nDELE y", ".profile"}) {
        const QString n = QString::fromUtf8(nome);
        const QString atteso = QStringLiteral("Il nome \"%1\" non è un nome di file valido per il server FTP").arg(n);
        EXPECT_TRUE(client.carica(QStringLiteral("/dev/null"), n).error().startsWith(atteso)) << nome;
        EXPECT_TRUE(client.scarica(n, QStringLiteral("/tmp/mai")).error().startsWith(atteso)) << nome;
        EXPECT_TRUE(client.elimina(n).error().startsWith(atteso)) << nome;
    }
}

TEST(FtpImpostazioni, SettingsRoundTripThroughVeskIni)
{
    EXPECT_FALSE(ftp::impostazioni(QStringLiteral("produttore")).ok());
    ftp::Server s;
    s.nome = QStringLiteral("produttore");
    s.host = QStringLiteral("ftp.example.com");
    s.porta = 2121;
    s.utente = QStringLiteral("negozio");
    s.cartella = QStringLiteral("clienti/articoli/");
    s.inChiaro = true;
    s.ca = QStringLiteral("/etc/vesk/ca.pem");
    ftp::salvaImpostazioni(s);
    const Result<ftp::Server> letto = ftp::impostazioni(QStringLiteral("produttore"));
    ASSERT_TRUE(letto.ok()) << letto.error().toStdString();
    EXPECT_EQ(letto->host, s.host);
    EXPECT_EQ(letto->porta, 2121);
    EXPECT_EQ(letto->utente, s.utente);
    EXPECT_EQ(letto->cartella, s.cartella);
    EXPECT_TRUE(letto->inChiaro);
    EXPECT_EQ(letto->ca, s.ca);
    EXPECT_EQ(letto->chiavePassword(), QStringLiteral("ftp/produttore"));
    EXPECT_FALSE(ftp::impostazioni(QStringLiteral("altro")).ok());
}

} // namespace
