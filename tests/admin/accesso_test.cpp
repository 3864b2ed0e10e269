// First start, the login window and the company-database upgrade.

#include "admin/accesso.h"
#include "app/registrazione.h"
#include "admin/aggiornamento.h"
#include "admin/anni_societa.h"
#include "admin/com02.h"
#include "core/contesto.h"
#include "admin/admin.h"
#include "core/ini.h"
#include "core/password.h"
#include "core/percorsi.h"
#include "admin/prima01.h"
#include "admin/primoavvio.h"
#include "core/schema_programma.h"
#include "core/tasti.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString MsgOperatore = QStringLiteral("ATTENZIONE ! ! ! .Selezionare L'Operatore desiderato !!!");
const QString MsgPassword = QStringLiteral("ATTENZIONE ! ! ! .La Password inserita non è corretta !!!");
const QString MsgDatabase = QStringLiteral("Attenzione ... Non è stato selezionato alcun DataBase");

class Login : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("segreta123"),
                                         QStringLiteral("ALFA SRL"), 1000}));
        master = *apriMaster();
        // A second operator with no password, a company whose file is missing.
        ASSERT_TRUE(master.insert(QStringLiteral("operatori"), {{QStringLiteral("codope"), 2}, {QStringLiteral("desope"), QStringLiteral("LUCA")}}));
        ASSERT_TRUE(master.insert(QStringLiteral("società"), {{QStringLiteral("codute"), 2}, {QStringLiteral("desute"), QStringLiteral("BETA SNC")},
                                                              {QStringLiteral("database"), QStringLiteral("manca.db")}}));
    }

    // The window on the test's clock, which moves only by `aspetta`.
    com02 *apri()
    {
        auto *w = registro().mostra<com02>(QStringLiteral("com02"));
        EXPECT_TRUE(w);
        if (w) {
            w->iterazioniPassword = 1000;
            w->orologio = [this] { return adesso; };
        }
        return w;
    }

    // Past any wait that wrong passwords impose.
    void aspetta() { adesso += 60000; }

    QString hashSalvato() { return (*leggiOperatore(master, 1))->password; }

    static void scegli(QComboBox *combo, const QString &testo)
    {
        int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }

    qint64 righeInizio() { return *master.count(QStringLiteral("inizio")); }

    Database master;
    qint64 adesso = 0;
};

} // namespace

TEST(PrimoAvvio, CreatesCompleteFilesOrNone)
{
    registraTutto();
    EXPECT_TRUE(primoAvvio());
    ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("ANNA"), QStringLiteral("pw"), QStringLiteral("GAMMA SPA"), 1000}));
    EXPECT_FALSE(primoAvvio());
    auto master = *Database::open(percorsi::master());
    auto op = *leggiOperatore(master, 1);
    ASSERT_TRUE(op.has_value());
    EXPECT_EQ(op->desope, QStringLiteral("ANNA"));
    EXPECT_TRUE(verificaPassword(QStringLiteral("pw"), op->password));
    EXPECT_FALSE(op->password.contains(QStringLiteral("pw$")));
    for (const QString &f : admin::flagOperatore())
        EXPECT_EQ(op->flag.value(f), QStringLiteral("Si")) << f.toStdString();
    auto soc = *leggiSocieta(master, 1);
    ASSERT_TRUE(soc.has_value());
    EXPECT_EQ(soc->database, QStringLiteral("azienda1.db"));
    const int anno = QDate::currentDate().year();
    EXPECT_EQ(*master.count(QStringLiteral("anni")), 3);
    EXPECT_EQ(*master.count(QStringLiteral("anni"), {{QStringLiteral("anno"), anno - 1}}), 1);
    EXPECT_EQ(*master.count(QStringLiteral("inizio")), 0);
    EXPECT_TRUE(QFile::exists(percorsi::risolvi(QStringLiteral("azienda1.db"))));
    EXPECT_EQ(nomeAmministratore(), QStringLiteral("ANNA"));
    EXPECT_TRUE(QDir(test::home()).entryList({QStringLiteral("*.nuovo")}).isEmpty());
    // A second first start never overwrites.
    EXPECT_FALSE(creaArchiviIniziali({QStringLiteral("X"), QStringLiteral("y"), QStringLiteral("Z"), 1000}).ok());
}

TEST(PrimoAvvio, FailureLeavesNoFile)
{
    registraTutto();
    // A declaration whose starting row the engine refuses breaks the
    // company database half-way.
    TableDecl rotta;
    rotta.name = QStringLiteral("rotta");
    rotta.columns = {integer(QStringLiteral("a"))};
    rotta.startingRows = [] { return QList<Values>{{{QStringLiteral("manca"), 1}}}; };
    schemaProgramma().add(rotta);
    EXPECT_FALSE(creaArchiviIniziali({QStringLiteral("ANNA"), QStringLiteral("pw"), QStringLiteral("G"), 1000}).ok());
    EXPECT_TRUE(primoAvvio());
    QStringList files = QDir(test::home()).entryList(QDir::Files);
    EXPECT_TRUE(files.isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
}

TEST(PrimoAvvio, WindowRefusesEachBadInputThenOpensTheLogin)
{
    registraTutto();
    auto *w = registro().mostra<prima01>(QStringLiteral("prima01"));
    ASSERT_TRUE(w);
    w->iterazioniPassword = 1000;
    struct Case { QString nome, pw, pw2, soc, msg; };
    const Case cases[] = {
        {QString(), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("S"), QStringLiteral("nome dell'operatore")},
        {QStringLiteral("N"), QString(), QString(), QStringLiteral("S"), QStringLiteral("Inserire la password")},
        {QStringLiteral("N"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("S"), QStringLiteral("non coincidono")},
        {QStringLiteral("N"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("nome della società")},
    };
    for (const Case &c : cases) {
        w->nomew->setText(c.nome);
        w->passw->setText(c.pw);
        w->passw2->setText(c.pw2);
        w->societaw->setText(c.soc);
        test::attendi(c.msg);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        EXPECT_TRUE(primoAvvio());
    }
    w->nomew->setText(QStringLiteral("MARIO"));
    w->passw->setText(QStringLiteral("x"));
    w->passw2->setText(QStringLiteral("x"));
    w->societaw->setText(QStringLiteral("ALFA"));
    test::attendi(QStringLiteral("Archivi creati"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(primoAvvio());
    EXPECT_TRUE(registro().aperta(QStringLiteral("com02")));
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("prima01")));
}

namespace {

// Enter on `dove` (the last box or the focused button) of the first-start
// window checks and creates exactly as a click on "Crea archivi" does.
void creaConInvio(const std::function<QWidget *(prima01 *)> &dove)
{
    registraTutto();
    auto *w = registro().mostra<prima01>(QStringLiteral("prima01"));
    ASSERT_TRUE(w);
    w->iterazioniPassword = 1000;
    QTest::keyClicks(w->nomew, QStringLiteral("MARIO"));
    QTest::keyClicks(w->passw, QStringLiteral("x"));
    QTest::keyClicks(w->passw2, QStringLiteral("y"));
    QTest::keyClicks(w->societaw, QStringLiteral("ALFA"));
    test::attendi(QStringLiteral("non coincidono"));
    QTest::keyClick(dove(w), Qt::Key_Return);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(primoAvvio());

    w->passw2->clear();
    QTest::keyClicks(w->passw2, QStringLiteral("x"));
    test::attendi(QStringLiteral("Archivi creati"));
    QTest::keyClick(dove(w), Qt::Key_Return);
    ASSERT_FALSE(primoAvvio());
    auto master = apriMaster();
    ASSERT_TRUE(master.ok());
    auto societa = leggiSocieta(*master, 1);
    ASSERT_TRUE(societa.ok() && societa->has_value());
    EXPECT_EQ((*societa)->desute, QStringLiteral("ALFA"));
    EXPECT_TRUE(registro().aperta(QStringLiteral("com02")));
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("prima01")));
}

} // namespace

TEST(PrimoAvvio, EnterInTheLastBoxCreatesTheArchives)
{
    creaConInvio([](prima01 *w) -> QWidget * { return w->societaw; });
}

TEST(PrimoAvvio, EnterOnTheFocusedButtonCreatesTheArchives)
{
    creaConInvio([](prima01 *w) -> QWidget * {
        w->Command1->setFocus(Qt::TabFocusReason);
        return w->Command1;
    });
}

TEST_F(Login, ChecksOperatorThenPasswordThenCompanyWritingNothingBefore)
{
    com02 *w = apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Operatori"));
    EXPECT_EQ(w->DBCombo3->currentText(), QString::number(QDate::currentDate().year()));

    test::attendi(MsgOperatore);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(w->DBCombo1));

    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    EXPECT_FALSE(eGiallo(w->DBCombo1));
    EXPECT_EQ(contesto().codice_operatore, 1);
    EXPECT_TRUE(contesto().nome_operatore == QStringLiteral("MARIO").leftJustified(30));
    EXPECT_TRUE(contesto().abilita_tutto == QStringLiteral("Si"));

    // Wrong, empty, other case, over-long with the right first ten characters.
    for (const QString &pw : {QStringLiteral("sbagliata"), QString(), QStringLiteral("SEGRETA123"),
                              QStringLiteral("segreta123X")}) {
        w->passw->setText(pw);
        test::attendi(MsgPassword);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        aspetta();
    }
    w->passw->setText(QStringLiteral("segreta123"));
    test::attendi(MsgDatabase);
    QTest::keyClick(w->passw, Qt::Key_Return);      // Enter checks as "Accedi" does
    EXPECT_EQ(righeInizio(), 0);
    EXPECT_FALSE(registro().aperta(QStringLiteral("main")));
}

TEST_F(Login, OperatorWithoutPasswordNeverEnters)
{
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("LUCA"));
    scegli(w->DBCombo2, QStringLiteral("ALFA SRL"));
    for (const QString &pw : {QString(), QStringLiteral("qualsiasi")}) {
        w->passw->setText(pw);
        test::attendi(MsgPassword);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        aspetta();
    }
    EXPECT_EQ(righeInizio(), 0);
}

TEST_F(Login, ALoneOperatorOrCompanyIsChosenWhenTheWindowOpens)
{
    struct Caso {
        const char *togli;          // the master row removed before opening
        int codice;
        QString operatore, societa, percorso;
    };
    const Caso casi[] = {
        {nullptr, 0, {}, {}, QStringLiteral(".")},
        {"DELETE FROM operatori WHERE codope = 2", 0, QStringLiteral("MARIO"), {}, QStringLiteral(".")},
        {"DELETE FROM \"società\" WHERE codute = 2", 0, QStringLiteral("MARIO"), QStringLiteral("ALFA SRL"),
         QStringLiteral("azienda1.db")},
    };
    for (const Caso &c : casi) {
        if (c.togli) {
            ASSERT_TRUE(master.exec(QString::fromUtf8(c.togli)));
        }
        contesto().codice_operatore = 0;
        com02 *w = apri();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->DBCombo1->currentText(), c.operatore) << c.togli;
        EXPECT_EQ(w->DBCombo2->currentText(), c.societa) << c.togli;
        EXPECT_EQ(w->percorso->text(), c.percorso) << c.togli;
        EXPECT_EQ(contesto().codice_operatore, c.operatore.isEmpty() ? 0 : 1) << c.togli;
        registro().chiudi(QStringLiteral("com02"));
    }
    // Both chosen: the password and Enter are all a login needs.
    com02 *w = apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->focusWidget(), w->passw);
    QTest::keyClicks(w->passw, QStringLiteral("segreta123"));
    QTest::keyClick(w->passw, Qt::Key_Return);
    EXPECT_TRUE(registro().aperta(QStringLiteral("main")));
    EXPECT_EQ(righeInizio(), 1);
}

TEST_F(Login, WrongPasswordsEmptyTheBoxAndEachMakesTheNextTryWaitLonger)
{
    com02 *w = apri();
    ASSERT_TRUE(w);
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    scegli(w->DBCombo2, QStringLiteral("ALFA SRL"));
    const QString attendere = QStringLiteral("Attendere qualche secondo prima di riprovare");
    // Each step: when the try is made, what is typed, what it is told.
    struct Passo {
        qint64 quando;
        QString password;
        QString messaggio;
    };
    const Passo passi[] = {
        {0, QStringLiteral("sbagliata"), MsgPassword},
        // A try during the wait is refused unchecked, the right password too.
        {999, QStringLiteral("segreta123"), attendere},
        {1000, QStringLiteral("ancora"), MsgPassword},
        {2999, QStringLiteral("segreta123"), attendere},
    };
    for (const Passo &p : passi) {
        adesso = p.quando;
        w->passw->clear();
        QTest::keyClicks(w->passw, p.password);
        test::attendi(p.messaggio);
        QTest::keyClick(w->passw, Qt::Key_Return);
        ASSERT_TRUE(test::mancanti().isEmpty()) << p.quando;
        // Nothing but the fixed text: not which part was wrong.
        if (p.messaggio == MsgPassword) {
            EXPECT_EQ(test::ricevuti().last().testo, MsgPassword);
        }
        EXPECT_EQ(w->passw->text().isEmpty(), p.messaggio == MsgPassword) << p.quando;
        EXPECT_EQ(w->focusWidget(), w->passw) << p.quando;
        EXPECT_FALSE(registro().aperta(QStringLiteral("main"))) << p.quando;
    }
    EXPECT_EQ(righeInizio(), 0);

    adesso = 3000;
    w->passw->clear();
    QTest::keyClicks(w->passw, QStringLiteral("segreta123"));
    QTest::keyClick(w->passw, Qt::Key_Return);
    EXPECT_TRUE(registro().aperta(QStringLiteral("main")));
    EXPECT_EQ(righeInizio(), 1);
}

TEST_F(Login, EntersRecordsTheChoiceAndOpensMain)
{
    const int anno = QDate::currentDate().year();
    ASSERT_TRUE(master.remove(QStringLiteral("anni"), {{QStringLiteral("anno"), anno}}));
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    scegli(w->DBCombo2, QStringLiteral("ALFA SRL"));
    EXPECT_EQ(w->percorso->text(), QStringLiteral("azienda1.db"));
    w->passw->setText(QStringLiteral("segreta123"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);

    auto row = *master.first(QStringLiteral("SELECT * FROM inizio"));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->integer(QStringLiteral("codope")), 1);
    EXPECT_EQ(row->integer(QStringLiteral("codute")), 1);
    EXPECT_EQ(row->text(QStringLiteral("operatore")), QStringLiteral("MARIO"));
    EXPECT_EQ(row->text(QStringLiteral("desute")), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(row->integer(QStringLiteral("annox")), anno);
    EXPECT_EQ(row->integer(QStringLiteral("annoy")), anno);
    EXPECT_EQ(*master.count(QStringLiteral("anni"), {{QStringLiteral("anno"), anno}}), 1);
    EXPECT_EQ(contesto().anno_lavoro, anno);
    EXPECT_EQ(contesto().codice_societa, 1);

    QWidget *m = registro().aperta(QStringLiteral("main"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->windowTitle().startsWith(QStringLiteral("VESK - Gestionale  1  ALFA SRL")));
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("com02")));
    EXPECT_TRUE(ini::leggi(QStringLiteral("amministratore")).isValid());
}

TEST_F(Login, BrokenCompanyDatabaseStopsTheLoginAndNamesTheFile)
{
    QFile bad(percorsi::risolvi(QStringLiteral("rotto.db")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'z'));
    bad.close();
    ASSERT_TRUE(master.insert(QStringLiteral("società"), {{QStringLiteral("codute"), 3}, {QStringLiteral("desute"), QStringLiteral("GAMMA")},
                                                          {QStringLiteral("database"), QStringLiteral("rotto.db")}}));
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    w->passw->setText(QStringLiteral("segreta123"));
    for (const auto &[societa, file] : {std::pair{QStringLiteral("BETA SNC"), QStringLiteral("manca.db")},
                                        std::pair{QStringLiteral("GAMMA"), QStringLiteral("rotto.db")}}) {
        scegli(w->DBCombo2, societa);
        test::attendi(file);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
    }
    EXPECT_FALSE(QFile::exists(percorsi::risolvi(QStringLiteral("manca.db"))));
    EXPECT_FALSE(registro().aperta(QStringLiteral("main")));
    EXPECT_TRUE(registro().aperta(QStringLiteral("com02")));
    EXPECT_EQ(righeInizio(), 0);
}

TEST_F(Login, MasterMissingATableIsMendedAndSaid)
{
    ASSERT_TRUE(master.exec(QStringLiteral("DROP TABLE stampanti")));
    test::attendi(QStringLiteral("stampanti"));
    ASSERT_TRUE(apri());
    EXPECT_TRUE(master.hasTable(QStringLiteral("stampanti")).valueOr(false));
}

TEST_F(Login, UscitaEndsWithNoMainWindow)
{
    com02 *w = apri();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(registro().aperte().isEmpty());
}

TEST(Aggiornamento, AddsMissingTablesAndFieldsOnceWhateverTheCapitals)
{
    auto db = *Database::open(test::home() + QStringLiteral("/vecchio.db"), OpenMode::Create);
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE Clienti (ZONA TEXT, Tipologia TEXT);"
                                         "CREATE TABLE utenti (codutente INTEGER);")));
    auto first = inserisco_nuovi_campi(db);
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    // reparti is created from its first row and then gets its second field.
    EXPECT_TRUE(first->contains(QStringLiteral("CREATE TABLE \"reparti\" (\"codice\" INTEGER)")));
    EXPECT_TRUE(first->contains(QStringLiteral("ALTER TABLE \"reparti\" ADD COLUMN \"descrizione\" TEXT COLLATE NOCASE")));
    EXPECT_EQ(db.columns(QStringLiteral("reparti")).valueOr({}), (QStringList{QStringLiteral("codice"), QStringLiteral("descrizione")}));
    // A field spelled with other capitals counts as present; zona is added by no row.
    const QStringList cli = db.columns(QStringLiteral("clienti")).valueOr({});
    EXPECT_EQ(cli.filter(QStringLiteral("zona"), Qt::CaseInsensitive).size(), 1);
    EXPECT_TRUE(cli.contains(QStringLiteral("codiceAE")));
    EXPECT_TRUE(db.columns(QStringLiteral("utenti")).valueOr({}).contains(QStringLiteral("miaporta")));
    EXPECT_EQ(db.columns(QStringLiteral("testa")).valueOr({}), QStringList{QStringLiteral("codrep")});

    auto second = inserisco_nuovi_campi(db);
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(second->isEmpty());
}

TEST(Aggiornamento, DeclaredTablesComeFirstSoNoneIsMadeWithOneField)
{
    registraTutto();
    auto db = *Database::open(test::home() + QStringLiteral("/vuoto.db"), OpenMode::Create);
    Database::closeAll();
    auto r = aggiornaArchivioSocieta(QStringLiteral("vuoto.db"), schemaProgramma());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    auto again = *Database::open(test::home() + QStringLiteral("/vuoto.db"));
    EXPECT_TRUE(again.columns(QStringLiteral("utenti")).valueOr({}).contains(QStringLiteral("dscutente")));
    EXPECT_TRUE(again.columns(QStringLiteral("utenti")).valueOr({}).contains(QStringLiteral("nsp2")));
    auto twice = aggiornaArchivioSocieta(QStringLiteral("vuoto.db"), schemaProgramma());
    ASSERT_TRUE(twice.ok());
    EXPECT_TRUE(twice->isEmpty());
}

TEST_F(Login, FailedUpgradeStopsTheLoginAndNamesTheTable)
{
    // Something named like a missing table, which the upgrade cannot create.
    auto azienda = *Database::open(percorsi::risolvi(QStringLiteral("azienda1.db")));
    ASSERT_TRUE(azienda.script(QStringLiteral("DROP TABLE IF EXISTS reparti; CREATE VIEW reparti AS SELECT 1 AS codice")));
    Database::closeAll();
    master = *apriMaster();
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    scegli(w->DBCombo2, QStringLiteral("ALFA SRL"));
    w->passw->setText(QStringLiteral("segreta123"));
    test::attendi(QStringLiteral("reparti"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_FALSE(registro().aperta(QStringLiteral("main")));
    EXPECT_EQ(righeInizio(), 0);
}

TEST_F(Login, AWeakerHashIsReplacedAtTheNextGoodLoginOnly)
{
    const QString debole = hashPassword(QStringLiteral("segreta123"), 500);
    ASSERT_TRUE(master.update(QStringLiteral("operatori"), {{QStringLiteral("password"), debole}},
                              {{QStringLiteral("codope"), 1}}));
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    scegli(w->DBCombo2, QStringLiteral("ALFA SRL"));
    w->passw->setText(QStringLiteral("sbagliata"));
    test::attendi(MsgPassword);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(hashSalvato(), debole);

    aspetta();
    w->passw->setText(QStringLiteral("segreta123"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(registro().aperta(QStringLiteral("main")));
    const QString nuovo = hashSalvato();
    EXPECT_EQ(iterazioniDi(nuovo), 1000);
    EXPECT_TRUE(nuovo.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_TRUE(verificaPassword(QStringLiteral("segreta123"), nuovo));
    EXPECT_FALSE(verificaPassword(QStringLiteral("segreta12"), nuovo));
}

TEST_F(Login, AHashOfTodaysCostIsLeftAsItIs)
{
    const QString prima = hashSalvato();
    ASSERT_EQ(iterazioniDi(prima), 1000);
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    scegli(w->DBCombo2, QStringLiteral("ALFA SRL"));
    w->passw->setText(QStringLiteral("segreta123"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(registro().aperta(QStringLiteral("main")));
    EXPECT_EQ(hashSalvato(), prima);
}

TEST_F(Login, ACompanyCodeAboveFiveDigitsIsRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(master.insert(QStringLiteral("società"), {{QStringLiteral("codute"), 123456},
                                                          {QStringLiteral("desute"), QStringLiteral("GRANDE SPA")},
                                                          {QStringLiteral("database"), QStringLiteral("azienda1.db")}}));
    com02 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    scegli(w->DBCombo2, QStringLiteral("GRANDE SPA"));
    w->passw->setText(QStringLiteral("segreta123"));
    test::attendi(QStringLiteral("(123456) supera il massimo di 99999"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_FALSE(registro().aperta(QStringLiteral("main")));
    EXPECT_EQ(righeInizio(), 0);
}

TEST(PasswordHash, KeepsItsCostAndTellsAWeakerOne)
{
    const QString h = hashPassword(QStringLiteral("segreta"), 800);
    EXPECT_EQ(iterazioniDi(h), 800);
    struct Caso {
        QString hash;
        int obiettivo;
        bool ricalcolare;
    };
    const Caso casi[] = {
        {h, 800, false},
        {h, 801, true},
        {h, 500, false},
        {QStringLiteral("pbkdf2-sha256$abc$AAAA$BBBB"), 1, true},
        {QString(), 1, true},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(daRicalcolare(c.hash, c.obiettivo), c.ricalcolare) << c.hash.toStdString() << " " << c.obiettivo;
    // The stored format and its check are unchanged.
    EXPECT_EQ(h.split(QLatin1Char('$')).size(), 4);
    EXPECT_TRUE(verificaPassword(QStringLiteral("segreta"), h));
    EXPECT_FALSE(verificaPassword(QStringLiteral("Segreta"), h));
}

TEST(Aggiornamento, EveryTableOfTheFixedListIsDeclaredSoNoneIsMadeFromTheList)
{
    registraTutto();
    for (const CampoAggiunto &c : listaNuoviCampi())
        EXPECT_NE(schemaProgramma().table(c.tabella), nullptr) << c.tabella.toStdString();

    // An empty company database brought up at login gets each such table
    // whole, with the columns its readers use.
    auto db = *Database::open(test::home() + QStringLiteral("/vuota.db"), OpenMode::Create);
    Database::closeAll();
    auto r = aggiornaArchivioSocieta(QStringLiteral("vuota.db"), schemaProgramma());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    auto aggiornata = *Database::open(test::home() + QStringLiteral("/vuota.db"));
    for (const char *tabella : {"sedi", "agenti", "bolte", "clienti", "testa"}) {
        const TableDecl *t = schemaProgramma().table(QString::fromLatin1(tabella));
        ASSERT_NE(t, nullptr) << tabella;
        const QStringList colonne = aggiornata.columns(t->name).valueOr({});
        for (const Column &col : t->columns)
            EXPECT_TRUE(colonne.contains(col.name)) << tabella << "." << col.name.toStdString();
    }
}

// The company card takes the years last chosen for the company: the
// current operator's own when it has logged into it, else those of the
// operator who chose the earliest working year.
TEST_F(Login, TheYearsOfACompanyAreTheOperatorsOwnElseTheEarliestChosen)
{
    const auto accesso = [this](int codope, int codute, int annox, int annoy) {
        ASSERT_TRUE(master.insert(QStringLiteral("inizio"),
                                  {{QStringLiteral("codope"), codope}, {QStringLiteral("codute"), codute},
                                   {QStringLiteral("annox"), annox}, {QStringLiteral("annoy"), annoy}}));
    };
    accesso(3, 7, 2025, 2024);
    accesso(1, 7, 2023, 2022);
    accesso(2, 7, 2021, 2020);
    accesso(2, 8, 2019, 2019);
    struct Caso {
        int codute, codope;
        std::optional<std::pair<int, int>> anni;
    };
    for (const Caso &c : {Caso{7, 1, std::pair{2023, 2022}}, Caso{7, 3, std::pair{2025, 2024}},
                          Caso{7, 9, std::pair{2021, 2020}}, Caso{8, 1, std::pair{2019, 2019}}, Caso{6, 1, {}}}) {
        auto r = anniDiInizio(master, c.codute, c.codope);
        ASSERT_TRUE(r) << r.error().toStdString();
        ASSERT_EQ(r->has_value(), c.anni.has_value()) << c.codute << " " << c.codope;
        if (c.anni) {
            EXPECT_EQ((*r)->integer(QStringLiteral("annox")), c.anni->first) << c.codute << " " << c.codope;
            EXPECT_EQ((*r)->integer(QStringLiteral("annoy")), c.anni->second) << c.codute << " " << c.codope;
        }
    }
}

// The year lists run in order from the first year asked for.
TEST_F(Login, TheYearListRunsInOrderFromTheFirstYearAskedFor)
{
    for (int anno : {1995, 1990, 1993})
        ASSERT_TRUE(master.insert(QStringLiteral("anni"), {{QStringLiteral("anno"), anno}}));
    auto tutti = anniElencati(master);
    ASSERT_TRUE(tutti);
    ASSERT_GE(tutti->size(), 3);
    EXPECT_EQ(tutti->mid(0, 3), (QList<int>{1990, 1993, 1995}));
    EXPECT_TRUE(std::is_sorted(tutti->begin(), tutti->end()));
    auto dal = anniElencati(master, 1993);
    ASSERT_TRUE(dal);
    EXPECT_EQ(dal->mid(0, 2), (QList<int>{1993, 1995}));
    EXPECT_EQ(dal->size(), tutti->size() - 1);
}
