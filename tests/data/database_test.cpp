#include "cartella_prova.h"
#include "data/cursor.h"
#include "data/database.h"
#include "registro_prova.h"
#include "testbase.h"

#include <QFile>
#include <QTime>
#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

Database makeDb(const QString &name = QStringLiteral("t.db"))
{
    auto db = Database::open(test::home() + QLatin1Char('/') + name, OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    auto s = db->script(QStringLiteral(
        "CREATE TABLE clienti (codcli INTEGER, descli TEXT COLLATE NOCASE, note TEXT COLLATE NOCASE);"
        "CREATE UNIQUE INDEX clienti_primary ON clienti (codcli);"
        "CREATE INDEX clienti_descli ON clienti (descli);"));
    EXPECT_TRUE(s.ok()) << s.error().toStdString();
    return *db;
}

} // namespace

TEST(Database, QuotesAndWildcardsAreBoundAsValues)
{
    Database db = makeDb();
    const QStringList names = {QStringLiteral("L'OSTERIA"), QStringLiteral("100% PURO"), QStringLiteral("A_B"),
                               QStringLiteral("x'); DROP TABLE clienti; --"), QStringLiteral("AXB")};
    int code = 1;
    for (const QString &n : names)
        ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), code++}, {QStringLiteral("descli"), n}}));
    EXPECT_TRUE(*db.hasTable(QStringLiteral("clienti")));

    struct Case { QString pattern; QStringList expected; };
    const QList<Case> cases = {
        {QStringLiteral("L'*"), {QStringLiteral("L'OSTERIA")}},
        {QStringLiteral("100%*"), {QStringLiteral("100% PURO")}},
        {QStringLiteral("A_B"), {QStringLiteral("A_B")}},           // '_' is not a wildcard
        {QStringLiteral("A?B"), {QStringLiteral("A_B"), QStringLiteral("AXB")}},
        {QStringLiteral("x'*"), {QStringLiteral("x'); DROP TABLE clienti; --")}},
    };
    for (const Case &c : cases) {
        auto rows = db.query(QStringLiteral("SELECT descli FROM clienti WHERE descli LIKE ? ESCAPE '\\' ORDER BY descli"),
                             {likePattern(c.pattern)});
        ASSERT_TRUE(rows.ok());
        QStringList got;
        for (const Row &r : *rows)
            got << r.text(QStringLiteral("descli"));
        EXPECT_EQ(got, c.expected) << c.pattern.toStdString();
    }
}

// A run through more statements than the connection keeps prepared: the
// oldest are dropped and prepared again when asked for, every answer still
// the right one, and a statement used all along stays usable.
TEST(Database, ManyStatementsKeepTheirAnswersWhenTheCacheTurnsOver)
{
    Database db = makeDb();
    ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 7}, {QStringLiteral("descli"), QStringLiteral("ROSSI")}}));
    const QString ciclo = QStringLiteral("SELECT descli FROM clienti WHERE codcli = ?");
    for (int giro = 0; giro < 2; ++giro) {
        for (int i = 0; i < 1500; ++i) {
            auto r = db.first(QStringLiteral("SELECT ? + %1 AS n").arg(i), {giro});
            ASSERT_TRUE(r.ok() && r->has_value());
            ASSERT_EQ((**r).integer(QStringLiteral("n")), i + giro);
            if (i % 100 == 0) {
                auto c = db.first(ciclo, {7});
                ASSERT_TRUE(c.ok() && c->has_value());
                EXPECT_EQ((**c).text(QStringLiteral("descli")), QStringLiteral("ROSSI"));
            }
        }
    }
}

TEST(Database, TextIsRightTrimmedAndComparedWithoutCase)
{
    Database db = makeDb();
    ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}, {QStringLiteral("descli"), QStringLiteral("  Rossi   ")}}));
    auto r = db.first(QStringLiteral("SELECT descli FROM clienti WHERE descli = ?"), {QStringLiteral("  ROSSI")});
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ((*r)->text(QStringLiteral("descli")), QStringLiteral("  Rossi"));   // leading blanks stay
}

TEST(Database, NullsAndTypesRoundTrip)
{
    Database db = makeDb();
    ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 7}, {QStringLiteral("descli"), QVariant()}}));
    auto r = db.first(QStringLiteral("SELECT codcli, descli FROM clienti"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_TRUE((*r)->isNull(QStringLiteral("descli")));
    EXPECT_EQ((*r)->integer(QStringLiteral("codcli")), 7);
    auto n = db.count(QStringLiteral("clienti"), {{QStringLiteral("descli"), QVariant()}});
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(*n, 1);
}

TEST(Database, RefusedStatementNamesTableAndFieldInTheLog)
{
    test::RegistroDellaProva registro;
    Database db = makeDb();
    ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}}));
    auto dup = db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}});
    ASSERT_FALSE(dup.ok());
    auto missing = db.insert(QStringLiteral("clienti"), {{QStringLiteral("nonce"), 1}});
    ASSERT_FALSE(missing.ok());
    const QString text = registro.testo();
    EXPECT_TRUE(text.contains(QStringLiteral("clienti.codcli"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("clienti has no column named nonce"))) << text.toStdString();
}

TEST(Database, BadPathsAreRefusedAndNothingIsCreated)
{
    const QString missing = test::home() + QStringLiteral("/manca.db");
    auto a = Database::open(missing);
    ASSERT_FALSE(a.ok());
    EXPECT_TRUE(a.error().contains(QStringLiteral("manca.db")));
    EXPECT_FALSE(QFile::exists(missing));

    const QString notDb = test::home() + QStringLiteral("/testo.db");
    {
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, 'x'));
    }
    auto b = Database::open(notDb);
    ASSERT_FALSE(b.ok());
    EXPECT_TRUE(b.error().contains(QStringLiteral("testo.db")));
    EXPECT_TRUE(b.error().contains(QStringLiteral("non è un database")));
    QFile f(notDb);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(2048, 'x'));

    Database db = makeDb(QStringLiteral("ro.db"));
    const QString ro = db.path();
    Database::closeAll();
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    auto c = Database::open(ro);
    ASSERT_FALSE(c.ok());
    EXPECT_TRUE(c.error().contains(QStringLiteral("sola lettura")));
    EXPECT_TRUE(Database::open(ro, OpenMode::ReadOnly).ok());
}

TEST(Database, ConnectionsAreReused)
{
    Database a = makeDb();
    auto b = Database::open(a.path());
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(a.handle(), b->handle());
    auto c = Database::openSeparate(a.path());
    ASSERT_TRUE(c.ok());
    EXPECT_NE(a.handle(), c->handle());
}

TEST(Database, ListsTablesAndColumns)
{
    Database db = makeDb();
    EXPECT_EQ(*db.tables(), QStringList{QStringLiteral("clienti")});
    EXPECT_EQ(*db.columns(QStringLiteral("clienti")),
              (QStringList{QStringLiteral("codcli"), QStringLiteral("descli"), QStringLiteral("note")}));
}

TEST(Transaction, RollsBackUnlessCommittedAndNests)
{
    Database db = makeDb();
    auto count = [&] { return *db.count(QStringLiteral("clienti")); };
    {
        Transaction tx(db);
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}}));
        {
            Transaction inner(db);
            ASSERT_TRUE(inner.ok());
            ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 2}}));
            // Not committed: only the inner insert goes.
        }
        EXPECT_EQ(count(), 1);
        {
            Transaction inner(db);
            ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 3}}));
            ASSERT_TRUE(inner.commit());
        }
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(db.inTransaction());
    {
        Transaction tx(db);
        ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 4}}));
        // The engine refuses the next row: the caller leaves, the whole
        // transaction goes back.
        auto dup = db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}});
        ASSERT_FALSE(dup.ok());
    }
    EXPECT_EQ(count(), 2);
}

// A whole transaction: the steps inside it open no savepoint; one that
// changed rows and ends without its commit undoes everything, one that
// only read leaves it sound, and after it savepoints are back.
TEST(Transaction, WholeTransactionKeepsAllOrNothing)
{
    Database db = makeDb();
    auto count = [&] { return *db.count(QStringLiteral("clienti")); };
    auto cliente = [&](int n) { return db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), n}}).ok(); };
    {
        Transaction tx(db, Transaction::Intera);
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(cliente(1));
        {
            Transaction lettura(db);
            ASSERT_TRUE(lettura.ok());
            EXPECT_EQ(count(), 1);
            // Leaves without a commit, having written nothing.
        }
        {
            Transaction passo(db);
            ASSERT_TRUE(cliente(2));
            ASSERT_TRUE(passo.commit());
        }
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(count(), 2);
    {
        Transaction tx(db, Transaction::Intera);
        ASSERT_TRUE(cliente(3));
        {
            Transaction passo(db);
            ASSERT_TRUE(cliente(4));
            // Fails after a write, and its caller carries on regardless.
        }
        auto fatto = tx.commit();
        ASSERT_FALSE(fatto.ok());
        EXPECT_TRUE(fatto.error().contains(QStringLiteral("non è stato salvato nulla"))) << fatto.error().toStdString();
    }
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(db.inTransaction());
    {
        // Nested in an ordinary transaction it is a savepoint of its own,
        // and the ordinary nesting comes back once it ends.
        Transaction tx(db);
        {
            Transaction intera(db, Transaction::Intera);
            ASSERT_TRUE(cliente(5));
            ASSERT_TRUE(intera.commit());
        }
        {
            Transaction passo(db);
            ASSERT_TRUE(cliente(6));
        }
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(transazioniAperte(), 0);
}

TEST(Transaction, SecondWriterWaitsForTheFirst)
{
    Database a = makeDb();
    auto b = Database::openSeparate(a.path());
    ASSERT_TRUE(b.ok());
    Transaction ta(a);
    ASSERT_TRUE(ta.ok());
    ASSERT_TRUE(a.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}}));
    ASSERT_TRUE(ta.commit());
    Transaction tb(*b);
    ASSERT_TRUE(tb.ok());
    EXPECT_EQ(*b->count(QStringLiteral("clienti")), 1);
}

TEST(Cursor, SeeksOnANamedIndexAndMovesForward)
{
    Database db = makeDb();
    const QList<std::pair<int, QString>> rows = {{3, QStringLiteral("Verdi")}, {1, QStringLiteral("Bianchi")},
                                                 {2, QStringLiteral("Rossi")}, {5, QStringLiteral("Neri")}};
    for (const auto &[c, d] : rows)
        ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), c}, {QStringLiteral("descli"), d}}));

    auto cur = Cursor::open(db, QStringLiteral("clienti"), QStringLiteral("primary"));
    ASSERT_TRUE(cur.ok()) << cur.error().toStdString();
    ASSERT_TRUE(*cur->seek({2}));
    EXPECT_EQ(cur->text(QStringLiteral("descli")), QStringLiteral("Rossi"));
    ASSERT_TRUE(*cur->moveNext());
    EXPECT_EQ(cur->integer(QStringLiteral("codcli")), 3);
    ASSERT_TRUE(*cur->moveNext());
    EXPECT_EQ(cur->integer(QStringLiteral("codcli")), 5);
    EXPECT_FALSE(*cur->moveNext());
    EXPECT_TRUE(cur->atEnd());

    EXPECT_FALSE(*cur->seek({4}));
    EXPECT_TRUE(cur->atEnd());
    ASSERT_TRUE(*cur->seek({4}, Cursor::Seek::GreaterOrEqual));
    EXPECT_EQ(cur->integer(QStringLiteral("codcli")), 5);

    auto byName = Cursor::open(db, QStringLiteral("clienti"), QStringLiteral("descli"));
    ASSERT_TRUE(byName.ok());
    ASSERT_TRUE(*byName->seek({QStringLiteral("rossi   ")}));       // padded, other case
    ASSERT_TRUE(byName->edit({{QStringLiteral("note"), QStringLiteral("cambiato")}}));
    ASSERT_TRUE(*byName->moveFirst());
    EXPECT_EQ(byName->text(QStringLiteral("descli")), QStringLiteral("Bianchi"));
    ASSERT_TRUE(byName->remove());
    EXPECT_EQ(*db.count(QStringLiteral("clienti")), 3);
    auto r = db.first(QStringLiteral("SELECT note FROM clienti WHERE codcli = 2"));
    EXPECT_EQ((*r)->text(QStringLiteral("note")), QStringLiteral("cambiato"));

    auto bad = Cursor::open(db, QStringLiteral("clienti"), QStringLiteral("nessuno"));
    EXPECT_FALSE(bad.ok());
}

TEST(Database, AmountsBindAndReadBackExactly)
{
    Database db = makeDb();
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE importi (n INTEGER, importo REAL, testo TEXT, intero INTEGER)")));
    const QStringList amounts = {QStringLiteral("0.0001"), QStringLiteral("-12.3456"), QStringLiteral("150.555"),
                                 QStringLiteral("480929188754.4948"), QStringLiteral("-99999999999.9999"),
                                 QStringLiteral("0")};
    int n = 0;
    for (const QString &a : amounts) {
        const Decimal d = *Decimal::parse(a);
        ASSERT_TRUE(db.insert(QStringLiteral("importi"), {{QStringLiteral("n"), ++n}, {QStringLiteral("importo"), d},
                                                           {QStringLiteral("testo"), d.toString()}}));
    }
    auto rows = db.query(QStringLiteral("SELECT importo, testo, typeof(importo) AS tipo FROM importi ORDER BY n"));
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), amounts.size());
    for (int i = 0; i < amounts.size(); ++i) {
        const Row &r = rows->at(i);
        EXPECT_EQ(r.text(QStringLiteral("tipo")), QStringLiteral("real")) << amounts[i].toStdString();
        EXPECT_EQ(r.decimal(QStringLiteral("importo")), *Decimal::parse(amounts[i])) << amounts[i].toStdString();
        EXPECT_EQ(r.decimal(QStringLiteral("testo")), *Decimal::parse(amounts[i])) << amounts[i].toStdString();
    }
    // Integers and NULL read as amounts too; a text that is no amount does not pass as one.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE importi SET intero = 12, testo = 'dodici', importo = NULL WHERE n = 1")));
    auto r = db.first(QStringLiteral("SELECT intero, testo, importo FROM importi WHERE n = 1"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((*r)->decimal(QStringLiteral("intero")), Decimal::fromInt(12));
    EXPECT_EQ((*r)->decimal(QStringLiteral("importo")), Decimal());
    EXPECT_FALSE((*r)->decimal(QStringLiteral("testo")).isValid());
}

TEST(Database, ValuesThatCannotBeBoundAreRefusedNotWrittenEmpty)
{
    Database db = makeDb();
    struct Case { const char *what; QVariant value; };
    const Case cases[] = {
        {"list of texts", QVariant(QStringList{QStringLiteral("a")})},
        {"time", QVariant(QTime(10, 30))},
        {"amount fuori intervallo", QVariant(Decimal::fromInt(1000000000) * Decimal::fromInt(1000000000))},
        {"not a number", QVariant(std::nan(""))},
    };
    for (const Case &c : cases) {
        auto r = db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}, {QStringLiteral("descli"), c.value}});
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.error().contains(QStringLiteral("parametro 2"))) << r.error().toStdString();
        EXPECT_EQ(*db.count(QStringLiteral("clienti")), 0) << c.what;

        auto stmt = db.prepare(QStringLiteral("SELECT ?"));
        ASSERT_TRUE(stmt.ok());
        stmt->bind(1, c.value);
        EXPECT_FALSE(stmt->step().ok()) << c.what;
        stmt->reset();
        stmt->bind(1, 7);
        EXPECT_TRUE(*stmt->step()) << c.what;
    }
}

TEST(Database, OnlyPlainNamesReachTheSqlText)
{
    struct Case { QString name; bool plain; };
    const QList<Case> cases = {
        {QStringLiteral("clienti"), true},   {QStringLiteral("località"), true}, {QStringLiteral("società"), true},
        {QStringLiteral("attività"), true},  {QStringLiteral("_riga2"), true},   {QStringLiteral("CittÀ_9"), true},
        {QString(), false},                  {QStringLiteral("2anni"), true},   {QStringLiteral("due parole"), false},
        {QStringLiteral("a\"b"), false},     {QStringLiteral("a-b"), false},     {QStringLiteral("t.c"), false},
        {QStringLiteral("x\"; DROP TABLE clienti; --"), false},
    };
    Database db = makeDb();
    for (const Case &c : cases) {
        auto q = quotaNome(c.name);
        EXPECT_EQ(q.ok(), c.plain) << c.name.toStdString();
        if (q) {
            EXPECT_EQ(*q, QLatin1Char('"') + c.name + QLatin1Char('"'));
            continue;
        }
        // Every helper that builds SQL from names refuses the name before
        // anything runs.
        EXPECT_FALSE(db.insert(QStringLiteral("clienti"), {{c.name, 1}}).ok());
        EXPECT_FALSE(db.insert(c.name, {{QStringLiteral("codcli"), 1}}).ok());
        EXPECT_FALSE(db.update(QStringLiteral("clienti"), {{c.name, 1}}, {}).ok());
        EXPECT_FALSE(db.remove(QStringLiteral("clienti"), {{c.name, 1}}).ok());
        EXPECT_FALSE(db.count(c.name).ok());
        EXPECT_FALSE(Cursor::open(db, c.name, QStringLiteral("primary")).ok());
    }
    EXPECT_EQ(*db.tables(), QStringList{QStringLiteral("clienti")});
    EXPECT_EQ(*db.count(QStringLiteral("clienti")), 0);
}

TEST(Database, FailuresCarryTheirCause)
{
    // The rollback journal, where a writer's exclusive lock keeps readers out.
    test::CartellaDellaProva rete(true);
    Database a = makeDb();
    ASSERT_TRUE(a.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}}));
    auto b = Database::openSeparate(a.path());
    ASSERT_TRUE(b.ok());
    a.setBusyTimeout(20);

    // Another connection holds the write lock: a writer is told the archive is busy.
    {
        Transaction holder(*b);
        ASSERT_TRUE(holder.ok());
        ASSERT_TRUE(b->insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 2}}));
        Transaction tx(a);
        EXPECT_FALSE(tx.ok());
        EXPECT_EQ(tx.failure().causa, Causa::Bloccata);
        auto write = a.remove(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}});
        ASSERT_FALSE(write.ok());
        EXPECT_EQ(write.causa(), Causa::Bloccata);
    }
    // An exclusive lock keeps readers out as well.
    ASSERT_TRUE(b->script(QStringLiteral("BEGIN EXCLUSIVE")));
    auto read = a.tables();
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.causa(), Causa::Bloccata);
    auto present = a.hasTable(QStringLiteral("clienti"));
    ASSERT_FALSE(present.ok());   // not "no such table"
    EXPECT_EQ(present.causa(), Causa::Bloccata);
    ASSERT_TRUE(b->script(QStringLiteral("ROLLBACK")));

    // A file that cannot be written.
    auto ro = Database::openSeparate(a.path(), OpenMode::ReadOnly);
    ASSERT_TRUE(ro.ok());
    auto denied = ro->remove(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}});
    ASSERT_FALSE(denied.ok());
    EXPECT_EQ(denied.causa(), Causa::IO);

    // Everything else is told by its text.
    auto dup = a.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 1}});
    ASSERT_FALSE(dup.ok());
    EXPECT_EQ(dup.causa(), Causa::Altro);
    EXPECT_EQ(*a.count(QStringLiteral("clienti")), 1);
}

TEST(Result, FailuresPassUpWithTheirCause)
{
    const auto lower = []() -> Result<int> { return fail(QStringLiteral("occupato"), Causa::Bloccata); };
    const auto upper = [&]() -> Result<QString> {
        auto r = lower();
        if (!r)
            return r.failure();
        return QString::number(*r);
    };
    const auto status = [&]() -> Status { return upper().failure(); };
    EXPECT_EQ(upper().error(), QStringLiteral("occupato"));
    EXPECT_EQ(upper().causa(), Causa::Bloccata);
    EXPECT_EQ(status().causa(), Causa::Bloccata);
    EXPECT_EQ(Result<int>(fail(QStringLiteral("x"))).valueOr(4), 4);
}

TEST(ResultDeathTest, ReadingTheValueOfAFailureStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Result<int> failed = fail(QStringLiteral("nessun valore"));
    EXPECT_DEATH((void)failed.value(), "");
    EXPECT_DEATH((void)*failed, "");
    Result<QString> text = fail(QStringLiteral("nessun testo"));
    EXPECT_DEATH((void)text->size(), "");
    Status good;
    EXPECT_DEATH((void)good.failure(), "");
}

TEST(Database, TextsReachTheFileInTheUtf8TheFrameworkWrites)
{
    Database db = makeDb();
    const QString casi[] = {
        QStringLiteral("ROSSI & C. S.R.L."),
        QStringLiteral("Perché città più €"),
        QString::fromUcs4(U"chiave \U0001D11E fine"),                 // a pair of surrogates
        QStringLiteral("alta ") + QChar(0xD834) + QStringLiteral(" sola"),   // a surrogate without its pair
        QStringLiteral("bassa ") + QChar(0xDD1E),
        QString(QChar(0x07FF)) + QChar(0x0800) + QChar(0xFFFF),        // the edges of the two- and three-byte forms
        QString(),
    };
    for (const QString &testo : casi) {
        auto r = db.first(QStringLiteral("SELECT hex(?) AS h"), {testo});
        ASSERT_TRUE(r.ok() && r->has_value());
        EXPECT_EQ((**r).text(QStringLiteral("h")), QString::fromLatin1(testo.toUtf8().toHex().toUpper()))
            << testo.toStdString();
    }
}

TEST(Database, EveryCommitAnnouncesTheTablesItsRowsWereWrittenIn)
{
    Database db = makeDb();
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE fornitori (codfor INTEGER)")));
    QList<QStringList> sentite;
    const int id = osservaModifiche([&](const QString &, const QStringList &tabelle) {
        QStringList t = tabelle;
        t.sort();
        sentite << t;
    });
    int prossimo = 1;   // codcli is a unique key
    const auto scrivi = [&](const QString &tabella, int volte) {
        for (int n = 0; n < volte; ++n, ++prossimo)
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                    .arg(tabella, tabella == QLatin1String("clienti") ? QStringLiteral("codcli")
                                                                                      : QStringLiteral("codfor")),
                                {prossimo}));
    };
    {
        Transaction tx(db);
        scrivi(QStringLiteral("clienti"), 3);
        ASSERT_TRUE(tx.commit());
    }
    {
        // The same table again: the set of the last notice was emptied.
        Transaction tx(db);
        scrivi(QStringLiteral("clienti"), 2);
        scrivi(QStringLiteral("fornitori"), 1);
        scrivi(QStringLiteral("clienti"), 1);
        ASSERT_TRUE(tx.commit());
    }
    {
        Transaction tx(db);
        scrivi(QStringLiteral("fornitori"), 2);
    }   // rolled back: nothing is announced
    {
        Transaction tx(db);
        scrivi(QStringLiteral("fornitori"), 1);
        ASSERT_TRUE(tx.commit());
    }
    smettiDiOsservare(id);
    const QList<QStringList> attese = {
        {QStringLiteral("clienti")},
        {QStringLiteral("clienti"), QStringLiteral("fornitori")},
        {QStringLiteral("fornitori")},
    };
    EXPECT_EQ(sentite, attese);
}

// Rows of a few shapes written in turn, with other statements between
// them and the statement cache turning over: each row reads back with its
// own texts, right-trimmed, whatever their characters and lengths, and a
// row refused by the table leaves the next one of its shape unharmed.
TEST(Database, InsertsOfSeveralShapesKeepEachRowsOwnTexts)
{
    Database db = makeDb();
    const QString testi[] = {
        QStringLiteral("ROSSI & C. S.R.L.   "),
        QStringLiteral("Perché città più €"),
        QString::fromUcs4(U"chiave \U0001D11E fine"),
        QString(QChar(0x07FF)) + QChar(0x0800) + QChar(0xFFFF),
        QStringLiteral("L'àncora ") + QString(300, QChar(0x00E8)) + QStringLiteral("  "),
        QStringLiteral(""),
        QStringLiteral("   "),
    };
    const qsizetype n = sizeof testi / sizeof testi[0];
    const QString cliente = QStringLiteral("clienti");
    for (int i = 0; i < 60; ++i) {
        const QString &a = testi[i % n];
        const QString &b = testi[(i * 3 + 1) % n];
        // Three shapes: both texts, one, the other first.
        Values riga = i % 3 == 0   ? Values{{QStringLiteral("codcli"), i}, {QStringLiteral("descli"), a}, {QStringLiteral("note"), b}}
                      : i % 3 == 1 ? Values{{QStringLiteral("codcli"), i}, {QStringLiteral("descli"), a}}
                                   : Values{{QStringLiteral("note"), b}, {QStringLiteral("descli"), a}, {QStringLiteral("codcli"), i}};
        ASSERT_TRUE(db.insert(cliente, riga).ok()) << i;
        // The same key again is refused; the next row still goes in.
        if (i % 7 == 0) {
            EXPECT_FALSE(db.insert(cliente, riga).ok()) << i;
        }
        if (i % 20 == 10) {
            for (int k = 0; k < 500; ++k)
                ASSERT_TRUE(db.first(QStringLiteral("SELECT %1 AS n").arg(k)).ok());
        }
    }
    const auto senzaCoda = [](QString t) {
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    };
    for (int i = 0; i < 60; ++i) {
        auto r = db.first(QStringLiteral("SELECT hex(descli) AS d, hex(note) AS n, note IS NULL AS vuota FROM clienti "
                                         "WHERE codcli = ?"),
                          {i});
        ASSERT_TRUE(r.ok() && r->has_value()) << i;
        EXPECT_EQ((**r).text(QStringLiteral("d")), QString::fromLatin1(senzaCoda(testi[i % n]).toUtf8().toHex().toUpper()))
            << i;
        if (i % 3 == 1) {
            EXPECT_EQ((**r).integer(QStringLiteral("vuota")), 1) << i;
        } else {
            EXPECT_EQ((**r).text(QStringLiteral("n")),
                      QString::fromLatin1(senzaCoda(testi[(i * 3 + 1) % n]).toUtf8().toHex().toUpper()))
                << i;
        }
    }
}

// Field names compare as the engine compares them: any case, letters only
// folded (accented ones too), never a sign for another sign.
TEST(Database, FieldNamesMatchInAnyCaseOnly)
{
    const struct {
        const char *a, *b;
        bool uguali;
    } casi[] = {
        {"codart", "CODART", true}, {"codarT", "Codart", true},  {"società", "SOCIETÀ", true},
        {"qinv", "qin", false},     {"a[", "a{", false},         {"x@", "x`", false},
        {"", "", true},             {"bns", "bnS ", false},      {"eanrig", "eanriG", true},
    };
    for (const auto &c : casi)
        EXPECT_EQ(stessoNome(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.uguali) << c.a << " " << c.b;
    Database db = makeDb();
    ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), 3}, {QStringLiteral("descli"), QStringLiteral("X")}}));
    auto r = db.first(QStringLiteral("SELECT codcli AS Codice, descli FROM clienti"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((**r).integer(QStringLiteral("CODICE")), 3);
    EXPECT_TRUE((**r).has(QStringLiteral("DescLi")));
    EXPECT_FALSE((**r).has(QStringLiteral("descl")));
}
