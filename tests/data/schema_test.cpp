#include "cartella_prova.h"
#include "data/schema.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

Schema sample()
{
    Schema s;
    TableDecl iva;
    iva.name = QStringLiteral("aliquote");
    iva.columns = {text(QStringLiteral("codali"), 2), text(QStringLiteral("dscaliquo"), 45), real(QStringLiteral("perce"))};
    iva.indexes = {{QStringLiteral("codali"), {QStringLiteral("codali")}, true}};
    iva.startingRows = [] {
        return QList<Values>{
            {{QStringLiteral("codali"), QStringLiteral("22")}, {QStringLiteral("dscaliquo"), QStringLiteral("IVA 22%")}, {QStringLiteral("perce"), 22}},
            {{QStringLiteral("codali"), QStringLiteral("10")}, {QStringLiteral("dscaliquo"), QStringLiteral("IVA 10%")}, {QStringLiteral("perce"), 10}},
        };
    };
    iva.referrers = {{QStringLiteral("articoli"), {QStringLiteral("codiva")}, QStringLiteral("Codice IVA usato dagli articoli")}};
    s.add(iva);
    TableDecl art;
    art.name = QStringLiteral("articoli");
    art.columns = {text(QStringLiteral("codart"), 13), text(QStringLiteral("codiva"), 2), date(QStringLiteral("ultdataven"))};
    art.indexes = {{QStringLiteral("primary"), {QStringLiteral("codart")}, true}};
    s.add(art);
    TableDecl op;
    op.name = QStringLiteral("operatori");
    op.store = Store::Master;
    op.columns = {integer(QStringLiteral("codope"))};
    s.add(op);
    return s;
}

} // namespace

TEST(Schema, CreatesThenBringsUpToDateWithNoSecondChange)
{
    auto db = Database::open(test::home() + QStringLiteral("/a.db"), OpenMode::Create);
    ASSERT_TRUE(db.ok());
    Schema s = sample();
    auto first = bringUpToDate(*db, s, Store::Company);
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(first->createdTables, (QStringList{QStringLiteral("aliquote"), QStringLiteral("articoli")}));
    EXPECT_EQ(first->insertedRows, 2);
    EXPECT_FALSE(*db->hasTable(QStringLiteral("operatori")));   // master table, other store

    auto second = bringUpToDate(*db, s, Store::Company);
    ASSERT_TRUE(second.ok());
    EXPECT_FALSE(second->changed());
}

TEST(Schema, AddsMissingColumnsIndexesAndRowsWithoutTouchingExistingOnes)
{
    auto db = Database::open(test::home() + QStringLiteral("/b.db"), OpenMode::Create);
    ASSERT_TRUE(db.ok());
    // An older database: a column spelled with other capitals, one missing,
    // a starting row the user changed.
    ASSERT_TRUE(db->script(QStringLiteral("CREATE TABLE aliquote (CODALI TEXT, dscaliquo TEXT);"
                                          "INSERT INTO aliquote VALUES ('22', 'IVA ORDINARIA');")));
    auto r = bringUpToDate(*db, sample(), Store::Company);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->addedColumns, QStringList{QStringLiteral("aliquote.perce")});
    EXPECT_TRUE(r->createdIndexes.contains(QStringLiteral("aliquote_codali")));
    EXPECT_EQ(r->insertedRows, 1);   // only "10"
    auto row = db->first(QStringLiteral("SELECT dscaliquo FROM aliquote WHERE codali = '22'"));
    EXPECT_EQ((*row)->text(QStringLiteral("dscaliquo")), QStringLiteral("IVA ORDINARIA"));
}

TEST(Schema, RefusesToDeleteWhatIsReferenced)
{
    auto db = Database::open(test::home() + QStringLiteral("/c.db"), OpenMode::Create);
    Schema s = sample();
    ASSERT_TRUE(bringUpToDate(*db, s, Store::Company).ok());
    ASSERT_TRUE(db->insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A1")}, {QStringLiteral("codiva"), QStringLiteral("22")}}));
    auto used = checkNotReferenced(*db, s, QStringLiteral("aliquote"), {QStringLiteral("22")});
    ASSERT_FALSE(used.ok());
    EXPECT_EQ(used.error(), QStringLiteral("Codice IVA usato dagli articoli"));
    EXPECT_TRUE(checkNotReferenced(*db, s, QStringLiteral("aliquote"), {QStringLiteral("10")}).ok());
}

TEST(Schema, FailedUpgradeLeavesNothingHalfDone)
{
    auto db = Database::open(test::home() + QStringLiteral("/d.db"), OpenMode::Create);
    // Duplicate codes stop the unique index; the added column goes back too.
    ASSERT_TRUE(db->script(QStringLiteral("CREATE TABLE aliquote (codali TEXT, dscaliquo TEXT);"
                                          "INSERT INTO aliquote VALUES ('22', 'a'), ('22', 'b');")));
    auto r = bringUpToDate(*db, sample(), Store::Company);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QStringLiteral("aliquote"))) << r.error().toStdString();
    EXPECT_FALSE(db->columns(QStringLiteral("aliquote"))->contains(QStringLiteral("perce")));
    EXPECT_FALSE(*db->hasTable(QStringLiteral("articoli")));
}

TEST(Schema, ADeleteCheckThatCannotLookFailsClosed)
{
    // The rollback journal, where a writer's exclusive lock keeps readers out.
    test::CartellaDellaProva rete(true);
    const QString path = test::home() + QStringLiteral("/e.db");
    auto db = Database::open(path, OpenMode::Create);
    Schema s = sample();
    ASSERT_TRUE(bringUpToDate(*db, s, Store::Company).ok());
    db->setBusyTimeout(20);

    // Another user holds the archive: the referrers cannot be read.
    auto other = Database::openSeparate(path);
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(other->script(QStringLiteral("BEGIN EXCLUSIVE")));
    auto busy = checkNotReferenced(*db, s, QStringLiteral("aliquote"), {QStringLiteral("10")});
    ASSERT_FALSE(busy.ok());
    EXPECT_EQ(busy.causa(), Causa::Bloccata);
    ASSERT_TRUE(other->script(QStringLiteral("ROLLBACK")));

    // A referring table whose name SQL text may not take cannot be counted.
    ASSERT_TRUE(db->script(QStringLiteral("CREATE TABLE \"vecchi articoli\" (codiva TEXT)")));
    s.addReferrer(QStringLiteral("aliquote"), {QStringLiteral("vecchi articoli"), {QStringLiteral("codiva")}, QStringLiteral("Usato")});
    auto unnamed = checkNotReferenced(*db, s, QStringLiteral("aliquote"), {QStringLiteral("10")});
    ASSERT_FALSE(unnamed.ok());
    EXPECT_NE(unnamed.causa(), Causa::Riferita);

    // A table nobody declared is an error, not a pass.
    EXPECT_FALSE(checkNotReferenced(*db, s, QStringLiteral("sconosciuta"), {1}).ok());

    // What is referenced says so as such.
    ASSERT_TRUE(db->insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A1")}, {QStringLiteral("codiva"), QStringLiteral("22")}}));
    auto used = checkNotReferenced(*db, sample(), QStringLiteral("aliquote"), {QStringLiteral("22")});
    ASSERT_FALSE(used.ok());
    EXPECT_EQ(used.causa(), Causa::Riferita);
}

TEST(Schema, DeclarationsWithNamesSqlMayNotTakeCreateNothing)
{
    auto db = Database::open(test::home() + QStringLiteral("/f.db"), OpenMode::Create);
    Schema s = sample();
    TableDecl bad;
    bad.name = QStringLiteral("zeta");
    bad.columns = {text(QStringLiteral("codice\" TEXT); DROP TABLE aliquote; --"), 2)};
    s.add(bad);
    auto r = bringUpToDate(*db, s, Store::Company);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(*db->tables(), QStringList());
}

TEST(Schema, TableNamesFromOutsideMustBeDeclared)
{
    const Schema s = sample();
    struct Case { QString read; Store store; std::optional<QString> declared; };
    const QList<Case> cases = {
        {QStringLiteral("aliquote"), Store::Company, QStringLiteral("aliquote")},
        {QStringLiteral("ALIQUOTE  "), Store::Company, QStringLiteral("aliquote")},
        {QStringLiteral("operatori"), Store::Master, QStringLiteral("operatori")},
        {QStringLiteral("operatori"), Store::Company, std::nullopt},
        {QStringLiteral("sqlite_master"), Store::Company, std::nullopt},
        {QStringLiteral("aliquote\"; DROP TABLE articoli; --"), Store::Company, std::nullopt},
        {QString(), Store::Company, std::nullopt},
    };
    for (const Case &c : cases) {
        auto r = declaredTableName(s, c.read, c.store);
        EXPECT_EQ(r.ok(), c.declared.has_value()) << c.read.toStdString();
        if (r && c.declared) {
            EXPECT_EQ(*r, *c.declared);
        }
    }
}
