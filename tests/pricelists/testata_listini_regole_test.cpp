// The sales list headers: the code offered to a new list, the writing of a
// header (duplicates refused, a stored code never changed, a header gone
// not written over another) and the deletion of a list with its rows.

#include "core/schema_programma.h"
#include "pricelists/pricelists.h"
#include "pricelists/testata_listini.h"
#include "tables/tables.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::pricelists;

namespace {

class TestataListini : public testing::Test {
protected:
    void SetUp() override
    {
        azzeraSchema();
        // The headers are declared with the reference tables, the rows here.
        tables::registerTables(schemaProgramma());
        pricelists::registerTables(schemaProgramma());
        // Customers name their list, as the customers' folder declares.
        schemaProgramma().addReferrer(QStringLiteral("listini"),
                                      {QStringLiteral("clienti"), {QStringLiteral("codlis")}, RifiutoListino});
        auto aperto = Database::open(test::home() + QStringLiteral("/listini.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        ASSERT_TRUE(bringUpToDate(db, schemaProgramma(), Store::Company).ok());
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE clienti (codice INTEGER, codlis TEXT COLLATE NOCASE)")).ok());
    }

    void TearDown() override { azzeraSchema(); }

    void testata(const QString &codice, const QString &descrizione = QStringLiteral("LISTINO"))
    {
        auto r = db.insert(QStringLiteral("listini"), {{QStringLiteral("codlis"), codice},
                                                       {QStringLiteral("dsclistino"), descrizione},
                                                       {QStringLiteral("perce"), 10},
                                                       {QStringLiteral("datval"), QStringLiteral("2024-01-01")},
                                                       {QStringLiteral("sel"), QStringLiteral("No")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void riga(const QString &codice, const QString &articolo)
    {
        ASSERT_TRUE(db.insert(QStringLiteral("listi01"), {{QStringLiteral("codlis"), codice},
                                                          {QStringLiteral("codart"), articolo},
                                                          {QStringLiteral("datval"), QStringLiteral("2024-01-01")}})
                        .ok());
    }

    qint64 conta(const QString &tabella, const QString &codice) const
    {
        return db.count(tabella, {{QStringLiteral("codlis"), codice}}).valueOr(-1);
    }

    static TestataListinoVendita nuova(const QString &codice)
    {
        return {codice, QStringLiteral("NUOVO"), 25, QDate(2026, 3, 1), QStringLiteral("NOTE")};
    }

    Database db;
};

} // namespace

TEST_F(TestataListini, TheOfferedCodeFollowsTheLastAndIsNeverInUse)
{
    struct Caso {
        QStringList presenti;
        QString atteso;
    };
    const QList<Caso> casi = {
        {{}, QStringLiteral("001")},
        {{QStringLiteral("001")}, QStringLiteral("02")},
        {{QStringLiteral("001"), QStringLiteral("02")}, QStringLiteral("03")},
        {{QStringLiteral("A1")}, QStringLiteral("A2")},
        {{QStringLiteral("AB")}, QStringLiteral("A1")},
        // The last in code order is 09: the rule offers 010 again, taken.
        {{QStringLiteral("001"), QStringLiteral("02"), QStringLiteral("09"), QStringLiteral("010")}, QStringLiteral("011")},
        // AB gives A1, taken, then A2, taken too.
        {{QStringLiteral("A1"), QStringLiteral("a2"), QStringLiteral("AB")}, QStringLiteral("A3")},
        // A99 gives A100, too long: the first free numeric code.
        {{QStringLiteral("001"), QStringLiteral("A99")}, QStringLiteral("002")},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM listini")).ok());
        for (const QString &codice : c.presenti)
            testata(codice);
        auto proposta = proponiCodiceListinoVendita(db);
        ASSERT_TRUE(proposta.ok()) << proposta.error().toStdString();
        EXPECT_EQ(*proposta, c.atteso) << c.presenti.join(u',').toStdString();
        EXPECT_EQ(conta(QStringLiteral("listini"), *proposta), 0);
    }
}

TEST_F(TestataListini, ANewHeaderNeedsAFreeCode)
{
    testata(QStringLiteral("A1"));
    auto doppia = salvaTestataListinoVendita(db, std::nullopt, nuova(QStringLiteral("a1 ")), true);
    ASSERT_FALSE(doppia.ok());
    EXPECT_EQ(doppia.error(), MessaggioListinoDoppio);
    EXPECT_EQ(db.count(QStringLiteral("listini")).valueOr(-1), 1);

    ASSERT_TRUE(salvaTestataListinoVendita(db, std::nullopt, nuova(QStringLiteral("B1")), false).ok());
    auto b1 = db.first(QStringLiteral("SELECT * FROM listini WHERE codlis = 'B1'"));
    ASSERT_TRUE(b1.ok() && *b1);
    EXPECT_EQ((*b1)->text(QStringLiteral("dsclistino")), QStringLiteral("NUOVO"));
    EXPECT_EQ((*b1)->real(QStringLiteral("perce")), 25);
    EXPECT_EQ((*b1)->text(QStringLiteral("datval")), QStringLiteral("2026-03-01"));
    EXPECT_EQ((*b1)->text(QStringLiteral("note")), QStringLiteral("NOTE"));
    EXPECT_EQ((*b1)->text(QStringLiteral("sel")), QStringLiteral("Si"));
}

TEST_F(TestataListini, AStoredHeaderKeepsItsCodeAndIsNotWrittenOverAnother)
{
    testata(QStringLiteral("A1"));
    testata(QStringLiteral("B1"));
    riga(QStringLiteral("A1"), QStringLiteral("ART1"));

    auto rinomina = salvaTestataListinoVendita(db, QStringLiteral("A1"), nuova(QStringLiteral("C1")), false);
    ASSERT_FALSE(rinomina.ok());
    EXPECT_EQ(rinomina.error(), MessaggioCodiceFisso);
    EXPECT_EQ(conta(QStringLiteral("listini"), QStringLiteral("C1")), 0);

    // A header no longer there: nothing written, no other header touched.
    auto sparita = salvaTestataListinoVendita(db, QStringLiteral("Z9"), nuova(QStringLiteral("Z9")), false);
    ASSERT_FALSE(sparita.ok());
    EXPECT_EQ(sparita.error(), MessaggioListinoSparito);
    EXPECT_EQ(db.count(QStringLiteral("listini"), {{QStringLiteral("dsclistino"), QStringLiteral("NUOVO")}}).valueOr(-1), 0);

    // A change keeps `sel` unless asked to mark the list.
    ASSERT_TRUE(salvaTestataListinoVendita(db, QStringLiteral("A1"), nuova(QStringLiteral("A1")), false).ok());
    auto a1 = db.first(QStringLiteral("SELECT * FROM listini WHERE codlis = 'A1'"));
    ASSERT_TRUE(a1.ok() && *a1);
    EXPECT_EQ((*a1)->text(QStringLiteral("dsclistino")), QStringLiteral("NUOVO"));
    EXPECT_EQ((*a1)->text(QStringLiteral("sel")), QStringLiteral("No"));
    ASSERT_TRUE(salvaTestataListinoVendita(db, QStringLiteral("A1"), nuova(QStringLiteral("A1")), true).ok());
    a1 = db.first(QStringLiteral("SELECT sel FROM listini WHERE codlis = 'A1'"));
    EXPECT_EQ((*a1)->text(QStringLiteral("sel")), QStringLiteral("Si"));
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("A1")), 1);
}

TEST_F(TestataListini, DeletingTakesTheRowsAndRefusesAListCustomersName)
{
    testata(QStringLiteral("A1"));
    testata(QStringLiteral("B1"));
    for (const QString &articolo : {QStringLiteral("ART1"), QStringLiteral("ART2")}) {
        riga(QStringLiteral("A1"), articolo);
        riga(QStringLiteral("B1"), articolo);
    }
    ASSERT_TRUE(db.insert(QStringLiteral("clienti"), {{QStringLiteral("codice"), 1}, {QStringLiteral("codlis"), QStringLiteral("B1")}}).ok());

    auto rifiutata = eliminaListinoVendita(db, QStringLiteral("B1"));
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(rifiutata.error(), RifiutoListino);
    EXPECT_EQ(conta(QStringLiteral("listini"), QStringLiteral("B1")), 1);
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("B1")), 2);

    ASSERT_TRUE(eliminaListinoVendita(db, QStringLiteral("A1")).ok());
    EXPECT_EQ(conta(QStringLiteral("listini"), QStringLiteral("A1")), 0);
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("A1")), 0);
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("B1")), 2);

    // A list already gone deletes nothing.
    auto sparita = eliminaListinoVendita(db, QStringLiteral("A1"));
    ASSERT_FALSE(sparita.ok());
    EXPECT_EQ(sparita.error(), MessaggioListinoSparito);
}
