#include "core/smtp.h"
#include "data/guasti.h"
#include "server_smtp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace vesk;

namespace {
namespace posta_prova {

using Modo = test::ServerSmtp::Modo;

const QString UtentePosta = QStringLiteral("fatture@vesk.it");
const QString PasswordPosta = QStringLiteral("Pec-Segreta-9Zk!");
const QString Mittente = QStringLiteral("fatture@vesk.it");

// The forms the password takes on the wire: as typed, and inside the
// base64 of AUTH LOGIN and AUTH PLAIN.
QList<QByteArray> formePassword(const QString &password)
{
    const QByteArray p = password.toUtf8();
    const QByteArray piano = '\0' + UtentePosta.toUtf8() + '\0' + p;
    return {p, p.toBase64(), piano.toBase64()};
}

// Every byte value, and lines that a transfer in text mode or without the
// SMTP dot rule would spoil.
QByteArray datiAllegato()
{
    QByteArray dati;
    for (int i = 0; i < 256; ++i)
        dati.append(char(i));
    return dati.repeated(30) + "\r\n.\r\n..\n.\nfine";
}

QString campo(const QJsonObject &o, const char *nome) { return o.value(QLatin1String(nome)).toString(); }

QStringList elenco(const QJsonObject &o, const char *nome)
{
    QStringList r;
    for (const QJsonValue &v : o.value(QLatin1String(nome)).toArray())
        r.append(v.toString());
    return r;
}

class Posta : public testing::Test {
protected:
    void SetUp() override
    {
        if (test::ServerSmtp::python().isEmpty())
            GTEST_SKIP() << "python3 con aiosmtpd e pyOpenSSL non disponibile";
        ASSERT_TRUE(locale_.isValid());
    }

    QString scriviFile(const QString &nome, const QByteArray &dati)
    {
        const QString percorso = locale_.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return percorso;
    }

    smtp::Server account(Modo modo) const
    {
        smtp::Server s;
        s.host = QStringLiteral("127.0.0.1");
        s.porta = server_.porta();
        s.ssl = modo == Modo::Smtps;
        s.utente = UtentePosta;
        s.ca = server_.cert();
        s.attesa = 5;
        return s;
    }

    smtp::Messaggio messaggio(const QStringList &destinatari)
    {
        smtp::Messaggio m;
        m.mittente = Mittente;
        m.destinatari = destinatari;
        m.oggetto = QStringLiteral("Documento nr. 12");
        m.testo = QStringLiteral("In allegato il documento.");
        m.allegato = scriviFile(QStringLiteral("documento.pdf"), "%PDF-1.4\n");
        return m;
    }

    // The error text of a failed send: one line, without the password.
    QString errore(const Status &esito, const QString &password = PasswordPosta)
    {
        EXPECT_FALSE(esito.ok());
        const QString testo = esito.error();
        EXPECT_FALSE(testo.contains(password)) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QLatin1Char('\n')) || testo.contains(QLatin1Char('\r'))) << testo.toStdString();
        return testo;
    }

    // The lines of the transcript received in clear, and whether the login
    // went only over TLS with no form of `password` ever in clear.
    void controllaTrascrizione(const QString &password = PasswordPosta) const
    {
        for (const QByteArray &riga : server_.righe()) {
            if (riga.startsWith("CHIARO ")) {
                EXPECT_FALSE(riga.toUpper().startsWith("CHIARO AUTH")) << riga.toStdString();
                for (const QByteArray &forma : formePassword(password))
                    EXPECT_FALSE(riga.contains(forma)) << riga.toStdString();
            }
        }
    }

    int comandi(const QByteArray &inizio) const
    {
        int n = 0;
        for (const QByteArray &riga : server_.righe())
            if (riga.toUpper().startsWith(inizio))
                ++n;
        return n;
    }

    test::ServerSmtp server_;
    QTemporaryDir locale_;
};

#define ASSERT_SMTP_OK(espressione)                                                                                    \
    do {                                                                                                               \
        const auto esito_ = (espressione);                                                                             \
        ASSERT_TRUE(esito_.ok()) << esito_.error().toStdString();                                                      \
    } while (false)

class PostaProtetta : public Posta, public testing::WithParamInterface<Modo> {};

INSTANTIATE_TEST_SUITE_P(StartTlsESmtps, PostaProtetta, testing::Values(Modo::StartTls, Modo::Smtps),
                         [](const testing::TestParamInfo<Modo> &i) { return i.param == Modo::StartTls ? "StartTls" : "Smtps"; });

TEST_P(PostaProtetta, MessagesArriveWhole)
{
    struct Caso {
        QString oggetto;
        QString testo;
        QString file;
        QByteArray dati;
        const char *tipo;
    };
    const QList<Caso> casi{
        {QStringLiteral("Fattura n° 12 – perché così €"),
         QStringLiteral("Gentile cliente,\nin allegato la fattura n° 12.\n.\nCordiali saluti — Società"),
         QStringLiteral("IT01234567890_0000A.xml"), "<?xml version=\"1.0\"?>\r\n<a>è</a>\r\n", "application/xml"},
        {QStringLiteral("Documento nr. 12  ROSSI MARIO SRL"), QStringLiteral("Buongiorno"),
         QStringLiteral("Fattura 12 però.pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", "application/pdf"},
        // Long enough for several encoded words, with a character outside
        // the basic plane.
        {QStringLiteral("Documento nr. 77  CAFFÈ ÀÉÌÒÙ società cooperativa a r.l. di Forlì-Cesena 😀 fine"),
         QStringLiteral("Riga uno\r\nRiga due\rRiga tre\n"), QStringLiteral("dati.bin"), datiAllegato(),
         "application/octet-stream"},
    };
    server_.avvia(GetParam(), UtentePosta, PasswordPosta);
    smtp::Client client(account(GetParam()), PasswordPosta);
    for (const Caso &c : casi) {
        smtp::Messaggio m;
        m.mittente = Mittente;
        m.destinatari = {QStringLiteral("cliente@esempio.it")};
        m.oggetto = c.oggetto;
        m.testo = c.testo;
        m.allegato = scriviFile(c.file, c.dati);
        ASSERT_SMTP_OK(client.invia(m));
    }

    const QList<QJsonObject> arrivati = server_.messaggi();
    ASSERT_EQ(arrivati.size(), casi.size());
    for (qsizetype i = 0; i < casi.size(); ++i) {
        const QJsonObject &a = arrivati.at(i);
        const Caso &c = casi.at(i);
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(campo(a, "mittente"), Mittente);
        EXPECT_EQ(elenco(a, "destinatari"), QStringList{QStringLiteral("cliente@esempio.it")});
        EXPECT_EQ(campo(a, "utente"), UtentePosta);
        EXPECT_EQ(campo(a, "oggetto"), c.oggetto);
        EXPECT_EQ(campo(a, "da"), Mittente);
        EXPECT_EQ(campo(a, "a"), QStringLiteral("cliente@esempio.it"));
        EXPECT_EQ(campo(a, "mime"), QStringLiteral("1.0"));
        EXPECT_EQ(campo(a, "tipo"), QStringLiteral("multipart/mixed"));
        EXPECT_TRUE(campo(a, "id").endsWith(QStringLiteral("@vesk.it>"))) << campo(a, "id").toStdString();
        EXPECT_NE(campo(a, "data"), QStringLiteral("None"));
        EXPECT_EQ(campo(a, "tipo_testo"), QStringLiteral("text/plain"));
        QString testo = c.testo;
        testo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(campo(a, "testo"), testo);
        const QJsonArray allegati = a.value(QStringLiteral("allegati")).toArray();
        ASSERT_EQ(allegati.size(), 1);
        EXPECT_EQ(campo(allegati.at(0).toObject(), "nome"), c.file);
        EXPECT_EQ(campo(allegati.at(0).toObject(), "tipo"), QLatin1String(c.tipo));
        EXPECT_EQ(server_.allegato(a), c.dati);
        EXPECT_TRUE(a.value(QStringLiteral("difetti")).toArray().isEmpty())
            << QJsonDocument(a.value(QStringLiteral("difetti")).toArray()).toJson().toStdString();
        // Seven-bit data with lines of at most 78 characters.
        const QByteArray dati = server_.dati(int(i));
        EXPECT_TRUE(std::all_of(dati.cbegin(), dati.cend(), [](char b) { return uchar(b) < 0x80; }));
        for (const QByteArray &riga : dati.split('\n'))
            EXPECT_LE(riga.size(), 79) << riga.toStdString();
    }
    // A plain ASCII subject goes as it is.
    EXPECT_TRUE(server_.dati(1).contains("\r\nSubject: Documento nr. 12  ROSSI MARIO SRL\r\n"));
    EXPECT_FALSE(server_.dati(0).contains("perch"));

    // One connection served them all.
    EXPECT_EQ(client.connessioni(), 1);
    EXPECT_EQ(server_.connessioni(), 1);
    EXPECT_EQ(comandi("TLS MAIL FROM:"), casi.size());
    EXPECT_EQ(comandi("TLS AUTH"), 1);
    controllaTrascrizione();
    if (GetParam() == Modo::Smtps)
        EXPECT_EQ(comandi("CHIARO"), 0);
    else
        EXPECT_EQ(comandi("CHIARO STARTTLS"), 1);
}

TEST_P(PostaProtetta, CertificateNotTrustedIsRefusedBeforeTheLogin)
{
    server_.avvia(GetParam(), UtentePosta, PasswordPosta);
    smtp::Server senzaCa = account(GetParam());
    senzaCa.ca.clear();
    smtp::Client client(senzaCa, PasswordPosta);
    // The user reads Italian; libcurl's own English text goes to the log.
    const QString registro = locale_.filePath(QStringLiteral("vesk.log"));
    data::impostaRegistroTecnico(registro);
    EXPECT_EQ(errore(client.invia(messaggio({QStringLiteral("cliente@esempio.it")}))),
              QStringLiteral("Il certificato del server di posta 127.0.0.1 non è valido o non è riconosciuto. "
                             "I dettagli tecnici sono nel file vesk.log della cartella dati."));
    data::impostaRegistroTecnico(QString());
    QFile log(registro);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString scritto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(scritto.contains(QStringLiteral("posta 127.0.0.1"))) << scritto.toStdString();
    EXPECT_TRUE(scritto.contains(QStringLiteral("libcurl 60: "))) << scritto.toStdString();

    smtp::Server caMancante = account(GetParam());
    caMancante.ca = locale_.filePath(QStringLiteral("manca.pem"));
    smtp::Client altro(caMancante, PasswordPosta);
    EXPECT_EQ(errore(altro.invia(messaggio({QStringLiteral("cliente@esempio.it")}))),
              QStringLiteral("Impossibile leggere il file dei certificati %1 del server di posta 127.0.0.1.").arg(caMancante.ca));

    EXPECT_TRUE(server_.messaggi().isEmpty());
    EXPECT_EQ(comandi("TLS AUTH"), 0);
    EXPECT_EQ(comandi("CHIARO AUTH"), 0);
}

TEST_F(Posta, TwoRecipientsGetOneRcptEach)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    smtp::Client client(account(Modo::StartTls), PasswordPosta);
    ASSERT_SMTP_OK(client.invia(messaggio({QStringLiteral("primo@cliente.it"), QStringLiteral("secondo@cliente.it")})));
    const QList<QJsonObject> arrivati = server_.messaggi();
    ASSERT_EQ(arrivati.size(), 1);
    EXPECT_EQ(elenco(arrivati.at(0), "destinatari"), (QStringList{QStringLiteral("primo@cliente.it"), QStringLiteral("secondo@cliente.it")}));
    EXPECT_EQ(campo(arrivati.at(0), "a"), QStringLiteral("primo@cliente.it, secondo@cliente.it"));
    EXPECT_EQ(comandi("TLS RCPT TO:<PRIMO@CLIENTE.IT>"), 1);
    EXPECT_EQ(comandi("TLS RCPT TO:<SECONDO@CLIENTE.IT>"), 1);
    EXPECT_EQ(comandi("TLS RCPT"), 2);
}

TEST_F(Posta, WrongPasswordIsRefusedWithTheServersAnswer)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    const QString sbagliata = QStringLiteral("Sbagliata-42");
    smtp::Client client(account(Modo::StartTls), sbagliata);
    EXPECT_EQ(errore(client.invia(messaggio({QStringLiteral("cliente@esempio.it")})), sbagliata),
              QStringLiteral("Accesso rifiutato dal server di posta 127.0.0.1: controllare utente e password: "
                             "535 5.7.8 Authentication credentials invalid"));
    EXPECT_TRUE(server_.messaggi().isEmpty());
    EXPECT_EQ(comandi("TLS AUTH"), 1);
    controllaTrascrizione(sbagliata);
}

TEST_F(Posta, WithoutALoginTheServersRefusalIsNamed)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    smtp::Server senzaUtente = account(Modo::StartTls);
    senzaUtente.utente.clear();
    smtp::Client client(senzaUtente, PasswordPosta);
    EXPECT_EQ(errore(client.invia(messaggio({QStringLiteral("cliente@esempio.it")}))),
              QStringLiteral("Il server di posta 127.0.0.1 ha rifiutato il mittente fatture@vesk.it: 530 5.7.0 Authentication required"));
    EXPECT_EQ(comandi("TLS AUTH"), 0);
    EXPECT_TRUE(server_.messaggi().isEmpty());
}

// A subject or a file name with line breaks stays inside its own header.
TEST_F(Posta, TextsCannotAddHeaders)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    smtp::Client client(account(Modo::StartTls), PasswordPosta);
    smtp::Messaggio m = messaggio({QStringLiteral("cliente@esempio.it")});
    m.oggetto = QStringLiteral("Documento\r\nBcc: spia@altrove.it");
    m.allegato = scriviFile(QStringLiteral("a\r\nBcc: spia@altrove.it.pdf"), "%PDF");
    ASSERT_SMTP_OK(client.invia(m));
    const QList<QJsonObject> arrivati = server_.messaggi();
    ASSERT_EQ(arrivati.size(), 1);
    EXPECT_EQ(elenco(arrivati.at(0), "destinatari"), QStringList{QStringLiteral("cliente@esempio.it")});
    EXPECT_FALSE(server_.dati(0).contains("\nBcc:"));
    // Every CR and LF of the data is a line end of the message itself.
    const QByteArray dati = server_.dati(0);
    EXPECT_EQ(dati.count('\r'), dati.count("\r\n"));
    EXPECT_EQ(dati.count('\n'), dati.count("\r\n"));
    const QJsonArray allegati = arrivati.at(0).value(QStringLiteral("allegati")).toArray();
    ASSERT_EQ(allegati.size(), 1);
    EXPECT_EQ(campo(allegati.at(0).toObject(), "nome"), QStringLiteral("a\r\nBcc: spia@altrove.it.pdf"));
    EXPECT_EQ(server_.allegato(arrivati.at(0)), QByteArray("%PDF"));
}

TEST_F(Posta, ServerWithoutTlsIsRefused)
{
    server_.avvia(Modo::Chiaro, UtentePosta, PasswordPosta);
    // That server has no certificate: the system's are trusted alone.
    smtp::Server conStarttls = account(Modo::StartTls);
    smtp::Server conSmtps = account(Modo::Smtps);
    conStarttls.ca.clear();
    conSmtps.ca.clear();
    smtp::Client starttls(conStarttls, PasswordPosta);
    EXPECT_EQ(errore(starttls.invia(messaggio({QStringLiteral("cliente@esempio.it")}))),
              QStringLiteral("Il server di posta 127.0.0.1 non offre la connessione protetta (STARTTLS): l'invio in chiaro non è consentito."));
    smtp::Client smtps(conSmtps, PasswordPosta);
    const QString tls = errore(smtps.invia(messaggio({QStringLiteral("cliente@esempio.it")})));
    EXPECT_EQ(tls, QStringLiteral("Connessione protetta con il server di posta 127.0.0.1 non riuscita. "
                                  "I dettagli tecnici sono nel file vesk.log della cartella dati."));
    EXPECT_TRUE(server_.messaggi().isEmpty());
    // Nothing past the greeting went in clear.
    EXPECT_EQ(comandi("CHIARO AUTH"), 0);
    EXPECT_EQ(comandi("CHIARO MAIL"), 0);
    controllaTrascrizione();
}

TEST_F(Posta, RefusedRecipientGivesItsReasonAndTheNextMessageGoes)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta, {QStringLiteral("chiuso@cliente.it")});
    smtp::Client client(account(Modo::StartTls), PasswordPosta);
    EXPECT_EQ(errore(client.invia(messaggio({QStringLiteral("aperto@cliente.it"), QStringLiteral("chiuso@cliente.it")}))),
              QStringLiteral("Il server di posta 127.0.0.1 ha rifiutato il destinatario chiuso@cliente.it: "
                             "550 5.1.1 <chiuso@cliente.it>: Recipient address rejected: User unknown"));
    EXPECT_TRUE(server_.messaggi().isEmpty());
    ASSERT_SMTP_OK(client.invia(messaggio({QStringLiteral("aperto@cliente.it")})));
    const QList<QJsonObject> arrivati = server_.messaggi();
    ASSERT_EQ(arrivati.size(), 1);
    EXPECT_EQ(elenco(arrivati.at(0), "destinatari"), QStringList{QStringLiteral("aperto@cliente.it")});
}

TEST_F(Posta, ServerGoneBetweenMessagesIsAClearFailure)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    smtp::Client client(account(Modo::StartTls), PasswordPosta);
    ASSERT_SMTP_OK(client.invia(messaggio({QStringLiteral("cliente@esempio.it")})));
    server_.ferma();
    EXPECT_TRUE(errore(client.invia(messaggio({QStringLiteral("cliente@esempio.it")}))).contains(QStringLiteral("server di posta 127.0.0.1")));
}

// Faults of the message or the account, found before any connection.
TEST_F(Posta, FaultsFoundBeforeConnecting)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    ASSERT_TRUE(QDir(locale_.path()).mkpath(QStringLiteral("cartella")));
    const QString manca = locale_.filePath(QStringLiteral("manca.pdf"));
    const QString cartella = locale_.filePath(QStringLiteral("cartella"));
    struct Caso {
        const char *nome;
        std::function<void(smtp::Server &, smtp::Messaggio &)> cambia;
        QString atteso;
    };
    const QList<Caso> casi{
        {"senza allegato", [](smtp::Server &, smtp::Messaggio &m) { m.allegato.clear(); }, QStringLiteral("Il messaggio non ha il file allegato.")},
        {"allegato mancante", [&](smtp::Server &, smtp::Messaggio &m) { m.allegato = manca; },
         QStringLiteral("Il file allegato %1 non esiste.").arg(manca)},
        {"allegato cartella", [&](smtp::Server &, smtp::Messaggio &m) { m.allegato = cartella; },
         QStringLiteral("L'allegato %1 non è un file.").arg(cartella)},
        {"nessun destinatario", [](smtp::Server &, smtp::Messaggio &m) { m.destinatari.clear(); },
         QStringLiteral("Il messaggio non ha destinatari.")},
        {"mittente", [](smtp::Server &, smtp::Messaggio &m) { m.mittente = QStringLiteral("fatture.vesk.it"); },
         QStringLiteral("L'indirizzo del mittente \"fatture.vesk.it\" non è valido.")},
        {"destinatario con a capo", [](smtp::Server &, smtp::Messaggio &m) { m.destinatari.append(QStringLiteral("a@b.it\r\nRCPT TO:<c@d.it>")); },
         QStringLiteral("L'indirizzo del destinatario \"a@b.it RCPT TO:<c@d.it>\" non è valido.")},
        {"host", [](smtp::Server &s, smtp::Messaggio &) { s.host = QStringLiteral("utente@127.0.0.1/x"); },
         QStringLiteral("L'indirizzo del server di posta \"utente@127.0.0.1/x\" non è valido.")},
        {"host vuoto", [](smtp::Server &s, smtp::Messaggio &) { s.host.clear(); },
         QStringLiteral("L'indirizzo del server di posta \"\" non è valido.")},
        {"porta zero", [](smtp::Server &s, smtp::Messaggio &) { s.porta = 0; },
         QStringLiteral("La porta 0 del server di posta 127.0.0.1 non è valida.")},
        {"porta alta", [](smtp::Server &s, smtp::Messaggio &) { s.porta = 65536; },
         QStringLiteral("La porta 65536 del server di posta 127.0.0.1 non è valida.")},
        {"utente con a capo", [](smtp::Server &s, smtp::Messaggio &) { s.utente = QStringLiteral("a\r\nb"); },
         QStringLiteral("L'utente del server di posta 127.0.0.1 non è valido.")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        smtp::Server s = account(Modo::StartTls);
        smtp::Messaggio m = messaggio({QStringLiteral("cliente@esempio.it")});
        c.cambia(s, m);
        smtp::Client client(s, PasswordPosta);
        EXPECT_EQ(errore(client.invia(m)), c.atteso);
        EXPECT_EQ(client.connessioni(), 0);
    }
    EXPECT_EQ(server_.connessioni(), 0);
}

TEST_F(Posta, BadAddressesAreRefusedBeforeConnecting)
{
    server_.avvia(Modo::StartTls, UtentePosta, PasswordPosta);
    smtp::Client client(account(Modo::StartTls), PasswordPosta);
    for (const char *indirizzo : {"", "a", "a@@b", "a b@c", "a,b@c", "a@b\r\n", "@b", "a@", "a;b@c", "<a@b>", "perch\xc3\xa8@b.it"}) {
        const QString i = QString::fromUtf8(indirizzo);
        SCOPED_TRACE(indirizzo);
        EXPECT_FALSE(smtp::indirizzoValido(i));
        smtp::Messaggio daMittente = messaggio({QStringLiteral("cliente@esempio.it")});
        daMittente.mittente = i;
        EXPECT_TRUE(errore(client.invia(daMittente)).startsWith(QStringLiteral("L'indirizzo del mittente \"")));
        const smtp::Messaggio aDestinatario = messaggio({QStringLiteral("cliente@esempio.it"), i});
        EXPECT_TRUE(errore(client.invia(aDestinatario)).startsWith(QStringLiteral("L'indirizzo del destinatario \"")));
    }
    EXPECT_EQ(server_.connessioni(), 0);
    for (const char *indirizzo : {"a@b", "fatture@pec.vesk.it", "nome.cognome+fatture@dominio-uno.it", "sdi01@pec.fatturapa.it"})
        EXPECT_TRUE(smtp::indirizzoValido(QString::fromUtf8(indirizzo))) << indirizzo;
}

TEST(PostaIndirizzi, AFieldSplitsIntoTrimmedAddresses)
{
    const QList<std::pair<const char *, QStringList>> casi{
        {"", {}},
        {";;", {}},
        {"  ;  ; ", {}},
        {"a@b.it", {QStringLiteral("a@b.it")}},
        {"a@b.it;;c@d.it", {QStringLiteral("a@b.it"), QStringLiteral("c@d.it")}},
        {" a@b.it ; c@d.it ;", {QStringLiteral("a@b.it"), QStringLiteral("c@d.it")}},
        {"a@b.it;\r\n c@d.it\n;e@f.it", {QStringLiteral("a@b.it"), QStringLiteral("c@d.it"), QStringLiteral("e@f.it")}},
        // Splitting does not judge: a bad part stays for the check to name.
        {"a@b.it; x y ;c@d.it", {QStringLiteral("a@b.it"), QStringLiteral("x y"), QStringLiteral("c@d.it")}},
    };
    for (const auto &[campo, atteso] : casi)
        EXPECT_EQ(smtp::indirizzi(QString::fromUtf8(campo)), atteso) << campo;
}

} // namespace posta_prova
} // namespace
