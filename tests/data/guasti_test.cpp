// A fault of the database engine reaches the user as an Italian sentence
// (what could not be done, why, which file) and the technical log as the
// engine's text with the statement, never with a bound value.

#include "cartella_prova.h"
#include "data/database.h"
#include "data/guasti.h"
#include "registro_prova.h"
#include "testbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace prova_guasti {

// A value the user typed: it may be in the database, never in a message
// or in the log.
const QString Segreto = QStringLiteral("SEGRETO123");

QString registro() { return test::RegistroDellaProva::percorso(); }

QString leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Database crea(const QString &nome)
{
    auto db = Database::open(test::home() + QLatin1Char('/') + nome, OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    EXPECT_TRUE(db->script(QStringLiteral("CREATE TABLE clienti (codcli INTEGER, descli TEXT COLLATE NOCASE);"
                                          "CREATE UNIQUE INDEX clienti_primary ON clienti (codcli);"))
                    .ok());
    EXPECT_TRUE(db->insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}, {QStringLiteral("descli"), Segreto}}));
    return *db;
}

// A database whose table pages are overwritten: its schema still reads,
// its rows do not.
QString creaDanneggiato()
{
    const QString percorso = crea(QStringLiteral("rotto.db")).path();
    Database::closeAll();
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(4096);
    f.write(QByteArray(4096, '\xff'));
    return percorso;
}

class Guasti;

struct Caso {
    const char *nome;
    std::function<Failure(Guasti &)> provoca;
    QString messaggio;
    Causa causa;
    QString motore;         // part of the engine's text, in the log
    QString istruzione;     // part of the statement, in the log
};

class Guasti : public testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        db = crea(QStringLiteral("t.db"));
        db.setBusyTimeout(20);
    }
    void TearDown() override
    {
        if (altro)
            (void)altro->script(QStringLiteral("ROLLBACK"));
    }

public:
    // Another program holds the lock of t.db (`come`: IMMEDIATE or EXCLUSIVE).
    void blocca(const char *come)
    {
        auto b = Database::openSeparate(db.path());
        ASSERT_TRUE(b.ok());
        altro = *b;
        ASSERT_TRUE(altro->script(QStringLiteral("BEGIN ") + QLatin1String(come)).ok());
        ASSERT_TRUE(altro->insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 9}}).ok());
    }
    // Opens t.db again as from a network folder, with the rollback
    // journal, and so does every connection the case opens after.
    void suRete()
    {
        const QString percorso = db.path();
        db = Database();
        Database::closeAll();
        rete.emplace(true);
        auto aperto = Database::open(percorso);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        db.setBusyTimeout(20);
    }
    Database solaLettura() const { return *Database::openSeparate(db.path(), OpenMode::ReadOnly); }

    std::optional<test::CartellaDellaProva> rete;
    test::RegistroDellaProva log;
    Database db;
    std::optional<Database> altro;
};

template <class T>
Failure fallito(const Result<T> &r)
{
    EXPECT_FALSE(r.ok());
    return r ? fail({}) : r.failure();
}

const Values rigaSegreta = {{QStringLiteral("codcli"), 2}, {QStringLiteral("descli"), Segreto}};

const Caso casi[] = {
    {"sola_lettura",
     [](Guasti &t) { return fallito(t.solaLettura().insert(QStringLiteral("clienti"), rigaSegreta)); },
     QStringLiteral("Impossibile salvare: l'archivio t.db è in sola lettura"), Causa::IO, QStringLiteral("readonly"),
     QStringLiteral("INSERT INTO \"clienti\" (\"codcli\",\"descli\") VALUES (?,?)")},
    {"sola_lettura_struttura",
     [](Guasti &t) { return fallito(t.solaLettura().exec(QStringLiteral("CREATE TABLE nuova (a INTEGER)"))); },
     QStringLiteral("Impossibile aggiornare la struttura della tabella nuova: l'archivio t.db è in sola lettura"), Causa::IO,
     QStringLiteral("readonly"), QStringLiteral("CREATE TABLE nuova")},
    {"chiave_doppia",
     [](Guasti &t) {
         const Values doppia = {{QStringLiteral("codcli"), 1}, {QStringLiteral("descli"), Segreto}};
         return fallito(t.db.insert(QStringLiteral("clienti"), doppia));
     },
     QStringLiteral("Impossibile salvare: nella tabella clienti dell'archivio t.db esiste già una riga con la stessa "
                    "chiave"),
     Causa::Altro,
     QStringLiteral("UNIQUE constraint failed: clienti.codcli"), QStringLiteral("INSERT INTO \"clienti\"")},
    {"chiave_doppia_in_tabella_accentata",
     [](Guasti &t) {
         EXPECT_TRUE(t.db.exec(QStringLiteral("CREATE TABLE \"società\" (codute INTEGER PRIMARY KEY)")).ok());
         EXPECT_TRUE(t.db.insert(QStringLiteral("società"), {{QStringLiteral("codute"), 1}}).ok());
         return fallito(t.db.insert(QStringLiteral("società"), {{QStringLiteral("codute"), 1}}));
     },
     QStringLiteral("Impossibile salvare: nella tabella società dell'archivio t.db esiste già una riga con la stessa "
                    "chiave"),
     Causa::Altro, QStringLiteral("UNIQUE constraint failed: società.codute"), QStringLiteral("INSERT INTO \"società\"")},
    {"chiave_doppia_indice",
     [](Guasti &t) {
         EXPECT_TRUE(t.db.insert(QStringLiteral("clienti"), rigaSegreta).ok());
         return fallito(t.db.exec(QStringLiteral("CREATE UNIQUE INDEX clienti_descli ON clienti (descli)")));
     },
     QStringLiteral("Impossibile aggiornare la struttura della tabella clienti: nell'archivio t.db ci sono più righe "
                    "con la stessa chiave"),
     Causa::Altro, QStringLiteral("UNIQUE constraint failed: clienti.descli"), QStringLiteral("CREATE UNIQUE INDEX")},
    {"in_uso_eliminare",
     [](Guasti &t) {
         t.blocca("IMMEDIATE");
         return fallito(t.db.exec(QStringLiteral("DELETE FROM clienti WHERE descli = ?"), {Segreto}));
     },
     QStringLiteral("Impossibile eliminare: l'archivio t.db è in uso da un altro utente, riprovare fra poco"),
     Causa::Bloccata, QStringLiteral("database is locked"), QStringLiteral("DELETE FROM clienti WHERE descli = ?")},
    {"in_uso_transazione",
     [](Guasti &t) {
         t.blocca("IMMEDIATE");
         Transaction tx(t.db);
         EXPECT_FALSE(tx.ok());
         return tx.failure();
     },
     QStringLiteral("Impossibile salvare: l'archivio t.db è in uso da un altro utente, riprovare fra poco"),
     Causa::Bloccata, QStringLiteral("database is locked"), QStringLiteral("BEGIN IMMEDIATE")},
    {"in_uso_leggere",
     [](Guasti &t) {
         // Only the rollback journal keeps readers out of a file being
         // written: the file is opened as from a network folder.
         t.suRete();
         t.blocca("EXCLUSIVE");
         return fallito(t.db.query(QStringLiteral("SELECT codcli FROM clienti WHERE descli = ?"), {Segreto}));
     },
     QStringLiteral("Impossibile leggere: l'archivio t.db è in uso da un altro utente, riprovare fra poco"),
     Causa::Bloccata, QStringLiteral("database is locked"), QStringLiteral("SELECT codcli FROM clienti")},
    {"disco_pieno",
     [](Guasti &t) {
         // The file may not grow: as a full disk, for this connection.
         EXPECT_TRUE(t.db.exec(QStringLiteral("PRAGMA max_page_count = 3")).ok());
         return fallito(t.db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 2},
                                                               {QStringLiteral("descli"), Segreto.repeated(2000)}}));
     },
     QStringLiteral("Impossibile salvare: il disco che contiene l'archivio t.db è pieno"), Causa::IO,
     QStringLiteral("full"), QStringLiteral("INSERT INTO \"clienti\"")},
    {"campo_mancante",
     [](Guasti &t) { return fallito(t.db.insert(QStringLiteral("clienti"), {{QStringLiteral("nonce"), Segreto}})); },
     QStringLiteral("Impossibile salvare: la struttura dell'archivio t.db non è quella prevista"), Causa::Altro,
     QStringLiteral("no column named nonce"), QStringLiteral("INSERT INTO \"clienti\" (\"nonce\")")},
    {"danneggiato",
     [](Guasti &) {
         auto rotto = Database::open(creaDanneggiato());
         EXPECT_TRUE(rotto.ok()) << rotto.error().toStdString();
         return rotto ? fallito(rotto->query(QStringLiteral("SELECT * FROM clienti WHERE descli = ?"), {Segreto}))
                      : rotto.failure();
     },
     QStringLiteral("Impossibile leggere: l'archivio rotto.db è danneggiato"), Causa::IO, QStringLiteral("malformed"),
     QStringLiteral("SELECT * FROM clienti")},
    {"imprevisto",
     [](Guasti &t) {
         // A LIKE escape of two characters: a fault the layer has no words for.
         return fallito(t.db.query(QStringLiteral("SELECT codcli FROM clienti WHERE descli LIKE ? ESCAPE 'ab'"), {Segreto}));
     },
     QStringLiteral("Impossibile leggere: si è verificato un errore imprevisto sull'archivio t.db (i dettagli sono nel "
                    "file vesk.log)"),
     Causa::Altro, QStringLiteral("ESCAPE"), QStringLiteral("LIKE ? ESCAPE 'ab'")},
    {"non_si_apre",
     [](Guasti &) { return fallito(Database::open(test::home() + QStringLiteral("/manca/x.db"), OpenMode::Create)); },
     QStringLiteral("Impossibile aprire: l'archivio x.db non può essere aperto"), Causa::IO,
     QStringLiteral("unable to open"), QString()},
};

// Words of the engine or of SQL that a user never reads.
const QStringList parolePerTecnici = {
    QStringLiteral("SELECT"),   QStringLiteral("INSERT"),     QStringLiteral("DELETE FROM"), QStringLiteral("BEGIN"),
    QStringLiteral("CREATE"),   QStringLiteral("attempt"),    QStringLiteral("readonly"),    QStringLiteral("constraint"),
    QStringLiteral("locked"),   QStringLiteral("malformed"),  QStringLiteral("disk"),        QStringLiteral("unable"),
    QStringLiteral("column"),   QStringLiteral("?"),          Segreto,
};

} // namespace prova_guasti

using namespace prova_guasti;

TEST_P(Guasti, TheUserReadsWhatFailedInItalianAndTheLogKeepsTheEngineText)
{
    const Caso &c = GetParam();
    const QString prima = leggi(registro());
    const Failure f = c.provoca(*this);
    EXPECT_EQ(f.text, c.messaggio);
    EXPECT_EQ(f.causa, c.causa);
    for (const QString &parola : parolePerTecnici)
        EXPECT_FALSE(f.text.contains(parola)) << parola.toStdString();

    // The lines of the fault, without the notes of the journals chosen
    // for the files opened on the way.
    QStringList righe = leggi(registro()).mid(prima.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    righe.removeIf([](const QString &r) { return r.contains(QStringLiteral(" | archivi | Archivio ")); });
    const QString aggiunto = righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
    EXPECT_EQ(aggiunto.count(QLatin1Char('\n')), 1) << aggiunto.toStdString();
    EXPECT_TRUE(aggiunto.contains(c.motore)) << aggiunto.toStdString();
    EXPECT_TRUE(aggiunto.contains(c.istruzione)) << aggiunto.toStdString();
    EXPECT_TRUE(aggiunto.contains(QStringLiteral(".db | codice "))) << aggiunto.toStdString();
    EXPECT_FALSE(aggiunto.contains(Segreto)) << aggiunto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cause, Guasti, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

TEST(Operazione, ComesFromTheStatementsFirstWord)
{
    const QString struttura = QStringLiteral("aggiornare la struttura dell'archivio");
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("  insert into clienti values (?)"), QStringLiteral("salvare")},
        {QStringLiteral("INSERT OR REPLACE INTO clienti VALUES (?)"), QStringLiteral("salvare")},
        {QStringLiteral("REPLACE INTO clienti VALUES (?)"), QStringLiteral("salvare")},
        {QStringLiteral("UPDATE clienti SET descli = ?"), QStringLiteral("salvare")},
        {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("salvare")},
        {QStringLiteral("COMMIT"), QStringLiteral("salvare")},
        {QStringLiteral("-- una nota\nDELETE FROM clienti"), QStringLiteral("eliminare")},
        {QStringLiteral("/* DELETE */ SELECT \"delete\" FROM clienti"), QStringLiteral("leggere")},
        {QStringLiteral("WITH t AS (SELECT 1) DELETE FROM clienti"), QStringLiteral("eliminare")},
        {QStringLiteral("WITH t AS (SELECT 1) SELECT * FROM t"), QStringLiteral("leggere")},
        {QStringLiteral("PRAGMA table_info(clienti)"), QStringLiteral("leggere")},
        {QStringLiteral("CREATE TABLE t (a)"), struttura},
        {QStringLiteral("ALTER TABLE t ADD b"), struttura},
        {QStringLiteral("DROP INDEX t_a"), struttura},
        {QString(), QStringLiteral("completare l'operazione")},
    };
    for (const auto &[istruzione, operazione] : casi)
        EXPECT_EQ(operazioneDi(istruzione), operazione) << istruzione.toStdString();
}

TEST(RegistroTecnico, IsMovedAsideWhenFullAndReadableByItsOwnerOnly)
{
    test::RegistroDellaProva log;
    Database db = crea(QStringLiteral("t.db"));
    impostaRegistroTecnico(registro(), 600);
    for (int i = 0; i < 8; ++i)
        ASSERT_FALSE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}}).ok());
    const QString precedente = registro() + QStringLiteral(".1");
    ASSERT_TRUE(QFile::exists(precedente));
    for (const QString &file : {registro(), precedente}) {
        EXPECT_LE(QFileInfo(file).size(), 600) << file.toStdString();
        EXPECT_TRUE(leggi(file).endsWith(QLatin1Char('\n'))) << file.toStdString();
        EXPECT_TRUE(leggi(file).contains(QStringLiteral("UNIQUE constraint failed"))) << file.toStdString();
    }
    EXPECT_EQ(QFile::permissions(registro()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                                  | QFileDevice::WriteUser);
    EXPECT_FALSE(QFile::exists(registro() + QStringLiteral(".2")));
}

TEST(RegistroTecnico, ThatCannotBeWrittenNeverChangesTheOutcome)
{
    // Opened before any log is set: only the faults below could write one.
    Database db = crea(QStringLiteral("t.db"));
    test::RegistroDellaProva log;
    const QString altrove = test::home() + QStringLiteral("/manca/vesk.log");
    for (const QString &sink : {QString(), altrove, test::home()}) {
        impostaRegistroTecnico(sink);
        auto r = db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QStringLiteral("Impossibile salvare: nella tabella clienti dell'archivio t.db esiste già una "
                                            "riga con la stessa chiave"));
        EXPECT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 2}}).ok());
        ASSERT_TRUE(db.remove(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 2}}).ok());
    }
    EXPECT_FALSE(QFile::exists(registro()));
    EXPECT_FALSE(QFileInfo::exists(test::home() + QStringLiteral("/manca")));
    EXPECT_TRUE(QFileInfo(test::home()).isDir());
    EXPECT_FALSE(QFileInfo::exists(test::home() + QStringLiteral(".1")));
}
