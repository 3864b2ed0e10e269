// Text that ignores case for accented letters as for plain ones, in keys,
// lookups, LIKE searches, and in databases whose indexes were built by
// SQLite's own NOCASE.

#include "data/collation.h"
#include "data/cursor.h"
#include "data/database.h"
#include "testbase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

const char *Tabella = "CREATE TABLE clienti (codcli TEXT COLLATE NOCASE, descli TEXT COLLATE NOCASE);"
                      "CREATE UNIQUE INDEX clienti_primary ON clienti (codcli);"
                      "CREATE INDEX clienti_descli ON clienti (descli);";

// A database written by SQLite alone, as an older program left it: its
// indexes ordered by the built-in NOCASE.
QString fileGrezzo(const QString &name, const QStringList &codes)
{
    const QString path = test::home() + QLatin1Char('/') + name;
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, Tabella, nullptr, nullptr, nullptr), SQLITE_OK);
    for (const QString &c : codes) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO clienti VALUES (?, ?)", -1, &st, nullptr);
        const QByteArray t = c.toUtf8();
        sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << c.toStdString();
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return path;
}

QStringList codici(const Database &db, const QString &sql, const QVariantList &params = {})
{
    auto rows = db.query(sql, params);
    EXPECT_TRUE(rows.ok()) << rows.error().toStdString();
    QStringList out;
    for (const Row &r : rows.valueOr({}))
        out << r.value(0).toString();
    return out;
}

Database nuovo()
{
    auto db = Database::open(test::home() + QStringLiteral("/nuovo.db"), OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    EXPECT_TRUE(db->script(QString::fromLatin1(Tabella)).ok());
    return *db;
}

// The values of the first row.
QStringList prima(const Database &db, const QString &sql)
{
    auto r = db.first(sql);
    EXPECT_TRUE(r.ok() && r->has_value()) << r.error().toStdString();
    QStringList out;
    if (r && *r)
        for (int i = 0; i < (*r)->size(); ++i)
            out << ((*r)->value(i).isNull() ? QStringLiteral("NULL") : (*r)->value(i).toString());
    return out;
}

QString integrita(const Database &db) { return codici(db, QStringLiteral("PRAGMA integrity_check")).join(u' '); }

} // namespace

TEST(Collazione, AccentedLettersFindTheirOtherCaseInKeysAndSeeks)
{
    Database db = nuovo();
    for (const QString &c : {QStringLiteral("perù"), QStringLiteral("Città"), QStringLiteral("ÉLITE"), QStringLiteral("Ωmega")})
        ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), c}, {QStringLiteral("descli"), c}}));
    struct Case { QString typed; QString found; };
    const Case cases[] = {
        {QStringLiteral("PERÙ"), QStringLiteral("perù")},   {QStringLiteral("Perù  "), QStringLiteral("perù")},
        {QStringLiteral("CITTÀ"), QStringLiteral("Città")}, {QStringLiteral("élite"), QStringLiteral("ÉLITE")},
        {QStringLiteral("ωMEGA"), QStringLiteral("Ωmega")}, {QStringLiteral("PERU"), QString()},
    };
    auto cur = Cursor::open(db, QStringLiteral("clienti"), QStringLiteral("descli"));
    ASSERT_TRUE(cur.ok());
    for (const Case &c : cases) {
        const QStringList byKey = codici(db, QStringLiteral("SELECT codcli FROM clienti WHERE codcli = ?"), {c.typed});
        EXPECT_EQ(byKey, c.found.isEmpty() ? QStringList() : QStringList{c.found}) << c.typed.toStdString();
        auto found = cur->seek({c.typed});
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(*found, !c.found.isEmpty()) << c.typed.toStdString();
        if (*found) {
            EXPECT_EQ(cur->text(QStringLiteral("descli")), c.found);
        }
    }
    // The unique key knows "PERÙ" and "perù" for the same code.
    auto again = db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), QStringLiteral("PERÙ")}});
    EXPECT_FALSE(again.ok());
    // Ordered as their folded characters, whatever the case.
    EXPECT_EQ(codici(db, QStringLiteral("SELECT codcli FROM clienti WHERE codcli < 'ÉLITE' ORDER BY codcli")),
              (QStringList{QStringLiteral("Città"), QStringLiteral("perù")}));
    EXPECT_EQ(codici(db, QStringLiteral("SELECT codcli FROM clienti WHERE codcli > 'élite' ORDER BY codcli")),
              QStringList{QStringLiteral("Ωmega")});
    EXPECT_EQ(integrita(db), QStringLiteral("ok"));
}

TEST(Collazione, AsciiKeysKeepSQLitesOwnOrder)
{
    // Characters between the two cases of ASCII letters sort after them,
    // as SQLite's NOCASE sorts them.
    const QByteArray texts[] = {"abc", "ABD", "a_b", "A[", "a", "", "Zeta", "zeta!", "~", "@", "b"};
    for (const QByteArray &x : texts)
        for (const QByteArray &y : texts) {
            const int ours = compareFolded(int(x.size()), x.constData(), int(y.size()), y.constData());
            const int n = std::min(x.size(), y.size());
            int theirs = sqlite3_strnicmp(x.constData(), y.constData(), int(n));
            if (theirs == 0)
                theirs = int(x.size() - y.size());
            EXPECT_EQ(ours < 0, theirs < 0) << x.constData() << " " << y.constData();
            EXPECT_EQ(ours == 0, theirs == 0) << x.constData() << " " << y.constData();
        }
}

TEST(Collazione, LikeFoldsAccentedLettersAndHonoursTheEscape)
{
    Database db = nuovo();
    const QStringList stored = {QStringLiteral("PERÙ"),  QStringLiteral("perugia"), QStringLiteral("Città"),
                                QStringLiteral("100% ÀNCORA"), QStringLiteral("100X ÀNCORA"), QStringLiteral("A_É"),
                                QStringLiteral("AXÉ"), QStringLiteral("x\\y")};
    for (const QString &c : stored)
        ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcli"), c}, {QStringLiteral("descli"), c}}));
    struct Case { QString jet; QStringList found; };
    const QList<Case> cases = {
        {QStringLiteral("perù"), {QStringLiteral("PERÙ")}},
        {QStringLiteral("PER*"), {QStringLiteral("perugia"), QStringLiteral("PERÙ")}},   // 'g' before 'ù
        {QStringLiteral("CITT?"), {QStringLiteral("Città")}},
        {QStringLiteral("*àncora"), {QStringLiteral("100% ÀNCORA"), QStringLiteral("100X ÀNCORA")}},
        {QStringLiteral("100%*"), {QStringLiteral("100% ÀNCORA")}},
        {QStringLiteral("a_é"), {QStringLiteral("A_É")}},
        {QStringLiteral("a?é"), {QStringLiteral("A_É"), QStringLiteral("AXÉ")}},
        {QStringLiteral("x\\y"), {QStringLiteral("x\\y")}},
        {QStringLiteral("*R*G*"), {QStringLiteral("perugia")}},
        {QStringLiteral("PERÙGIA"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(codici(db, QStringLiteral("SELECT codcli FROM clienti WHERE descli LIKE ? ESCAPE '\\' ORDER BY codcli"),
                         {likePattern(c.jet)}),
                  c.found)
            << c.jet.toStdString();
    // Without ESCAPE, as SQLite's LIKE: '%' and '_' are wildcards; NULL gives NULL.
    EXPECT_EQ(prima(db, QStringLiteral("SELECT 'Àb' LIKE 'à_', 'ab' LIKE 'a', 'b' LIKE '%', 'xÀBy' LIKE '%àb%', "
                                       "'a%' LIKE 'A!%' ESCAPE '!', 'ab' LIKE 'A!%' ESCAPE '!', NULL LIKE 'a', "
                                       "12 LIKE '1%'")),
              (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                           QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("1")}));
    EXPECT_FALSE(db.query(QStringLiteral("SELECT 'a' LIKE 'a' ESCAPE 'xy'")).ok());
}

TEST(Collazione, OldIndexesAreRebuiltOnceAndRemembered)
{
    const QString path = fileGrezzo(QStringLiteral("vecchio.db"), {QStringLiteral("perù"), QStringLiteral("zeta"),
                                                                   QStringLiteral("ÀNCORA"), QStringLiteral("àncora2")});
    {
        auto db = Database::open(path);
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        EXPECT_EQ(integrita(*db), QStringLiteral("ok"));
        EXPECT_EQ(codici(*db, QStringLiteral("PRAGMA user_version")), QStringList{QString::number(collationVersion())});
        EXPECT_EQ(codici(*db, QStringLiteral("SELECT codcli FROM clienti WHERE codcli = 'PERÙ'")),
                  QStringList{QStringLiteral("perù")});
        EXPECT_EQ(codici(*db, QStringLiteral("SELECT codcli FROM clienti ORDER BY codcli")),
                  (QStringList{QStringLiteral("perù"), QStringLiteral("zeta"), QStringLiteral("ÀNCORA"), QStringLiteral("àncora2")}));
    }
    Database::closeAll();
    // Once rebuilt, opening needs no write: it succeeds while another
    // connection holds the write lock.
    auto holder = Database::openSeparate(path);
    ASSERT_TRUE(holder.ok());
    ASSERT_TRUE(holder->script(QStringLiteral("BEGIN IMMEDIATE")));
    auto again = Database::open(path);
    ASSERT_TRUE(again.ok()) << again.error().toStdString();
    EXPECT_EQ(codici(*again, QStringLiteral("SELECT codcli FROM clienti WHERE descli = 'perÙ'")), QStringList{QStringLiteral("perù")});
    ASSERT_TRUE(holder->script(QStringLiteral("ROLLBACK")));
}

TEST(Collazione, AFileThatCannotBeRebuiltIsReadAsItWasBuilt)
{
    // Two codes that SQLite's NOCASE told apart, and ours does not.
    const QString path = fileGrezzo(QStringLiteral("doppio.db"), {QStringLiteral("perù"), QStringLiteral("PERÙ")});
    auto db = Database::open(path);
    ASSERT_FALSE(db.ok());
    EXPECT_TRUE(db.error().contains(QStringLiteral("doppio.db"))) << db.error().toStdString();
    EXPECT_TRUE(db.error().contains(QStringLiteral("clienti"))) << db.error().toStdString();

    // Read-only, it keeps the order its indexes have: nothing is lost.
    auto ro = Database::open(path, OpenMode::ReadOnly);
    ASSERT_TRUE(ro.ok()) << ro.error().toStdString();
    EXPECT_EQ(integrita(*ro), QStringLiteral("ok"));
    EXPECT_EQ(codici(*ro, QStringLiteral("SELECT codcli FROM clienti WHERE codcli = 'PERÙ'")), QStringList{QStringLiteral("PERÙ")});
    EXPECT_EQ(codici(*ro, QStringLiteral("SELECT count(*) FROM clienti WHERE descli LIKE 'perù'")), QStringList{QStringLiteral("2")});
}
