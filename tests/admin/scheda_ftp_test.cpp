// The company card's e-invoice FTP server: its boxes load from and save to
// the FTP client's settings of the company's own server, its password goes
// to the credential store after the save committed, and what the client
// would refuse is refused by the save.

#include "archivi_prova.h"
#include "admin/schedasocieta.h"
#include "admin/societa.h"
#include "admin/ute07.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/ini.h"
#include "core/tasti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>

using namespace vesk;
using namespace vesk::data;

namespace {

// What the card's FTP boxes hold.
struct DatiFtp {
    QString host, porta, utente, cartella, password;
};

class SchedaServerFtp : public test::ArchiviProva {
protected:
    ute07 *apriSchedaFtp(int codice)
    {
        contesto().codice_societa = codice;
        auto *w = registro().mostra<ute07>(QStringLiteral("ute07"));
        EXPECT_TRUE(w);
        return w;
    }

    // Types over a box as a user does: select all, then the new text.
    static void battiSopra(QLineEdit *casella, const QString &testo)
    {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Delete);
        if (!testo.isEmpty())
            QTest::keyClicks(casella, testo);
    }

    static void compilaFtp(ute07 *w, const DatiFtp &d)
    {
        battiSopra(w->ftphostw, d.host);
        battiSopra(w->ftpportaw, d.porta);
        battiSopra(w->ftputentew, d.utente);
        battiSopra(w->ftpcartellaw, d.cartella);
        battiSopra(w->ftppasw, d.password);
    }

    static DatiFtp mostratiFtp(const ute07 *w)
    {
        return {w->ftphostw->text(), w->ftpportaw->text(), w->ftputentew->text(), w->ftpcartellaw->text(),
                w->ftppasw->text()};
    }

    // Fills what any save needs (name and year), then clicks save.
    void salvaSchedaFtp(ute07 *w, const QString &nome)
    {
        if (w->desutew->text().trimmed().isEmpty())
            battiSopra(w->desutew, nome);
        scegli(w->DBCombo2, QString::number(QDate::currentDate().year()));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
    }

    static Result<ftp::Server> serverDi(int codice) { return ftp::impostazioni(serverFtpFatture(codice)); }

    static QString passwordFtpDi(int codice)
    {
        auto p = credenziali::leggi(chiavePasswordFtpFatture(codice));
        EXPECT_TRUE(p.ok()) << p.error().toStdString();
        return p.valueOr(QString());
    }

    static QByteArray contenutoFtp(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

bool operator==(const DatiFtp &a, const DatiFtp &b)
{
    return a.host == b.host && a.porta == b.porta && a.utente == b.utente && a.cartella == b.cartella &&
           a.password == b.password;
}

void PrintTo(const DatiFtp &d, std::ostream *os)
{
    *os << (QStringList{d.host, d.porta, d.utente, d.cartella, d.password}.join(QLatin1Char('|'))).toStdString();
}

} // namespace

TEST_F(SchedaServerFtp, SavedServerGoesToTheSettingsAndItsPasswordOnlyToTheStore)
{
    ute07 *w = apriSchedaFtp(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(mostratiFtp(w), DatiFtp());
    EXPECT_EQ(w->ftppasw->echoMode(), QLineEdit::Password);
    // The password's key is the one the FTP client's server gives.
    ftp::Server atteso;
    atteso.nome = QStringLiteral("fatture1");
    EXPECT_EQ(chiavePasswordFtpFatture(1), atteso.chiavePassword());

    compilaFtp(w, {QStringLiteral("ftp.intermediario.it"), QStringLiteral("2121"), QStringLiteral("alfa"),
                   QStringLiteral("/in/alfa"), QStringLiteral("ftp-Segreta!")});
    w->fftp->setChecked(true);
    salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
    ASSERT_FALSE(registro().aperta(QStringLiteral("ute07")));

    auto s = serverDi(1);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->host, QStringLiteral("ftp.intermediario.it"));
    EXPECT_EQ(s->porta, 2121);
    EXPECT_EQ(s->utente, QStringLiteral("alfa"));
    EXPECT_EQ(s->cartella, QStringLiteral("/in/alfa"));
    EXPECT_FALSE(s->inChiaro);
    EXPECT_TRUE(s->ca.isEmpty());
    EXPECT_EQ(passwordFtpDi(1), QStringLiteral("ftp-Segreta!"));
    auto riga = *azienda.first(QStringLiteral("SELECT ftpfael FROM utenti WHERE codutente = ?"), {1});
    ASSERT_TRUE(riga.has_value());
    EXPECT_EQ(riga->text(QStringLiteral("ftpfael")), QStringLiteral("1"));

    // Neither the databases nor vesk.ini hold the password.
    Database::closeAll();
    QDirIterator it(test::home(), QDir::Files, QDirIterator::Subdirectories);
    int letti = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName() == QStringLiteral("credenziali"))
            continue;
        ++letti;
        EXPECT_FALSE(contenutoFtp(file).contains("ftp-Segreta!")) << file.toStdString();
    }
    EXPECT_GE(letti, 3);
    EXPECT_TRUE(contenutoFtp(percorsi::fileIni()).contains("ftp.intermediario.it"));

    // Opened again, the card shows them, the password masked.
    ute07 *di_nuovo = apriSchedaFtp(1);
    ASSERT_TRUE(di_nuovo);
    EXPECT_EQ(mostratiFtp(di_nuovo), (DatiFtp{QStringLiteral("ftp.intermediario.it"), QStringLiteral("2121"),
                                              QStringLiteral("alfa"), QStringLiteral("/in/alfa"),
                                              QStringLiteral("ftp-Segreta!")}));
    EXPECT_TRUE(di_nuovo->fftp->isChecked());
}

TEST_F(SchedaServerFtp, EachCompanyHasItsOwnServerAndAnEmptyPortIsTwentyOne)
{
    ute07 *w = apriSchedaFtp(1);
    ASSERT_TRUE(w);
    compilaFtp(w, {QStringLiteral("10.0.0.5"), QString(), QStringLiteral("uno"), QStringLiteral("fatture"),
                   QStringLiteral("pw-uno")});
    salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
    ASSERT_FALSE(registro().aperta(QStringLiteral("ute07")));

    // A new company starts with empty boxes, not with the first one's.
    w = apriSchedaFtp(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(mostratiFtp(w), DatiFtp());
    compilaFtp(w, {QStringLiteral("fe.due.example"), QStringLiteral("990"), QStringLiteral("due"), QString(),
                   QStringLiteral("pw-due")});
    salvaSchedaFtp(w, QStringLiteral("DUE SRL"));
    ASSERT_FALSE(registro().aperta(QStringLiteral("ute07")));

    const struct {
        int codice;
        const char *host;
        int porta;
        DatiFtp mostrati;
    } attesi[] = {
        {1, "10.0.0.5", 21, {QStringLiteral("10.0.0.5"), QString(), QStringLiteral("uno"), QStringLiteral("fatture"), QStringLiteral("pw-uno")}},
        {2, "fe.due.example", 990, {QStringLiteral("fe.due.example"), QStringLiteral("990"), QStringLiteral("due"), QString(), QStringLiteral("pw-due")}},
    };
    for (const auto &a : attesi) {
        auto s = serverDi(a.codice);
        ASSERT_TRUE(s.ok()) << a.codice;
        EXPECT_EQ(s->host, QString::fromLatin1(a.host));
        EXPECT_EQ(s->porta, a.porta) << a.codice;
        EXPECT_EQ(passwordFtpDi(a.codice), a.mostrati.password);
        ute07 *scheda = apriSchedaFtp(a.codice);
        ASSERT_TRUE(scheda);
        EXPECT_EQ(mostratiFtp(scheda), a.mostrati) << a.codice;
        registro().chiudiTutte();
    }
}

TEST_F(SchedaServerFtp, WhatTheFtpClientWouldRefuseIsRefusedInItsBox)
{
    const QString MsgPortaFtp = QStringLiteral("Operazione annullata! :---> NUMERO PORTA non valido !!!");
    const QString MsgServer = QStringLiteral("Operazione annullata! :---> SERVER FTP non valido");
    const QString MsgManca = QStringLiteral("Operazione annullata! :---> SERVER FTP non impostato");
    ute07 *w = apriSchedaFtp(1);
    ASSERT_TRUE(w);
    struct Caso {
        QLineEdit *casella;
        QString testo;          // set in the box; the others hold good values
        QString messaggio;
        bool spuntaFtp = false;
    };
    const QString host = QStringLiteral("ftp.buono.it");
    const Caso casi[] = {
        {w->ftpportaw, QStringLiteral("0"), MsgPortaFtp},
        {w->ftpportaw, QStringLiteral("65536"), MsgPortaFtp},
        {w->ftpportaw, QStringLiteral("-21"), MsgPortaFtp},
        {w->ftpportaw, QStringLiteral("ventuno"), MsgPortaFtp},
        {w->ftpportaw, QStringLiteral("21.5"), MsgPortaFtp},
        {w->ftphostw, QStringLiteral("ftp.buono.it/cartella"), MsgServer},
        {w->ftphostw, QStringLiteral("utente@ftp.buono.it"), MsgServer},
        {w->ftphostw, QStringLiteral("ftp buono.it"), MsgServer},
        {w->ftphostw, QStringLiteral("ftp.buono.it;x"), MsgServer},
        {w->ftphostw, QStringLiteral("ftp_buono.it"), MsgServer},
        {w->ftphostw, QStringLiteral("ftp.buonò.it"), MsgServer},
        {w->ftphostw, QString(), MsgManca, true},
        {w->ftphostw, QStringLiteral("   "), MsgManca, true},
        {w->ftpcartellaw, QStringLiteral("in\r\nDELE fattura.xml"), QStringLiteral("CARTELLA SUL SERVER FTP non valida")},
        {w->ftpcartellaw, QStringLiteral("in\tarrivo"), QStringLiteral("CARTELLA SUL SERVER FTP non valida")},
        {w->ftputentew, QStringLiteral("alfa\nPASS x"), QStringLiteral("UTENTE FTP non valido")},
        {w->ftppasw, QStringLiteral("pw\r\nQUIT"), QStringLiteral("PASSWORD FTP non valida")},
    };
    for (const Caso &c : casi) {
        compilaFtp(w, {host, QStringLiteral("21"), QStringLiteral("alfa"), QStringLiteral("in"), QStringLiteral("pw")});
        w->fftp->setChecked(c.spuntaFtp);
        // Control characters cannot be typed: they are set as a paste would.
        c.casella->setText(c.testo);
        const std::string quale = c.casella->objectName().toStdString() + " \"" + c.testo.toStdString() + "\"";
        test::attendi(c.messaggio);
        salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
        ASSERT_TRUE(test::mancanti().isEmpty()) << quale;
        ASSERT_EQ(registro().aperta(QStringLiteral("ute07")), w) << quale;
        EXPECT_TRUE(test::ricevuti().last().testo.startsWith(QStringLiteral("Operazione annullata! :--->"))) << quale;
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore) << quale;
        EXPECT_EQ(w->focusWidget(), c.casella) << quale;
        EXPECT_TRUE(eGiallo(c.casella)) << quale;
        // Nothing of the card was written anywhere.
        EXPECT_FALSE(serverDi(1).ok()) << quale;
        EXPECT_TRUE(passwordFtpDi(1).isEmpty()) << quale;
    }

    // The same boxes with good values save; an IPv6 address is a host.
    compilaFtp(w, {QStringLiteral("fe80::1"), QStringLiteral("65535"), QStringLiteral("alfa"), QStringLiteral("in"),
                   QStringLiteral("pw")});
    w->fftp->setChecked(true);
    salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    ASSERT_TRUE(serverDi(1).ok());
    EXPECT_EQ(serverDi(1)->host, QStringLiteral("fe80::1"));
    EXPECT_EQ(serverDi(1)->porta, 65535);
}

TEST_F(SchedaServerFtp, SettingsTheCardDoesNotShowSurviveItsSave)
{
    struct Caso {
        const char *titolo;
        std::function<void()> prepara;      // what an administrator wrote in vesk.ini
    };
    const QString nome = serverFtpFatture(1);
    const Caso casi[] = {
        {"a configured server",
         [&] {
             ftp::Server s;
             s.nome = nome;
             s.host = QStringLiteral("vecchio.example");
             s.porta = 2100;
             s.utente = QStringLiteral("vecchio");
             s.inChiaro = true;
             s.ca = QStringLiteral("/etc/vesk/intermediario.pem");
             ftp::salvaImpostazioni(s);
         }},
        {"only the two hidden settings, no host yet",
         [&] {
             ini::scrivi(QStringLiteral("ftp/") + nome + QStringLiteral("/inchiaro"), true);
             ini::scrivi(QStringLiteral("ftp/") + nome + QStringLiteral("/ca"), QStringLiteral("/etc/vesk/intermediario.pem"));
         }},
    };
    for (const Caso &c : casi) {
        QSettings(percorsi::fileIni(), QSettings::IniFormat).remove(QStringLiteral("ftp/") + nome);
        c.prepara();
        ute07 *w = apriSchedaFtp(1);
        ASSERT_TRUE(w) << c.titolo;
        compilaFtp(w, {QStringLiteral("nuovo.example"), QString(), QStringLiteral("nuovo"), QStringLiteral("fe"),
                       QStringLiteral("pw")});
        salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
        ASSERT_FALSE(registro().aperta(QStringLiteral("ute07"))) << c.titolo;
        auto s = serverDi(1);
        ASSERT_TRUE(s.ok()) << c.titolo;
        EXPECT_EQ(s->host, QStringLiteral("nuovo.example")) << c.titolo;
        EXPECT_EQ(s->porta, 21) << c.titolo;
        EXPECT_EQ(s->utente, QStringLiteral("nuovo")) << c.titolo;
        EXPECT_EQ(s->cartella, QStringLiteral("fe")) << c.titolo;
        EXPECT_TRUE(s->inChiaro) << c.titolo;
        EXPECT_EQ(s->ca, QStringLiteral("/etc/vesk/intermediario.pem")) << c.titolo;
    }
}

TEST_F(SchedaServerFtp, NothingOfTheServerIsWrittenUnlessTheSaveCommitted)
{
    ASSERT_TRUE(master.script(QStringLiteral(
        "CREATE TRIGGER rifiuta BEFORE INSERT ON \"società\" BEGIN SELECT RAISE(ABORT, 'rifiutato'); END")));
    const QByteArray ini = contenutoFtp(percorsi::fileIni());
    ute07 *w = apriSchedaFtp(7);
    ASSERT_TRUE(w);
    compilaFtp(w, {QStringLiteral("ftp.sette.it"), QString(), QStringLiteral("sette"), QString(),
                   QStringLiteral("pw-sette")});
    test::attendi(QStringLiteral("rifiutato"));
    salvaSchedaFtp(w, QStringLiteral("SETTE SRL"));
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(registro().aperta(QStringLiteral("ute07")), w);
    EXPECT_EQ(contenutoFtp(percorsi::fileIni()), ini);
    EXPECT_FALSE(QFile::exists(credenziali::file()));

    // Once the save goes through, both are written.
    ASSERT_TRUE(master.script(QStringLiteral("DROP TRIGGER rifiuta")));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    EXPECT_EQ(serverDi(7).valueOr(ftp::Server()).host, QStringLiteral("ftp.sette.it"));
    EXPECT_EQ(passwordFtpDi(7), QStringLiteral("pw-sette"));
}

TEST_F(SchedaServerFtp, APasswordBehavesAsTheMailPasswords)
{
    // Kept while the box keeps it, removed when the box is emptied, as the
    // mail passwords are; and removed with the company, with its server.
    ASSERT_TRUE(credenziali::scrivi(chiavePasswordFtpFatture(1), QStringLiteral("pw-vecchia")));
    ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePosta(1), QStringLiteral("posta-vecchia")));
    ute07 *w = apriSchedaFtp(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ftppasw->text(), QStringLiteral("pw-vecchia"));
    salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
    EXPECT_EQ(passwordFtpDi(1), QStringLiteral("pw-vecchia"));

    w = apriSchedaFtp(1);
    ASSERT_TRUE(w);
    battiSopra(w->ftppasw, QString());
    battiSopra(w->passmw, QString());
    salvaSchedaFtp(w, QStringLiteral("ALFA SRL"));
    EXPECT_TRUE(passwordFtpDi(1).isEmpty());
    EXPECT_TRUE(credenziali::leggi(credenziali::chiavePosta(1))->isEmpty());

    ASSERT_TRUE(azienda.insert(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 3},
                                                          {QStringLiteral("dscutente"), QStringLiteral("TERZA")}}));
    ASSERT_TRUE(credenziali::scrivi(chiavePasswordFtpFatture(3), QStringLiteral("pw-terza")));
    ftp::Server terza;
    terza.nome = serverFtpFatture(3);
    terza.host = QStringLiteral("ftp.terza.it");
    terza.utente = QStringLiteral("terza");
    terza.ca = QStringLiteral("/etc/vesk/terza.pem");
    ftp::salvaImpostazioni(terza);
    ASSERT_TRUE(eliminaSocieta(azienda, master, 3, QStringLiteral("azienda1.db")));
    EXPECT_TRUE(passwordFtpDi(3).isEmpty());
    // Its server goes too: a new company given the code finds no server.
    EXPECT_FALSE(serverDi(3).ok());
    w = apriSchedaFtp(3);
    ASSERT_TRUE(w);
    EXPECT_EQ(mostratiFtp(w), DatiFtp());
    EXPECT_TRUE(QSettings(percorsi::fileIni(), QSettings::IniFormat)
                    .value(QStringLiteral("ftp/fatture3/ca")).toString().isEmpty());
}
