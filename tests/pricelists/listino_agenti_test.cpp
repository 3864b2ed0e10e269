// The agents' web price list against a local FTP server with explicit TLS:
// the status lines in their order, the file on the server, the other
// files of the shop folder and of the remote folder left alone, the masked
// password box, and what stays after a refused login or a missing area.

#include "tables/finestre_prova.h"

#include "core/credenziali.h"
#include "core/cp1252.h"
#include "core/ftp.h"
#include "core/stato.h"
#include "pricelists/listino_agenti.h"
#include "pricelists/trasmissione_listino.h"
#include "pricelists/variazioni.h"
#include "server_ftp.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString sl(const char *t) { return QString::fromUtf8(t); }

const QString UtenteAgenti = sl("agenti");
const QString PasswordAgenti = sl("w7q2m9zt");

class TrasmissioneListino : public FinestreTabelle {
protected:
    void SetUp() override
    {
        if (test::ServerFtp::python().isEmpty())
            GTEST_SKIP() << "python3 con pyftpdlib e pyOpenSSL non disponibile";
        FinestreTabelle::SetUp();
        server_.avvia(UtenteAgenti, PasswordAgenti, true, {sl("www/clienti/articoli")});
        QDir(pricelists::cartellaVariazioni()).removeRecursively();
        inserisci(sl("articoli"), {{sl("codart"), sl("A1")}, {sl("desart"), sl("CAFFÈ")}, {sl("qgia"), 7}});
        inserisci(sl("listi01"), {{sl("codlis"), sl("000")},
                                  {sl("codart"), sl("A1")},
                                  {sl("desart"), sl("CAFFÈ")},
                                  {sl("ivart"), sl("22")},
                                  {sl("przart"), 2.5}});
        impostaServer(sl("www/clienti/articoli/"));
        (void)credenziali::scrivi(sl("ftp/") + pricelists::ServerVariazioni, QString());
        box_ = std::make_unique<QPlainTextEdit>();
    }

    void TearDown() override
    {
        box_.reset();
        server_.ferma();
        FinestreTabelle::TearDown();
    }

    void impostaServer(const QString &cartella)
    {
        ftp::Server s;
        s.nome = pricelists::ServerVariazioni;
        s.host = sl("127.0.0.1");
        s.porta = server_.porta();
        s.utente = UtenteAgenti;
        s.cartella = cartella;
        s.ca = server_.cert();
        ftp::salvaImpostazioni(s);
    }

    QString remota() const { return server_.home() + sl("/www/clienti/articoli"); }
    QStringList arrivati() const { return QDir(remota()).entryList(QDir::Files, QDir::Name); }
    QStringList locali() const { return QDir(pricelists::cartellaVariazioni()).entryList(QDir::Files, QDir::Name); }

    // The status lines of the run, without their time.
    QStringList trasmetti(const QString &campo = QString(), const QString &valore = QString())
    {
        box_->clear();
        trasmettiListinoAgenti(box_.get(), sl("000"), campo, valore, nullptr);
        QStringList righe = testoStato(box_.get()).split(sl("\r\n"));
        const QRegularExpression ora(sl("^\\d\\d:\\d\\d:\\d\\d: "));
        for (QString &r : righe) {
            EXPECT_TRUE(ora.match(r).hasMatch()) << r.toStdString();
            r.remove(ora);
        }
        EXPECT_FALSE(testoStato(box_.get()).contains(PasswordAgenti));
        return righe;
    }

    // The masked box, when it comes, is answered with `password`.
    void rispondiPassword(const QString &password)
    {
        QTimer::singleShot(0, [this, password] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != sl("passwordVariazioni")) {
                rispondiPassword(password);
                return;
            }
            auto *casella = box->findChild<QLineEdit *>(sl("passw"));
            EXPECT_EQ(casella->echoMode(), QLineEdit::Password);
            casella->setText(password);
            chiesta_ = true;
            box->accept();
        });
    }

    static void crea(const QString &percorso)
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("altro");
    }

    test::ServerFtp server_;
    std::unique_ptr<QPlainTextEdit> box_;
    bool chiesta_ = false;
};

TEST_F(TrasmissioneListino, SendsThePreparedFileOnlyAndKeepsTheTypedPassword)
{
    // Files of other transfers, here and on the server, stay as they are.
    ASSERT_TRUE(QDir().mkpath(pricelists::cartellaVariazioni()));
    const QStringList altri{sl("0123.202601010000.txt"), sl("A010000.202601010000.txt")};
    for (const QString &n : altri)
        crea(pricelists::cartellaVariazioni() + QLatin1Char('/') + n);
    crea(remota() + sl("/A020000.202001010000.txt"));

    rispondiPassword(PasswordAgenti);
    const QStringList stato = trasmetti();
    EXPECT_TRUE(chiesta_);
    ASSERT_EQ(stato.size(), 7) << stato.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stato.mid(0, 5), QStringList({pricelists::StatoPreparoFile, pricelists::StatoFilePreparato, pricelists::StatoConnessione,
                                            pricelists::StatoConnesso, pricelists::StatoInvio}));
    EXPECT_TRUE(stato.at(5).startsWith(sl("Trasmissione file  A020000."))) << stato.at(5).toStdString();
    EXPECT_TRUE(stato.at(5).endsWith(sl(".txt ...OK")));
    EXPECT_EQ(stato.at(6), pricelists::StatoSuccesso);

    const QStringList server = arrivati();
    ASSERT_EQ(server.size(), 2) << server.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(server.at(0), sl("A020000.202001010000.txt"));
    EXPECT_EQ(sl("Trasmissione file  ") + server.at(1) + sl(" ...OK"), stato.at(5));
    QFile inviato(remota() + QLatin1Char('/') + server.at(1));
    ASSERT_TRUE(inviato.open(QIODevice::ReadOnly));
    const QByteArray contenuto = inviato.readAll();
    EXPECT_EQ(contenuto.mid(10),
              QByteArray(";A1             ;CAFF\xc8                         ;0000;;22;000002500;0000007;"
                         "                    ;                                             ;;\r\n"));
    EXPECT_EQ(locali(), altri);
    auto salvata = credenziali::leggi(sl("ftp/") + pricelists::ServerVariazioni);
    ASSERT_TRUE(salvata.ok());
    EXPECT_EQ(*salvata, PasswordAgenti);

    // A search that shows no row: the first line only, nothing sent.
    EXPECT_EQ(trasmetti(sl("codart"), sl("Z")), QStringList{pricelists::StatoPreparoFile});
    EXPECT_EQ(arrivati().size(), 2);
    EXPECT_EQ(locali(), altri);
}

TEST_F(TrasmissioneListino, RefusedLoginAndMissingAreaKeepTheFile)
{
    ASSERT_TRUE(credenziali::scrivi(sl("ftp/") + pricelists::ServerVariazioni, sl("sbagliata")).ok());
    QStringList stato = trasmetti();
    ASSERT_GE(stato.size(), 4) << stato.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stato.mid(0, 4), QStringList({pricelists::StatoPreparoFile, pricelists::StatoFilePreparato,
                                            pricelists::StatoConnessione, pricelists::StatoNonConnesso}));
    EXPECT_FALSE(stato.contains(pricelists::StatoSuccesso));
    EXPECT_FALSE(stato.join(QLatin1Char(' ')).contains(sl("sbagliata")));
    EXPECT_TRUE(arrivati().isEmpty());
    ASSERT_EQ(locali().size(), 1);
    EXPECT_TRUE(locali().at(0).startsWith(sl("A020000.")));
    // The refused password is not replaced by anything typed.
    EXPECT_EQ(credenziali::leggi(sl("ftp/") + pricelists::ServerVariazioni).valueOr(QString()), sl("sbagliata"));

    ASSERT_TRUE(credenziali::scrivi(sl("ftp/") + pricelists::ServerVariazioni, PasswordAgenti).ok());
    impostaServer(sl("www/altro/articoli/"));
    stato = trasmetti();
    ASSERT_GE(stato.size(), 5) << stato.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stato.mid(2, 3),
              QStringList({pricelists::StatoConnessione, pricelists::StatoConnesso, pricelists::StatoAreaNonTrovata}));
    EXPECT_FALSE(stato.contains(pricelists::StatoSuccesso));
    EXPECT_TRUE(arrivati().isEmpty());
    EXPECT_GE(locali().size(), 1);
}

} // namespace
