// The main window: its load, caption, menus, toolbar and gates, and the
// accounting main window.

#include "admin/comandi.h"
#include "app/registrazione.h"
#include "admin/contab.h"
#include "core/contesto.h"
#include "admin/admin.h"
#include "core/impostazioni.h"
#include "admin/main.h"
#include "core/percorsi.h"
#include "admin/primoavvio.h"
#include "core/schema_programma.h"
#include "admin/societa.h"
#include "core/stampanti.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("pw"), QStringLiteral("ALFA SRL"), 1000}));
        master = *Database::open(percorsi::master());
        azienda = *Database::open(percorsi::risolvi(QStringLiteral("azienda1.db")));
        sostituisciStampanti(std::make_unique<StampantiRegistrate>());
        // As after the login of operator 1 into company 1.
        Contesto &c = contesto();
        c.codice_operatore = 1;
        c.nome_operatore = QStringLiteral("MARIO");
        c.codice_societa = 1;
        c.percorso_archivio = QStringLiteral("azienda1.db");
        c.abilita_tutto = QStringLiteral("Si");
        ASSERT_TRUE(master.insert(QStringLiteral("inizio"), {{QStringLiteral("codope"), 1}, {QStringLiteral("codute"), 1},
                                                             {QStringLiteral("operatore"), QStringLiteral("MARIO")},
                                                             {QStringLiteral("desute"), QStringLiteral("ALFA SRL")},
                                                             {QStringLiteral("annox"), 2024}, {QStringLiteral("annoy"), 2023}}));
    }

    // Every window the menus name, as a plain test window.
    void registraFinestreDiProva()
    {
        for (const Comandi *c : {&comandiMain(), &comandiContab()})
            for (const QList<Voce> *l : {&c->voci, &c->pulsanti})
                for (const Voce &v : *l)
                    if (v.azione == Azione::Apri && !registro().registrata(v.finestra))
                        registro().registra(v.finestra, [] { return new QWidget; });
    }

    vesk::main *apriMain()
    {
        auto *m = registro().mostra<vesk::main>(QStringLiteral("main"));
        EXPECT_TRUE(m);
        return m;
    }

    static QAction *azione(QWidget *w, const QString &nome)
    {
        for (QAction *a : w->findChildren<QAction *>())
            if (a->objectName() == nome)
                return a;
        return nullptr;
    }

    Database master, azienda;
};

} // namespace

TEST_F(MainWindow, LoadsTheContextAndShowsTheCaption)
{
    ASSERT_TRUE(azienda.insert(QStringLiteral("parametri"), {{QStringLiteral("tipo"), QStringLiteral("01A")}, {QStringLiteral("gesart"), QStringLiteral("N")}}));
    vesk::main *m = apriMain();
    const Contesto &c = contesto();
    EXPECT_EQ(m->windowTitle(), QStringLiteral("VESK - Gestionale  1  ALFA SRL") + QString(22, QLatin1Char(' ')) + QStringLiteral("  2024"));
    EXPECT_EQ(c.commesso_attivo, 1);
    EXPECT_EQ(c.anno_lavoro, 2024);
    EXPECT_EQ(c.anno_contabile, 2023);
    EXPECT_EQ(c.gruppo_clienti, 10);
    EXPECT_EQ(c.gruppo_fornitori, 40);
    EXPECT_TRUE(c.iva_bolli == QStringLiteral("53"));
    EXPECT_TRUE(c.iva_trasporto == QStringLiteral("22"));
    EXPECT_TRUE(c.gestione_articoli == QStringLiteral("N"));
    EXPECT_TRUE(c.listino_corrente == QStringLiteral("   "));
    EXPECT_EQ(m->Label2->text(), QStringLiteral("azienda1.db"));
    EXPECT_EQ(m->Text1->text(), QStringLiteral("Dravonel sas R. 2.1"));
    EXPECT_EQ(m->dataw->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

TEST(Parametri, KeyIsCutToThreeCharacters)
{
    EXPECT_EQ(chiaveParametri(1), QStringLiteral("01A"));
    EXPECT_EQ(chiaveParametri(3), QStringLiteral("03A"));
    EXPECT_EQ(chiaveParametri(12), QStringLiteral("012"));
    EXPECT_EQ(chiaveParametri(0), QStringLiteral("00A"));
}

TEST_F(MainWindow, NullFieldsAndPrinterDigits)
{
    // A row saved without anything: the load must not stop.
    ASSERT_TRUE(azienda.exec(QStringLiteral("INSERT INTO utenti (codutente) VALUES (5)")));
    RecordImpostazioni rec;
    rec.stampante_documenti = QStringLiteral("2");
    ASSERT_TRUE(scriviImpostazioni(percorsi::fileImpostazioni(), rec));
    ASSERT_TRUE(master.insert(QStringLiteral("inizio"), {{QStringLiteral("codope"), 1}, {QStringLiteral("codute"), 5},
                                                         {QStringLiteral("annox"), 2025}, {QStringLiteral("annoy"), 2025}}));
    contesto().codice_societa = 5;
    // The previous company's e-invoice and mail settings.
    contesto().percorso_fatture = QStringLiteral("prima");
    contesto().pec_sdi = QStringLiteral("sdi@prima.it");
    contesto().email_commercialista = QStringLiteral("studio@prima.it");
    contesto().indirizzo_pec = QStringLiteral("prima@pec.it");
    contesto().ftp_fatture = 1;
    apriMain();
    EXPECT_EQ(contesto().stampante_documenti, 2);           // nsp1 Null: the settings digit
    EXPECT_EQ(contesto().gruppo_clienti, 0);
    // This company has none of its own: none is kept from the other one.
    EXPECT_EQ(contesto().percorso_fatture, QString());
    EXPECT_EQ(contesto().pec_sdi, QString());
    EXPECT_EQ(contesto().email_commercialista, QString());
    EXPECT_EQ(contesto().indirizzo_pec, QString());
    EXPECT_EQ(contesto().ftp_fatture, 0);

    registro().chiudiTutte();
    ASSERT_TRUE(azienda.exec(QStringLiteral("UPDATE utenti SET nsp1 = 1, percorsofatture = 'fatture' WHERE codutente = 5")));
    apriMain();
    EXPECT_EQ(contesto().stampante_documenti, 1);
    EXPECT_EQ(contesto().percorso_fatture, QStringLiteral("fatture"));
}

TEST_F(MainWindow, MissingRowsSayWhatTheyShould)
{
    // No utenti row: silent.  No inizio row: the message, and the window opens.
    contesto().codice_societa = 9;
    test::attendi(QStringLiteral("ATTENZIONE !!!. Codice Società non presente in archivio"));
    vesk::main *m = apriMain();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->windowTitle().startsWith(QStringLiteral("VESK - Gestionale  9  ")));
    registro().chiudiTutte();
    contesto().percorso_archivio = QStringLiteral(" ");
    test::attendi(QStringLiteral("ATTENZIONE !!!. Non è stato selezionato l'archivio dati"));
    EXPECT_TRUE(apriMain());
}

TEST_F(MainWindow, RebuildsThePrinterListAndFindsTheCurrentOne)
{
    ASSERT_TRUE(master.insert(QStringLiteral("stampanti"), {{QStringLiteral("codice"), 7}, {QStringLiteral("descrizione"), QStringLiteral("vecchia")}}));
    sostituisciStampanti(std::make_unique<StampantiRegistrate>(
        QStringList{QStringLiteral("Laser"), QStringLiteral("Ufficio dell'amministrazione"), QStringLiteral("Etichette")},
        QStringLiteral("Ufficio dell'amministrazione")));
    apriMain();
    auto rows = *master.query(QStringLiteral("SELECT codice, descrizione FROM stampanti ORDER BY codice"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].text(QStringLiteral("descrizione")), QStringLiteral("Laser"));
    EXPECT_EQ(rows[2].integer(QStringLiteral("codice")), 2);
    EXPECT_EQ(contesto().stampante_predefinita, 1);

    // No printer at all: the window still opens, with an empty list.
    registro().chiudiTutte();
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    ASSERT_TRUE(apriMain());
    EXPECT_EQ(*master.count(QStringLiteral("stampanti")), 0);
    EXPECT_EQ(contesto().stampante_predefinita, 0);
}

TEST_F(MainWindow, EntriesAreEnabledExactlyWhenTheirWindowIsRegistered)
{
    // Two windows the menus name taken out of the registry: "mnuacqor"
    // opens `ricord`, "premet" opens `trxdat`.
    registro().togli(QStringLiteral("ricord"));
    registro().togli(QStringLiteral("trxdat"));
    vesk::main *m = apriMain();
    EXPECT_FALSE(azione(m, QStringLiteral("mnuacqor"))->isEnabled());
    EXPECT_FALSE(azione(m, QStringLiteral("premet"))->isEnabled());
    EXPECT_TRUE(azione(m, QStringLiteral("mnuesci"))->isEnabled());
    registro().registra(QStringLiteral("ricord"), [] { return new QWidget; });
    registro().ricarica(QStringLiteral("main"));
    m = qobject_cast<vesk::main *>(registro().aperta(QStringLiteral("main")));
    ASSERT_TRUE(m);
    EXPECT_TRUE(azione(m, QStringLiteral("mnuacqor"))->isEnabled());
    EXPECT_FALSE(azione(m, QStringLiteral("premet"))->isEnabled());
    // Menus and toolbar in order, captions as they stand.
    QStringList menu;
    for (QAction *a : m->menuBar()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{QStringLiteral("&File"), QStringLiteral("&Tabelle"), QStringLiteral("&Articoli"),
                                 QStringLiteral("&Clienti"), QStringLiteral("&Fornitori"), QStringLiteral("&Agenti"),
                                 QStringLiteral("&Vendite"), QStringLiteral("&Acquisti"), QStringLiteral("&Statistiche"),
                                 QStringLiteral("&Stampe"), QStringLiteral("&Inventari"), QStringLiteral("&Utilità")}));
    QStringList pulsanti;
    for (QAction *a : m->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions())
        if (!a->text().isEmpty())
            pulsanti << a->text();
    EXPECT_EQ(pulsanti.size(), 13);
    EXPECT_EQ(pulsanti.first(), QStringLiteral(" Uscita "));
    EXPECT_EQ(pulsanti.last(), QStringLiteral("Grafici"));
}

TEST_F(MainWindow, CompanyGateRefusesEveryGatedCommandWithNoCompany)
{
    registraFinestreDiProva();
    vesk::main *m = apriMain();
    contesto().codice_societa = 0;
    int gated = 0;
    for (const QList<Voce> *l : {&comandiMain().voci, &comandiMain().pulsanti})
        for (const Voce &v : *l) {
            if (v.azione != Azione::Apri || v.cancello == Cancello::Amministratore)
                continue;
            QAction *a = azione(m, v.controllo);
            ASSERT_TRUE(a) << v.controllo.toStdString();
            if (v.cancello == Cancello::Societa) {
                ++gated;
                test::attendi(MsgSocietaNonSelezionata);
                a->trigger();
                EXPECT_FALSE(registro().aperta(v.finestra)) << v.finestra.toStdString();
            } else {
                a->trigger();
                EXPECT_TRUE(registro().aperta(v.finestra)) << v.finestra.toStdString();
                registro().chiudi(v.finestra);
                QApplication::processEvents();
            }
        }
    EXPECT_EQ(gated, 23 + 22);
    for (const Messaggio &msg : test::ricevuti())
        EXPECT_EQ(msg.titolo, QStringLiteral("VESK - Gestionale"));
}

TEST_F(MainWindow, OnlyTheAdministratorReachesTheOperators)
{
    registraFinestreDiProva();
    vesk::main *m = apriMain();
    struct Case { QString nome; bool apre; };
    const Case cases[] = {{QStringLiteral("MARIO"), true}, {QStringLiteral("mario"), false}, {QStringLiteral("LUCA"), false}};
    for (const Case &c : cases) {
        contesto().nome_operatore = c.nome;
        if (!c.apre)
            test::attendi(MsgFunzioneNonAbilitata);
        azione(m, QStringLiteral("mnucomm"))->trigger();
        EXPECT_EQ(registro().aperta(QStringLiteral("com01")) != nullptr, c.apre) << c.nome.toStdString();
        registro().chiudi(QStringLiteral("com01"));
        QApplication::processEvents();
    }
}

TEST_F(MainWindow, EachPermissionFlagGatesItsCommands)
{
    registraFinestreDiProva();
    vesk::main *m = apriMain();
    struct Case { QString flag; QStringList comandi; };
    const Case cases[] = {
        {QStringLiteral("articoli"), {QStringLiteral("mnucoli"), QStringLiteral("mnugiac"), QStringLiteral("lis")}},
        {QStringLiteral("clienti"), {QStringLiteral("mnuac"), QStringLiteral("cli")}},
        {QStringLiteral("fornitori"), {QStringLiteral("mafor"), QStringLiteral("mnuordfor"), QStringLiteral("orf")}},
        {QStringLiteral("vendite"), {QStringLiteral("mnuven"), QStringLiteral("ven"), QStringLiteral("fat")}},
        {QStringLiteral("inventari"), {QStringLiteral("gesinv"), QStringLiteral("inv")}},
        {QStringLiteral("grafici"), {QStringLiteral("mnugrafor"), QStringLiteral("mnugracli"), QStringLiteral("gra")}},
        {QStringLiteral("barcode"), {QStringLiteral("mnusta")}},
        {QStringLiteral("utenti"), {QStringLiteral("mnute"), QStringLiteral("soc")}},
    };
    auto finestraDi = [](const QString &ctl) {
        for (const QList<Voce> *l : {&comandiMain().voci, &comandiMain().pulsanti})
            for (const Voce &v : *l)
                if (v.controllo == ctl)
                    return v.finestra;
        return QString();
    };
    Contesto &c = contesto();
    for (const Case &k : cases) {
        // Every flag "Si" but this one, and not "tutto": refused.
        for (const QString &f : {QStringLiteral("articoli"), QStringLiteral("clienti"), QStringLiteral("fornitori"),
                                 QStringLiteral("vendite"), QStringLiteral("inventari"), QStringLiteral("grafici"),
                                 QStringLiteral("barcode"), QStringLiteral("utenti")})
            *c.abilitazione(f) = f == k.flag ? QStringLiteral("No") : QStringLiteral("Si");
        c.abilita_tutto = QStringLiteral("No");
        for (const QString &ctl : k.comandi) {
            test::attendi(MsgFunzioneNonAbilitata);
            azione(m, ctl)->trigger();
            EXPECT_FALSE(registro().aperta(finestraDi(ctl))) << ctl.toStdString();
        }
        // "tutto" grants it again.
        c.abilita_tutto = QStringLiteral("Si");
        for (const QString &ctl : k.comandi) {
            azione(m, ctl)->trigger();
            EXPECT_TRUE(registro().aperta(finestraDi(ctl))) << ctl.toStdString();
            registro().chiudi(finestraDi(ctl));
            QApplication::processEvents();
        }
    }
}

TEST_F(MainWindow, ToolbarArticoliOpensTheItemChoiceAndExitClosesMain)
{
    registraFinestreDiProva();
    vesk::main *m = apriMain();
    azione(m, QStringLiteral("mnucoli"))->trigger();
    azione(m, QStringLiteral("lis"))->trigger();
    EXPECT_TRUE(registro().aperta(QStringLiteral("lis01")));
    // Choosing an open window twice brings the same one forward.
    QWidget *first = registro().aperta(QStringLiteral("lis01"));
    azione(m, QStringLiteral("mnucoli"))->trigger();
    EXPECT_EQ(registro().aperta(QStringLiteral("lis01")), first);
    azione(m, QStringLiteral("usci"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("main")));
    EXPECT_TRUE(registro().aperta(QStringLiteral("lis01")));
}

TEST_F(MainWindow, AccountingWindowLoadsFromTheSettingsRecord)
{
    ASSERT_TRUE(azienda.exec(QStringLiteral("UPDATE utenti SET annok = 2022, grric = 71 WHERE codutente = 1")));
    RecordImpostazioni rec;
    rec.percorso = QStringLiteral("azienda1.db");
    rec.descrizione = QStringLiteral("ALFA");
    ASSERT_TRUE(rec.impostaCodiceSocieta(1));
    ASSERT_TRUE(scriviImpostazioni(percorsi::fileImpostazioni(), rec));
    contesto().codice_societa = 0;
    auto *w = registro().mostra<contab>(QStringLiteral("contab"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VESK - Contabilità Generale  1  ALFA") + QString(26, QLatin1Char(' ')) +
                                    QStringLiteral("  2022"));
    EXPECT_EQ(contesto().codice_societa, 1);
    EXPECT_EQ(contesto().gruppo_ricavi, 71);
    EXPECT_EQ(w->Label2->text().trimmed(), QStringLiteral("ALFA"));
    // Entries of windows this system does not contain are disabled.
    EXPECT_FALSE(azione(w, QStringLiteral("gespco"))->isEnabled());
    registro().chiudiTutte();

    ASSERT_TRUE(rec.impostaCodiceSocieta(3));
    ASSERT_TRUE(scriviImpostazioni(percorsi::fileImpostazioni(), rec));
    test::attendi(QStringLiteral("ATTENZIONE !!!. La Società non è stata selezionata ....."));
    w = registro().mostra<contab>(QStringLiteral("contab"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VESK - Gestionale"));
}

// The purchase entries and the toolbar's "Ordini for." open the supplier
// orders', delivery notes', invoices' and returns' selections by their names: each
// enabled exactly while its window is registered.
TEST_F(MainWindow, PurchaseEntriesOpenTheirSelectionsOnceRegistered)
{
    struct Caso {
        const char *voce;
        const char *didascalia;
        const char *finestra;
    };
    const Caso casi[] = {
        {"mnuordfor", "&Ordini a Fornitori", "ord03"},
        {"mbofor", "&Bolle Fornitori", "ord14"},
        {"fatfor", "&ControFatture Fornitori", "ord09"},
        {"mresfor", "&Resi a Fornitori", "fat05"},
        {"orf", "Ordini for.", "ord03"},
    };
    vesk::main *m = apriMain();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.voce);
        QAction *a = azione(m, QString::fromLatin1(c.voce));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.didascalia));
        EXPECT_EQ(a->isEnabled(), registro().registrata(QString::fromLatin1(c.finestra)));
    }
    for (const Caso &c : casi)
        if (!registro().registrata(QString::fromLatin1(c.finestra)))
            registro().registra(QString::fromLatin1(c.finestra), [] { return new QWidget; });
    registro().ricarica(QStringLiteral("main"));
    m = qobject_cast<vesk::main *>(registro().aperta(QStringLiteral("main")));
    ASSERT_TRUE(m);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.voce);
        QAction *a = azione(m, QString::fromLatin1(c.voce));
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_TRUE(registro().aperta(QString::fromLatin1(c.finestra)));
        registro().chiudi(QString::fromLatin1(c.finestra));
    }
}
