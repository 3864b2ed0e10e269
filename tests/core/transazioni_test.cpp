// The count of open write transactions that the message service checks:
// every way a transaction ends takes it back down exactly once.

#include "data/database.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

class TransazioniAperte : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = Database::open(test::home() + QStringLiteral("/prove.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE t (n INTEGER)")).ok());
        ASSERT_EQ(transazioniAperte(), 0);
    }
    void TearDown() override { EXPECT_EQ(transazioniAperte(), 0); }

    Database db;
};

TEST_F(TransazioniAperte, EachEndOfAWriteCountsDownOnce)
{
    {
        Transaction tx(db);
        ASSERT_TRUE(tx.ok());
        EXPECT_EQ(transazioniAperte(), 1);
        ASSERT_TRUE(tx.commit().ok());
        EXPECT_EQ(transazioniAperte(), 0);
        // A second commit and the destructor find it ended already.
        ASSERT_TRUE(tx.commit().ok());
        tx.rollback();
        EXPECT_EQ(transazioniAperte(), 0);
    }
    EXPECT_EQ(transazioniAperte(), 0);
    {
        Transaction tx(db);
        tx.rollback();
        EXPECT_EQ(transazioniAperte(), 0);
        tx.rollback();
        EXPECT_EQ(transazioniAperte(), 0);
    }
    {
        Transaction tx(db);
        EXPECT_EQ(transazioniAperte(), 1);
    }
    EXPECT_EQ(transazioniAperte(), 0);
}

TEST_F(TransazioniAperte, WriteSavepointsCountReadsDoNot)
{
    {
        Transaction lettura(db, Transaction::Read);
        ASSERT_TRUE(lettura.ok());
        EXPECT_EQ(transazioniAperte(), 0);
        {
            Transaction scrittura(db);
            ASSERT_TRUE(scrittura.ok());
            EXPECT_EQ(transazioniAperte(), 1);
            {
                Transaction interna(db, Transaction::Read);
                EXPECT_EQ(transazioniAperte(), 1);
            }
            EXPECT_EQ(transazioniAperte(), 1);
        }
        EXPECT_EQ(transazioniAperte(), 0);
    }
    Transaction esterna(db);
    {
        Transaction interna(db);
        EXPECT_EQ(transazioniAperte(), 2);
        ASSERT_TRUE(interna.commit().ok());
        EXPECT_EQ(transazioniAperte(), 1);
    }
    EXPECT_EQ(transazioniAperte(), 1);
    esterna.rollback();
    EXPECT_EQ(transazioniAperte(), 0);
}

TEST_F(TransazioniAperte, OneThatNeverBeganIsNotCounted)
{
    // The connection is already inside a transaction the layer did not
    // open, so BEGIN IMMEDIATE fails.
    ASSERT_TRUE(db.script(QStringLiteral("BEGIN")).ok());
    {
        Transaction tx(db);
        EXPECT_FALSE(tx.ok());
        EXPECT_EQ(transazioniAperte(), 0);
        EXPECT_FALSE(tx.commit().ok());
        EXPECT_EQ(transazioniAperte(), 0);
    }
    EXPECT_EQ(transazioniAperte(), 0);
    ASSERT_TRUE(db.script(QStringLiteral("ROLLBACK")).ok());
}

TEST_F(TransazioniAperte, AFailedCommitRollsBackAndCountsDownOnce)
{
    // A deferred foreign key is checked at COMMIT, which then fails.
    ASSERT_TRUE(db.script(QStringLiteral("PRAGMA foreign_keys = ON;"
                                         "CREATE TABLE padre (id INTEGER PRIMARY KEY);"
                                         "CREATE TABLE figlio (p INTEGER REFERENCES padre(id) "
                                         "DEFERRABLE INITIALLY DEFERRED)"))
                    .ok());
    {
        Transaction tx(db);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO figlio VALUES (?)"), {7}).ok());
        EXPECT_EQ(transazioniAperte(), 1);
        EXPECT_FALSE(tx.commit().ok());
        EXPECT_EQ(transazioniAperte(), 0);
        EXPECT_FALSE(db.inTransaction());
    }
    EXPECT_EQ(transazioniAperte(), 0);
    EXPECT_EQ(db.count(QStringLiteral("figlio")).valueOr(-1), 0);
    ASSERT_TRUE(db.script(QStringLiteral("PRAGMA foreign_keys = OFF")).ok());
}

TEST_F(TransazioniAperte, TransactionsOnTwoDatabasesAddUp)
{
    auto altro = Database::open(test::home() + QStringLiteral("/altro.db"), OpenMode::Create);
    ASSERT_TRUE(altro.ok());
    Transaction primo(db);
    Transaction secondo(*altro);
    EXPECT_EQ(transazioniAperte(), 2);
    ASSERT_TRUE(primo.commit().ok());
    EXPECT_EQ(transazioniAperte(), 1);
}

} // namespace
