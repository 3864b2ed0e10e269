// The rules of the document lists: the count and exact sums of the rows a
// condition holds, absent values counting 0, on any header table; and the
// document a row of a list names.

#include "sales/delivery/archivio_bolle.h"
#include "documents/elenco_documenti.h"
#include "sales/delivery/elenco_bolle.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::sales::delivery;

namespace prova_elenco_documenti {

QString sv(const char *t) { return QString::fromUtf8(t); }

class SommeElenco : public testing::Test {
protected:
    void SetUp() override { db = test::archivioBolle(sv("somme.db")); }

    void bolla(int societa, int anno, int numero, const QVariant &colli, const QVariant &peso = {},
               const char *stato = "B")
    {
        auto r = db.insert(sv("bolte"), {{sv("codutente"), societa},
                                         {sv("anno"), anno},
                                         {sv("numero"), numero},
                                         {sv("colli"), colli},
                                         {sv("peso"), peso},
                                         {sv("flagfa"), sv(stato)}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    data::Database db;
};

TEST_F(SommeElenco, CountsTheRowsAndAddsTheFieldsOfTheCondition)
{
    bolla(1, 2026, 1, 2, 1.25);
    bolla(1, 2026, 2, 5, QVariant(), "F");
    bolla(1, 2026, 3, 10, 0.5);
    // Absent packages count 0 and the note still counts.
    bolla(1, 2026, 4, QVariant(), 2.0);
    // Other years and companies are outside the condition.
    bolla(1, 2025, 5, 100, 100.0);
    bolla(2, 2026, 6, 1000, 1000.0);

    struct Caso {
        const char *nome;
        SelezioneDocumenti selezione;
        qint64 documenti;
        qint64 colli;           // whole packages
        qint64 pesoMillesimi;   // weight in ten-thousandths
    };
    const auto selezione = [](int societa, int anno, const QString &stato = {}, int dal = 0, int al = 0) {
        SelezioneDocumenti s;
        s.societa = societa;
        s.anno = anno;
        s.stato = stato;
        s.numeroDal = dal;
        s.numeroAl = al;
        return s;
    };
    const Caso casi[] = {
        {"anno", selezione(1, 2026), 4, 17, 37500},
        {"stato", selezione(1, 2026, sv("F")), 1, 5, 0},
        {"numeri", selezione(1, 2026, {}, 3, 4), 2, 10, 25000},
        {"nessuna", selezione(1, 2027), 0, 0, 0},
        {"società", selezione(2, 2026), 1, 1000, 10000000},
    };
    for (const Caso &c : casi) {
        auto s = sommeDocumenti(db, sv("bolte"), condizioneElencoBolle(c.selezione), {sv("colli"), sv("peso")});
        ASSERT_TRUE(s.ok()) << c.nome << ": " << s.error().toStdString();
        EXPECT_EQ(s->documenti, c.documenti) << c.nome;
        ASSERT_EQ(s->somme.size(), 2) << c.nome;
        EXPECT_EQ(s->somme.at(0), Decimal::fromInt(c.colli)) << c.nome;
        EXPECT_EQ(s->somme.at(1), Decimal::fromUnits(c.pesoMillesimi * 10)) << c.nome;
    }
}

// Amounts of four decimals add up exactly, however many there are: a sum
// of reals would drift away from 1000.
TEST_F(SommeElenco, AddsAmountsExactly)
{
    data::Transaction tx(db);
    for (int n = 1; n <= 10000; ++n)
        bolla(1, 2026, n, 0.1, 0.0001);
    ASSERT_TRUE(tx.commit().ok());
    auto s = sommeDocumenti(db, sv("bolte"), {sv("anno = ?"), {2026}}, {sv("colli"), sv("peso")});
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->documenti, 10000);
    EXPECT_EQ(s->somme.at(0), Decimal::fromInt(1000));
    EXPECT_EQ(s->somme.at(1), Decimal::fromInt(1));
}

// With a field that must hold a value, a row without it adds nothing to
// any sum and is still counted; a name that is not a plain name is refused.
TEST_F(SommeElenco, AddsOnlyTheRowsWhoseFieldHoldsAValue)
{
    bolla(1, 2026, 1, 2, 1.25);
    bolla(1, 2026, 2, QVariant(), 2.0);
    bolla(1, 2026, 3, 0, 0.5);
    auto s = sommeDocumenti(db, sv("bolte"), {sv("anno = ?"), {2026}}, {sv("colli"), sv("peso")}, sv("colli"));
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->documenti, 3);
    EXPECT_EQ(s->somme.at(0), Decimal::fromInt(2));
    EXPECT_EQ(s->somme.at(1), Decimal::fromUnits(17500 * 10));
    EXPECT_FALSE(sommeDocumenti(db, sv("bolte"), {}, {sv("colli")}, sv("colli IS NULL OR 1")).ok());
}

// Only the rows are counted when no field is asked; no condition counts
// every row; names that are not plain names are refused before any SQL.
TEST_F(SommeElenco, CountsAloneAndRefusesNamesThatAreNotNames)
{
    bolla(1, 2026, 1, 3);
    bolla(1, 2025, 2, 4);
    auto tutte = sommeDocumenti(db, sv("bolte"), {}, {});
    ASSERT_TRUE(tutte.ok()) << tutte.error().toStdString();
    EXPECT_EQ(tutte->documenti, 2);
    EXPECT_TRUE(tutte->somme.isEmpty());
    EXPECT_FALSE(sommeDocumenti(db, sv("bolte; DROP TABLE bolte"), {}, {}).ok());
    EXPECT_FALSE(sommeDocumenti(db, sv("bolte"), {}, {sv("colli) FROM bolte --")}).ok());
    EXPECT_EQ(db.count(sv("bolte")).valueOr(-1), 2);
}

TEST(DocumentoDellaRiga, TheYearAndNumberOfTheRow)
{
    const auto riga = [](const QVariant &anno, const QVariant &numero) {
        auto nomi = std::make_shared<const QStringList>(QStringList{sv("anno"), sv("numero")});
        return data::Row(nomi, {anno, numero});
    };
    const auto chiave = documentoDellaRiga(3, riga(2026, 41));
    ASSERT_TRUE(chiave);
    EXPECT_EQ(*chiave, (documents::ChiaveDocumento{3, 2026, 41}));
    EXPECT_FALSE(documentoDellaRiga(3, riga(2026, 0)));
    EXPECT_FALSE(documentoDellaRiga(3, riga(0, 41)));
    EXPECT_FALSE(documentoDellaRiga(3, riga(2026, QVariant())));
    EXPECT_FALSE(documentoDellaRiga(3, riga(2026, sv("abc"))));
    auto soloNumero = std::make_shared<const QStringList>(QStringList{sv("numero")});
    EXPECT_FALSE(documentoDellaRiga(3, data::Row(soloNumero, {41})));
}

} // namespace prova_elenco_documenti
