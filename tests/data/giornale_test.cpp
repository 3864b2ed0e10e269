// The journal of a database follows the file system of its folder: the
// write-ahead log on a local disk, the rollback journal on a network
// folder, the stored one for a read-only opening.  Two programs on one
// computer see each other's commits through the log; copying, moving and
// removing a database take the files beside it along.

#include "cartella_prova.h"
#include "data/database.h"
#include "registro_prova.h"
#include "testbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <optional>

using namespace vesk;
using namespace vesk::data;

namespace {

QString inCasa(const QString &nome) { return test::home() + QLatin1Char('/') + nome; }

QString testo(const Database &db, const QString &sql)
{
    auto r = db.first(sql);
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return r && *r ? (**r).value(0).toString() : QString();
}

// A new database with `righe` rows in `coda_prova`, left open (the
// program's shared connection), so its commits stay in the log.
Database conRighe(const QString &percorso, int righe, const QString &chi = QStringLiteral("A"))
{
    auto db = Database::open(percorso, OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    EXPECT_TRUE(db->script(QStringLiteral("CREATE TABLE IF NOT EXISTS coda_prova (id INTEGER PRIMARY KEY, chi TEXT)")));
    for (int i = 0; i < righe; ++i)
        EXPECT_TRUE(db->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES (?)"), {chi}));
    return *db;
}

qint64 righeIn(const QString &percorso)
{
    auto db = Database::openSeparate(percorso, OpenMode::ReadOnly);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    if (!db)
        return -1;
    auto n = db->count(QStringLiteral("coda_prova"));
    return n ? *n : -1;
}

qint64 dimensione(const QString &percorso) { return QFileInfo(percorso).size(); }

} // namespace

TEST(Giornale, NetworkFileSystemsAreKnownByTheirType)
{
    struct Caso {
        quint32 tipo;
        const char *nome;
        bool rete;
    };
    const Caso casi[] = {
        {0x6969, "nfs", true},          {0x517B, "smb", true},       {0xFF534D42, "cifs", true},
        {0xFE534D42, "smb2", true},     {0x5346414F, "afs", true},   {0x73757245, "coda", true},
        {0x564C, "ncp", true},          {0x01021997, "9p", true},    {0x65735546, "fuse (sshfs)", true},
        {0xEF53, "ext4", false},        {0x01021994, "tmpfs", false}, {0x9123683E, "btrfs", false},
        {0x58465342, "xfs", false},     {0x794C7630, "overlay", false}, {0x4D44, "vfat", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(fileSystemDiRete(c.tipo), c.rete) << c.nome;
}

TEST(Giornale, TheFolderChoosesTheJournalAndTheLogSaysItOnce)
{
    test::RegistroDellaProva registro;
    struct Caso {
        bool rete;
        const char *giornale;
        const char *annotato;
    };
    const Caso casi[] = {
        {false, "wal", ": registro WAL (cartella locale)"},
        {true, "delete", ": giornale di rollback (cartella di rete)"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.giornale);
        test::CartellaDellaProva cartella(c.rete);
        const QString percorso = inCasa(QStringLiteral("%1.db").arg(QLatin1String(c.giornale)));
        for (int volta = 0; volta < 2; ++volta) {
            auto db = Database::openSeparate(percorso, OpenMode::Create);
            ASSERT_TRUE(db.ok()) << db.error().toStdString();
            EXPECT_EQ(testo(*db, QStringLiteral("PRAGMA journal_mode")), QLatin1String(c.giornale));
            // FULL: a commit in the log is on the disk when it returns.
            EXPECT_EQ(testo(*db, QStringLiteral("PRAGMA synchronous")), QStringLiteral("2"));
        }
        const QString riga = QStringLiteral("Archivio ") + QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath())
                             + QLatin1String(c.annotato);
        EXPECT_EQ(registro.testo().count(riga), 1) << registro.testo().toStdString();
    }
}

TEST(Giornale, AFileTakenToANetworkFolderGoesBackToTheRollbackJournal)
{
    const QString percorso = inCasa(QStringLiteral("portato.db"));
    {
        test::CartellaDellaProva locale(false);
        conRighe(percorso, 2);
        Database::closeAll();
    }
    test::CartellaDellaProva rete(true);
    // Read-only: the file keeps the journal it has, and opens.
    {
        auto letto = Database::openSeparate(percorso, OpenMode::ReadOnly);
        ASSERT_TRUE(letto.ok()) << letto.error().toStdString();
        EXPECT_EQ(testo(*letto, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        EXPECT_EQ(*letto->count(QStringLiteral("coda_prova")), 2);
    }
    auto db = Database::openSeparate(percorso);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    EXPECT_EQ(testo(*db, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    EXPECT_EQ(*db->count(QStringLiteral("coda_prova")), 2);
    EXPECT_FALSE(QFileInfo::exists(percorso + QStringLiteral("-wal")));
}

TEST(Giornale, ANetworkOpeningRefusesAFileALocalProgramUsesWithItsLog)
{
    const QString percorso = inCasa(QStringLiteral("condiviso.db"));
    std::optional<Database> locale;
    {
        test::CartellaDellaProva cartella(false);
        auto aperto = Database::openSeparate(percorso, OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        locale = *aperto;
        ASSERT_TRUE(locale->script(QStringLiteral("CREATE TABLE coda_prova (id INTEGER PRIMARY KEY, chi TEXT)")));
    }
    test::CartellaDellaProva rete(true);
    auto db = Database::openSeparate(percorso);
    ASSERT_FALSE(db.ok());
    EXPECT_EQ(db.causa(), Causa::Bloccata);
    EXPECT_TRUE(db.error().contains(QStringLiteral("registro WAL"))) << db.error().toStdString();
    // The local program still writes through its log.
    EXPECT_TRUE(locale->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('A')")));
    EXPECT_EQ(testo(*locale, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    locale.reset();
    auto dopo = Database::openSeparate(percorso);
    ASSERT_TRUE(dopo.ok()) << dopo.error().toStdString();
    EXPECT_EQ(*dopo->count(QStringLiteral("coda_prova")), 1);
}

TEST(Giornale, TwoProgramsSeeEachOthersCommitsThroughTheLog)
{
    // The variable reaches the second program too.
    test::CartellaDellaProva cartella(false);
    const QString percorso = inCasa(QStringLiteral("due.db"));
    Database db = conRighe(percorso, 0);
    ASSERT_EQ(testo(db, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    auto altro = [&percorso](const QStringList &argomenti) {
        QProcess p;
        p.start(QStringLiteral(VESK_SCRITTORE), QStringList{percorso} + argomenti);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    };

    // The other program commits while this one keeps its connection.
    EXPECT_EQ(altro({QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("B")}), QStringLiteral("0"));
    EXPECT_EQ(*db.count(QStringLiteral("coda_prova"), {{QStringLiteral("chi"), QStringLiteral("B")}}), 3);

    // And the other way: commits still only in the log reach the other program.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('A')")));
    EXPECT_GT(dimensione(percorso + QStringLiteral("-wal")), 0);
    EXPECT_EQ(altro({QStringLiteral("conta"), QStringLiteral("A")}), QStringLiteral("2"));
}

TEST(Giornale, ACopyHoldsTheCommitsStillInTheLog)
{
    test::CartellaDellaProva cartella(false);
    const QString live = inCasa(QStringLiteral("live.db"));
    Database db = conRighe(live, 3);
    ASSERT_GT(dimensione(live + QStringLiteral("-wal")), 0);

    // The file alone does not have them: a plain copy has not even the table.
    ASSERT_TRUE(QFile::copy(live, inCasa(QStringLiteral("piatta.db"))));
    {
        auto piatta = Database::openSeparate(inCasa(QStringLiteral("piatta.db")), OpenMode::ReadOnly);
        ASSERT_TRUE(piatta.ok());
        EXPECT_FALSE(*piatta->hasTable(QStringLiteral("coda_prova")));
    }

    const QString copia = inCasa(QStringLiteral("copia.db"));
    ASSERT_TRUE(copiaDatabase(live, copia).ok());
    EXPECT_EQ(righeIn(copia), 3);
    // The copy is a plain rollback file until a writer opens it.
    {
        auto letta = Database::openSeparate(copia, OpenMode::ReadOnly);
        ASSERT_TRUE(letta.ok());
        EXPECT_EQ(testo(*letta, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    }
    // The source is still the program's, and a file in the way is never replaced.
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('A')")));
    const auto rifiutata = copiaDatabase(live, copia);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(righeIn(copia), 3);
}

TEST(Giornale, AMoveTakesTheCommitsOfTheLogAndLeavesNothingBehind)
{
    test::CartellaDellaProva cartella(false);
    const QString da = inCasa(QStringLiteral("da.db"));
    const QString a = inCasa(QStringLiteral("a.db"));
    Database db = conRighe(da, 3);

    // A log left beside the new name by an older file of that name.
    const QString vecchio = inCasa(QStringLiteral("vecchio.db"));
    Database altro = conRighe(vecchio, 5, QStringLiteral("V"));
    ASSERT_TRUE(altro.script(QStringLiteral("CREATE TABLE del_vecchio (x)")));
    ASSERT_TRUE(QFile::copy(vecchio + QStringLiteral("-wal"), a + QStringLiteral("-wal")));

    // Another connection has the file open: it is not moved from under it.
    {
        auto aperta = Database::openSeparate(da);
        ASSERT_TRUE(aperta.ok());
        const auto rifiutato = spostaDatabase(da, a);
        ASSERT_FALSE(rifiutato.ok());
        EXPECT_EQ(rifiutato.causa(), Causa::Bloccata);
        EXPECT_TRUE(QFileInfo::exists(da));
        EXPECT_FALSE(QFileInfo::exists(a));
    }

    db = Database();
    ASSERT_TRUE(spostaDatabase(da, a).ok());
    for (const QString &f : QStringList{da} + fileAccanto(da))
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_EQ(righeIn(a), 3);
    auto spostato = Database::openSeparate(a);
    ASSERT_TRUE(spostato.ok());
    EXPECT_FALSE(*spostato->hasTable(QStringLiteral("del_vecchio")));
    EXPECT_EQ(testo(*spostato, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST(Giornale, RemovingADatabaseRemovesTheFilesBesideIt)
{
    test::CartellaDellaProva cartella(false);
    const QString live = inCasa(QStringLiteral("live.db"));
    conRighe(live, 3);
    const QString tolto = inCasa(QStringLiteral("tolto.db"));
    // A file with a log, an index and a journal beside it, as a program
    // that stopped leaves them.
    ASSERT_TRUE(QFile::copy(live, tolto));
    for (const QString &f : fileAccanto(tolto)) {
        QFile vicino(f);
        ASSERT_TRUE(vicino.open(QIODevice::WriteOnly));
        vicino.write("x");
    }
    ASSERT_TRUE(eliminaDatabase(tolto).ok());
    for (const QString &f : QStringList{tolto} + fileAccanto(tolto))
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();

    // The shared connection goes first, with its log: a new file of the
    // same name is a new database, not the removed one.
    ASSERT_TRUE(eliminaDatabase(live).ok());
    for (const QString &f : QStringList{live} + fileAccanto(live))
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    auto nuovo = Database::open(live, OpenMode::Create);
    ASSERT_TRUE(nuovo.ok()) << nuovo.error().toStdString();
    EXPECT_FALSE(*nuovo->hasTable(QStringLiteral("coda_prova")));
}

TEST(Giornale, UnderTheLogAReaderHoldsNoWriterBackAndKeepsItsSnapshot)
{
    test::CartellaDellaProva cartella(false);
    const QString percorso = inCasa(QStringLiteral("lettori.db"));
    Database lettore = conRighe(percorso, 2);
    auto scrittore = Database::openSeparate(percorso);
    ASSERT_TRUE(scrittore.ok());
    scrittore->setBusyTimeout(20);

    Transaction lettura(lettore, Transaction::Read);
    ASSERT_TRUE(lettura.ok());
    EXPECT_EQ(*lettore.count(QStringLiteral("coda_prova")), 2);
    {
        Transaction tx(*scrittore);
        ASSERT_TRUE(tx.ok()) << tx.error().toStdString();
        ASSERT_TRUE(scrittore->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('B')")));
        ASSERT_TRUE(tx.commit().ok());
    }
    // The reading goes on with what the file held when it began.
    EXPECT_EQ(*lettore.count(QStringLiteral("coda_prova")), 2);
    ASSERT_TRUE(lettura.commit().ok());
    EXPECT_EQ(*lettore.count(QStringLiteral("coda_prova")), 3);
}

TEST(Giornale, ALocalOpeningOfAFileBeingWrittenOnTheRollbackJournalKeepsIt)
{
    const QString percorso = inCasa(QStringLiteral("occupato.db"));
    std::optional<Database> rete;
    {
        test::CartellaDellaProva cartella(true);
        rete = conRighe(percorso, 1);
    }
    Transaction scrittura(*rete);
    ASSERT_TRUE(scrittura.ok());
    ASSERT_TRUE(rete->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('R')")));

    test::CartellaDellaProva cartella(false);
    auto locale = Database::openSeparate(percorso);
    ASSERT_TRUE(locale.ok()) << locale.error().toStdString();
    EXPECT_EQ(testo(*locale, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    scrittura.rollback();
    EXPECT_EQ(*locale->count(QStringLiteral("coda_prova")), 1);
}
