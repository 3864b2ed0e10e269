// The company card's save: one transaction over the company and the master
// database, the passwords and the settings record after it, and the
// company codes the settings record can hold.

#include "archivi_prova.h"
#include "admin/schedasocieta.h"
#include "admin/ute07.h"
#include "admin/ute08.h"
#include "core/credenziali.h"
#include "core/impostazioni.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace vesk;
using namespace vesk::data;

namespace {

QString annoCorrente() { return QString::number(QDate::currentDate().year()); }

class SalvataggioScheda : public test::ArchiviProva {
protected:
    // Every row of the tables the save writes, in both databases.
    QStringList fotografia()
    {
        QStringList out;
        const std::pair<const Database *, const char *> letture[] = {
            {&azienda, "SELECT * FROM utenti ORDER BY codutente"},
            {&master, "SELECT * FROM inizio ORDER BY codope, codute"},
            {&master, "SELECT * FROM \"società\" ORDER BY codute"},
        };
        for (const auto &[db, sql] : letture) {
            auto righe = db->query(QString::fromUtf8(sql));
            EXPECT_TRUE(righe.ok()) << righe.error().toStdString();
            for (const Row &r : righe.valueOr({})) {
                QStringList campi;
                for (int i = 0; i < r.size(); ++i)
                    campi << r.value(i).toString();
                out << campi.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    static QByteArray contenuto(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ute07 *apriScheda(int codice)
    {
        contesto().codice_societa = codice;
        auto *w = registro().mostra<ute07>(QStringLiteral("ute07"));
        EXPECT_TRUE(w);
        return w;
    }

    // Fills what a save needs and the two passwords, then saves.
    void compilaESalva(ute07 *w, const QString &nome)
    {
        w->desutew->setText(nome);
        w->indirw->setText(QStringLiteral("VIA NUOVA 9"));
        w->miapasw->setText(QStringLiteral("pec-segreta"));
        w->passmw->setText(QStringLiteral("posta-segreta"));
        scegli(w->DBCombo2, annoCorrente());
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
    }

    QString indirizzo(int codice)
    {
        auto r = *azienda.first(QStringLiteral("SELECT indirizzo FROM utenti WHERE codutente = ?"), {codice});
        return r ? r->text(QStringLiteral("indirizzo")) : QString();
    }
};

} // namespace

TEST_F(SalvataggioScheda, AFailureHalfWayLeavesBothDatabasesAsTheyWere)
{
    ASSERT_TRUE(master.insert(QStringLiteral("inizio"), {{QStringLiteral("codope"), 1}, {QStringLiteral("codute"), 1},
                                                         {QStringLiteral("annox"), 2020}}));
    ASSERT_TRUE(leggiImpostazioni(percorsi::fileImpostazioni()).ok());
    struct Caso {
        const char *innesco;    // a trigger of the master database that refuses
        int codice;
    };
    const Caso casi[] = {
        // A new company: `utenti` and `inizio` are written before the
        // login's company list refuses.
        {"CREATE TRIGGER rifiuta BEFORE INSERT ON \"società\" BEGIN SELECT RAISE(ABORT, 'rifiutato'); END", 123},
        // An existing company: its `utenti` row is rewritten before its
        // `inizio` row refuses.
        {"CREATE TRIGGER rifiuta BEFORE UPDATE OF annox ON inizio BEGIN SELECT RAISE(ABORT, 'rifiutato'); END", 1},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(master.script(QString::fromUtf8(c.innesco)));
        const QStringList prima = fotografia();
        const QByteArray impostazioni = contenuto(percorsi::fileImpostazioni());
        ute07 *w = apriScheda(c.codice);
        ASSERT_TRUE(w);
        test::attendi(QStringLiteral("rifiutato"));
        compilaESalva(w, QStringLiteral("DOPO IL GUASTO"));
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.codice;
        EXPECT_EQ(fotografia(), prima) << c.codice;
        EXPECT_EQ(contenuto(percorsi::fileImpostazioni()), impostazioni) << c.codice;
        EXPECT_FALSE(QFile::exists(credenziali::file())) << c.codice;
        // The company database's connection is left as it was: the master
        // database is no longer attached to it.
        auto schemi = azienda.query(QStringLiteral("SELECT name FROM pragma_database_list"));
        ASSERT_TRUE(schemi.ok());
        EXPECT_EQ(schemi->size(), 1) << c.codice;

        // Without the trigger the same card saves on the same connections.
        ASSERT_TRUE(master.script(QStringLiteral("DROP TRIGGER rifiuta")));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(registro().aperta(QStringLiteral("ute07"))) << c.codice;
        EXPECT_EQ(indirizzo(c.codice), QStringLiteral("VIA NUOVA 9")) << c.codice;
        EXPECT_EQ(leggiSocieta(master, c.codice)->value_or(Societa()).desute, QStringLiteral("DOPO IL GUASTO"));
        EXPECT_EQ(*credenziali::leggi(credenziali::chiavePec(c.codice)), QStringLiteral("pec-segreta"));
        ASSERT_TRUE(credenziali::togli(credenziali::chiavePec(c.codice)));
        ASSERT_TRUE(credenziali::togli(credenziali::chiavePosta(c.codice)));
        QFile::remove(credenziali::file());
    }
}

TEST_F(SalvataggioScheda, WhatCouldNotBeStoredAfterTheCommitIsToldExactly)
{
    struct Caso {
        std::function<void()> guasta;       // after the card is open
        QStringList avviso;                 // parts of the one message
        bool passwordSalvate;
        bool impostazioniScritte;
    };
    const QString credenzialiRotte = credenziali::file();
    const Caso casi[] = {
        {[&] {
             QFile f(credenzialiRotte);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("non json");
         },
         {QStringLiteral("I dati della società sono stati salvati"),
          QStringLiteral("le password della posta NON sono state salvate")},
         false, true},
        {[] {
             QFile::remove(percorsi::fileImpostazioni());
             ASSERT_TRUE(QDir().mkpath(percorsi::fileImpostazioni()));
         },
         {QStringLiteral("I dati della società sono stati salvati"), QStringLiteral("vesdati.txt")}, true, false},
    };
    for (const Caso &c : casi) {
        ute07 *w = apriScheda(1);
        ASSERT_TRUE(w);
        c.guasta();
        test::attendi(c.avviso.first(), Risposta::Ok);
        compilaESalva(w, QStringLiteral("ALFA NUOVA"));
        ASSERT_TRUE(test::mancanti().isEmpty());
        const Messaggio &m = test::ricevuti().last();
        for (const QString &parte : c.avviso)
            EXPECT_TRUE(m.testo.contains(parte)) << m.testo.toStdString();
        EXPECT_EQ(m.testo.contains(QStringLiteral("password")), !c.passwordSalvate) << m.testo.toStdString();
        EXPECT_EQ(m.testo.contains(QStringLiteral("vesdati.txt")), !c.impostazioniScritte) << m.testo.toStdString();
        // The databases hold the save whatever came after it.
        EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
        EXPECT_EQ(indirizzo(1), QStringLiteral("VIA NUOVA 9"));
        EXPECT_EQ(leggiSocieta(master, 1)->value_or(Societa()).desute, QStringLiteral("ALFA NUOVA"));
        if (c.impostazioniScritte) {
            EXPECT_EQ(contenuto(percorsi::fileImpostazioni()).mid(130, 10), QByteArray("ALFA NUOVA"));
        }
        QFile::remove(credenzialiRotte);
        if (QFileInfo(percorsi::fileImpostazioni()).isDir())
            QDir(percorsi::fileImpostazioni()).removeRecursively();
    }
}

TEST_F(SalvataggioScheda, CredentialsAreRefusedWhileAWriteTransactionIsOpen)
{
    {
        Transaction tx(azienda);
        ASSERT_TRUE(tx.ok());
        EXPECT_FALSE(credenziali::scrivi(credenziali::chiavePec(1), QStringLiteral("x")).ok());
        EXPECT_FALSE(credenziali::leggi(credenziali::chiavePec(1)).ok());
    }
    EXPECT_FALSE(QFile::exists(credenziali::file()));
    EXPECT_TRUE(credenziali::scrivi(credenziali::chiavePec(1), QStringLiteral("x")).ok());
}

TEST_F(SalvataggioScheda, ANewCodeAboveFiveDigitsIsRefusedWhereItIsChosen)
{
    struct Caso {
        int piuAlto;
        int atteso;     // 0: refused
    };
    const Caso casi[] = {{99998, 99999}, {99999, 0}};
    for (const Caso &c : casi) {
        ASSERT_TRUE(azienda.exec(QStringLiteral("DELETE FROM utenti WHERE codutente > 1")));
        ASSERT_TRUE(azienda.insert(QStringLiteral("utenti"), {{QStringLiteral("codutente"), c.piuAlto},
                                                              {QStringLiteral("dscutente"), QStringLiteral("ULTIMA")}}));
        contesto().codice_societa = 1;
        auto *lista = registro().mostra<ute08>(QStringLiteral("ute08"));
        ASSERT_TRUE(lista);
        if (c.atteso == 0)
            test::attendi(MsgCodiciSocietaEsauriti);
        QTest::mouseClick(lista->command2, Qt::LeftButton);
        auto *w = qobject_cast<ute07 *>(registro().aperta(QStringLiteral("ute07")));
        if (c.atteso == 0) {
            EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
            EXPECT_FALSE(w);
            EXPECT_EQ(contesto().codice_societa, 1);
            registro().chiudiTutte();
            continue;
        }
        ASSERT_TRUE(w);
        EXPECT_EQ(contesto().codice_societa, c.atteso);
        compilaESalva(w, QStringLiteral("CINQUE CIFRE"));
        EXPECT_EQ(indirizzo(c.atteso), QStringLiteral("VIA NUOVA 9"));
        // The whole code reads back from the settings record.
        EXPECT_EQ(leggiImpostazioni(percorsi::fileImpostazioni())->record.codiceSocieta(), c.atteso);
        registro().chiudiTutte();
    }
}

TEST_F(SalvataggioScheda, ACardOfACodeAboveFiveDigitsIsNotSaved)
{
    ASSERT_TRUE(leggiImpostazioni(percorsi::fileImpostazioni()).ok());
    const QStringList prima = fotografia();
    const QByteArray impostazioni = contenuto(percorsi::fileImpostazioni());
    ute07 *w = apriScheda(123456);
    ASSERT_TRUE(w);
    test::attendi(QStringLiteral("123456 supera il massimo di 99999"));
    compilaESalva(w, QStringLiteral("TROPPO GRANDE"));
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ(contenuto(percorsi::fileImpostazioni()), impostazioni);
    EXPECT_FALSE(QFile::exists(credenziali::file()));
}

TEST(AvvisoSalvataggio, NamesExactlyWhatWasNotStored)
{
    EXPECT_TRUE(avvisoSalvataggioParziale(QString(), QString()).isEmpty());
    const QString pw = avvisoSalvataggioParziale(QStringLiteral("portachiavi chiuso"), QString());
    EXPECT_TRUE(pw.contains(QStringLiteral("I dati della società sono stati salvati")));
    EXPECT_TRUE(pw.contains(QStringLiteral("portachiavi chiuso")));
    EXPECT_FALSE(pw.contains(QStringLiteral("vesdati.txt")));
    const QString entrambi = avvisoSalvataggioParziale(QStringLiteral("a"), QStringLiteral("disco pieno"));
    EXPECT_TRUE(entrambi.contains(QStringLiteral("password")));
    EXPECT_TRUE(entrambi.contains(QStringLiteral("vesdati.txt")));
    EXPECT_TRUE(entrambi.contains(QStringLiteral("disco pieno")));
}
