// The item list's transmission button against a local FTP server with
// explicit TLS: the question, the masked password box, the shops' files
// on the server, and what stays in the shop folder after a refused login
// or a missing customers' area.

#include "tables/finestre_prova.h"

#include "core/credenziali.h"
#include "core/ftp.h"
#include "items/art06.h"
#include "pricelists/variazioni.h"
#include "server_ftp.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString UtenteVariazioni = QStringLiteral("negozi");
const QString PasswordVariazioni = QStringLiteral("k3v9x2pq");

class TrasmissioneVariazioni : public FinestreTabelle {
protected:
    void SetUp() override
    {
        if (test::ServerFtp::python().isEmpty())
            GTEST_SKIP() << "python3 con pyftpdlib e pyOpenSSL non disponibile";
        FinestreTabelle::SetUp();
        server_.avvia(UtenteVariazioni, PasswordVariazioni, true, {QStringLiteral("www/clienti/articoli")});
        inserisci(QStringLiteral("codean"), {{QStringLiteral("eanare"), QStringLiteral("8001234567897")},
                                             {QStringLiteral("codare"), QStringLiteral("A1")},
                                             {QStringLiteral("desart"), QStringLiteral("CAFFÈ")}});
        inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QStringLiteral("1")},
                                              {QStringLiteral("codart"), QStringLiteral("A1")},
                                              {QStringLiteral("przpub"), 2.5}});
        for (const auto &[codice, prefisso] : {std::pair{"12", "0"}, std::pair{"7", "A"}})
            inserisci(QStringLiteral("pv"), {{QStringLiteral("codice"), QString::fromLatin1(codice)},
                                             {QStringLiteral("prefisso"), QString::fromLatin1(prefisso)},
                                             {QStringLiteral("flag"), QStringLiteral("1")}});
        impostaServer(QStringLiteral("www/clienti/articoli/"));
    }

    void TearDown() override
    {
        server_.ferma();
        FinestreTabelle::TearDown();
    }

    void impostaServer(const QString &cartella)
    {
        ftp::Server s;
        s.nome = pricelists::ServerVariazioni;
        s.host = QStringLiteral("127.0.0.1");
        s.porta = server_.porta();
        s.utente = UtenteVariazioni;
        s.cartella = cartella;
        s.ca = server_.cert();
        ftp::salvaImpostazioni(s);
    }

    QString remoto() const { return server_.home(); }
    QStringList arrivati() const
    {
        return QDir(remoto() + QStringLiteral("/www/clienti/articoli")).entryList(QDir::Files, QDir::Name);
    }
    QStringList locali() const { return QDir(pricelists::cartellaVariazioni()).entryList(QDir::Files, QDir::Name); }

    // Clicks the transmission button of the item list.
    void trasmetti()
    {
        auto *w = apri<art06>(QStringLiteral("art06"));
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->Command10->isEnabled());
        clic(w->Command10);
    }

    // The masked box, when it comes, is answered with `password`.
    void rispondiPassword(const QString &password)
    {
        QTimer::singleShot(0, [this, password] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QStringLiteral("passwordVariazioni")) {
                rispondiPassword(password);
                return;
            }
            auto *casella = box->findChild<QLineEdit *>(QStringLiteral("passw"));
            EXPECT_EQ(casella->echoMode(), QLineEdit::Password);
            casella->setText(password);
            chiesta_ = true;
            box->accept();
        });
    }

    test::ServerFtp server_;
    bool chiesta_ = false;
};

TEST_F(TrasmissioneVariazioni, SendsEveryShopCopyAndKeepsTheTypedPassword)
{
    // A file of the folder that is not this run's stays where it is.
    ASSERT_TRUE(QDir().mkpath(pricelists::cartellaVariazioni()));
    QFile estraneo(pricelists::cartellaVariazioni() + QStringLiteral("/099.202001010000.txt"));
    ASSERT_TRUE(estraneo.open(QIODevice::WriteOnly));
    estraneo.close();

    test::attendi(pricelists::DomandaVariazioni, Risposta::Si);
    test::attendi(pricelists::TrasferimentoEffettuato);
    rispondiPassword(PasswordVariazioni);
    trasmetti();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(chiesta_);
    EXPECT_EQ(test::ricevuti().last().titolo, pricelists::TitoloVariazioni);

    const QStringList server = arrivati();
    ASSERT_EQ(server.size(), 2) << server.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(server.at(0).startsWith(QStringLiteral("012.")));
    EXPECT_TRUE(server.at(1).startsWith(QStringLiteral("A7.")));   // a letter prefix is sent too
    QFile copia(remoto() + QStringLiteral("/www/clienti/articoli/") + server.at(0));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copia.readAll().startsWith("A1             ;CAFF\xc8"));
    EXPECT_EQ(locali(), QStringList{QStringLiteral("099.202001010000.txt")});
    auto salvata = credenziali::leggi(QStringLiteral("ftp/") + pricelists::ServerVariazioni);
    ASSERT_TRUE(salvata.ok());
    EXPECT_EQ(*salvata, PasswordVariazioni);
}

TEST_F(TrasmissioneVariazioni, RefusedLoginAndMissingAreaKeepTheFiles)
{
    ASSERT_TRUE(credenziali::scrivi(QStringLiteral("ftp/") + pricelists::ServerVariazioni, QStringLiteral("sbagliata")).ok());
    test::attendi(pricelists::DomandaVariazioni, Risposta::Si);
    test::attendi(pricelists::ConnessioneNonDisponibile);
    trasmetti();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(test::ricevuti().last().testo.contains(QStringLiteral("sbagliata")));
    EXPECT_EQ(locali().size(), 3);
    EXPECT_TRUE(arrivati().isEmpty());

    ASSERT_TRUE(credenziali::scrivi(QStringLiteral("ftp/") + pricelists::ServerVariazioni, PasswordVariazioni).ok());
    impostaServer(QStringLiteral("www/altro/articoli/"));
    test::attendi(pricelists::DomandaVariazioni, Risposta::Si);
    test::attendi(pricelists::AreaClientiNonTrovata);
    trasmetti();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(arrivati().isEmpty());
    // The older run's copies stay and are not sent by the newer run either.
    EXPECT_GE(locali().size(), 3);

    // "No" to the question: nothing is written.
    QDir(pricelists::cartellaVariazioni()).removeRecursively();
    test::attendi(pricelists::DomandaVariazioni, Risposta::No);
    trasmetti();
    EXPECT_TRUE(locali().isEmpty());
}

} // namespace
