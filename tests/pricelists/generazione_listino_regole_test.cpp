// The generation of a sales price list: the header and one row per item in
// the lists, priced by the markup rule, in one transaction; rows already
// there for the same item and date are kept; the count and the progress go
// past the old 16-bit limit.

#include "pricelists/generazione_listino.h"
#include "items/magazzino_prova.h"
#include "pricelists/prezzi.h"

namespace vesk::test {
namespace {

using pricelists::TestataListinoVendita;

class GenerazioneListino : public MagazzinoProva {
protected:
    void voce(const QString &codart, const QString &tipart, const QVariant &cofart, const QString &desart = QStringLiteral("ARTICOLO"))
    {
        auto r = db.insert(QStringLiteral("articoli"),
                           {{QStringLiteral("codart"), codart}, {QStringLiteral("desart"), desart},
                            {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("imbart"), 6},
                            {QStringLiteral("ivart"), QStringLiteral("22")}, {QStringLiteral("cofart"), cofart},
                            {QStringLiteral("codafo"), QString(QStringLiteral("F-") + codart)},
                            {QStringLiteral("desfor"), QStringLiteral("ROSSI SPA")},
                            {QStringLiteral("desgru"), QStringLiteral("VITI")}, {QStringLiteral("tipart"), tipart}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static TestataListinoVendita testata(double percentuale, QDate validita = QDate(2026, 3, 1))
    {
        return {QStringLiteral("A1"), QStringLiteral("LISTINO A"), percentuale, validita, QStringLiteral("NOTE")};
    }

    qint64 righe(const QString &condizione = QStringLiteral("1")) const
    {
        auto r = db.first(QStringLiteral("SELECT count(*) AS n FROM listi01 WHERE ") + condizione);
        return r.ok() && *r ? (**r).integer(QStringLiteral("n")) : -1;
    }

    const QDate oggi{2026, 2, 10};
};

TEST_F(GenerazioneListino, OneRowPerListedItemWithTheItemsFields)
{
    voce(QStringLiteral("A"), QStringLiteral("2"), 5);
    voce(QStringLiteral("B"), QStringLiteral("1"), 8, QStringLiteral("VITE"));
    voce(QStringLiteral("C"), QString(), 9);
    QList<std::pair<double, QString>> passi;
    auto n = pricelists::generaListino(db, testata(25), std::nullopt, oggi,
                                  [&](double v, const QString &d) { passi.append({v, d}); });
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_EQ(*n, 1);
    ASSERT_EQ(passi.size(), 1);
    EXPECT_NEAR(passi.last().first, 999.9999, 1e-9);
    EXPECT_EQ(passi.last().second, QStringLiteral("VITE"));

    auto r = db.first(QStringLiteral("SELECT * FROM listi01"));
    ASSERT_TRUE(r.ok() && *r);
    const data::Row &riga = **r;
    const QList<std::pair<const char *, QVariant>> attesi = {
        {"codlis", QStringLiteral("A1")},     {"codart", QStringLiteral("B")},         {"desart", QStringLiteral("VITE")},
        {"umart", QStringLiteral("PZ")},      {"imbart", 6},                          {"ivart", QStringLiteral("22")},
        {"datreg", QStringLiteral("2026-02-10")}, {"datval", QStringLiteral("2026-03-01")}, {"cofart", 8.0},
        {"codafo", QStringLiteral("F-B")},    {"desfor", QStringLiteral("ROSSI SPA")}, {"desgru", QStringLiteral("VITI")},
        {"dessot", QStringLiteral(".")},      {"przart", 10.0},                       {"ricart", 25.0},
        {"dsclistino", QStringLiteral("LISTINO A")}};
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(riga.value(QString::fromLatin1(campo)).toString(), valore.toString()) << campo;
    for (const char *vuoto : {"scopro", "przpro", "datpri", "datprf", "FConv", "tipges", "fl2art"})
        EXPECT_TRUE(riga.isNull(QString::fromLatin1(vuoto))) << vuoto;

    auto h = db.first(QStringLiteral("SELECT * FROM listini WHERE codlis = 'A1'"));
    ASSERT_TRUE(h.ok() && *h);
    EXPECT_EQ((*h)->text(QStringLiteral("sel")), QStringLiteral("Si"));
    EXPECT_EQ((*h)->real(QStringLiteral("perce")), 25);
}

TEST_F(GenerazioneListino, ThePriceIsTheMarkupRuleExactly)
{
    const QList<std::pair<QVariant, double>> casi = {{8.0, 25}, {8.0, 0}, {0.1, 33.3}, {1234.56789, 17.5},
                                                     {3.0, 7.25}, {QVariant(), 40}};
    for (const auto &[costo, ricarico] : casi) {
        svuota();
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM listini")).ok());
        voce(QStringLiteral("X"), QStringLiteral("1"), costo);
        ASSERT_TRUE(pricelists::generaListino(db, testata(ricarico), std::nullopt, oggi).ok());
        auto r = db.first(QStringLiteral("SELECT cofart, przart, ricart FROM listi01"));
        ASSERT_TRUE(r.ok() && *r);
        EXPECT_EQ((*r)->real(QStringLiteral("ricart")), ricarico);
        if (costo.isNull()) {
            EXPECT_TRUE((*r)->isNull(QStringLiteral("cofart")));
            EXPECT_TRUE((*r)->isNull(QStringLiteral("przart")));
        } else {
            EXPECT_EQ((*r)->real(QStringLiteral("przart")), costo.toDouble() + costo.toDouble() * ricarico / 100)
                << costo.toDouble() << " " << ricarico;
        }
    }
}

TEST_F(GenerazioneListino, ASecondRunEditsTheHeaderAndSkipsTheRowsOfTheSameDate)
{
    voce(QStringLiteral("A"), QStringLiteral("1"), 10);
    voce(QStringLiteral("B"), QStringLiteral("1"), 20);
    ASSERT_EQ(*pricelists::generaListino(db, testata(10), std::nullopt, oggi), 2);
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE listi01 SET przart = 99 WHERE codart = 'A'")).ok());
    voce(QStringLiteral("C"), QStringLiteral("1"), 30);

    // Same date: only the new item gets a row; the row changed by hand stays.
    auto n = pricelists::generaListino(db, testata(50), QStringLiteral("A1"), oggi);
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_EQ(*n, 1);
    EXPECT_EQ(righe(), 3);
    EXPECT_EQ(righe(QStringLiteral("codart = 'A' AND przart = 99")), 1);
    EXPECT_EQ(righe(QStringLiteral("codart = 'C' AND przart = 45")), 1);
    EXPECT_EQ(db.count(QStringLiteral("listini")).valueOr(-1), 1);
    EXPECT_EQ(db.count(QStringLiteral("listini"), {{QStringLiteral("perce"), 50}}).valueOr(-1), 1);

    // Another date: a new row for every item, beside the earlier ones.
    EXPECT_EQ(*pricelists::generaListino(db, testata(50, QDate(2026, 6, 1)), QStringLiteral("A1"), oggi), 3);
    EXPECT_EQ(righe(), 6);
}

TEST_F(GenerazioneListino, ARefusedHeaderWritesNothing)
{
    voce(QStringLiteral("A"), QStringLiteral("1"), 10);
    ASSERT_TRUE(pricelists::generaListino(db, testata(10), std::nullopt, oggi).ok());
    // A new list on a code in use: refused, and no row of it written.
    auto doppia = pricelists::generaListino(db, testata(10, QDate(2026, 9, 1)), std::nullopt, oggi);
    ASSERT_FALSE(doppia.ok());
    EXPECT_EQ(doppia.error(), pricelists::MessaggioListinoDoppio);
    EXPECT_EQ(righe(), 1);
    // A header gone: nothing written over another list.
    auto sparita = pricelists::generaListino(db, testata(10, QDate(2026, 9, 1)), QStringLiteral("Z9"), oggi);
    ASSERT_FALSE(sparita.ok());
    EXPECT_EQ(righe(), 1);
}

TEST_F(GenerazioneListino, AnEmptyItemTableSavesTheHeaderOnly)
{
    int chiamate = 0;
    auto n = pricelists::generaListino(db, testata(10), std::nullopt, oggi, [&](double, const QString &) { ++chiamate; });
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(*n, 0);
    EXPECT_EQ(chiamate, 0);
    EXPECT_EQ(db.count(QStringLiteral("listini")).valueOr(-1), 1);
}

TEST_F(GenerazioneListino, CountsPastTheSixteenBitLimitInBlocks)
{
    // 40,000 items, every fourth one not in the lists.
    ASSERT_TRUE(db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                       "INSERT INTO articoli (codart, desart, cofart, tipart) "
                                       "SELECT printf('ART%06d', i), 'D' || i, i, CASE WHEN i % 4 = 0 THEN '2' ELSE '1' END FROM n"))
                    .ok());
    QList<double> valori;
    auto n = pricelists::generaListino(db, testata(0), std::nullopt, oggi,
                                  [&](double v, const QString &) { valori.append(v); });
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_EQ(*n, 30000);
    EXPECT_EQ(righe(), 30000);
    EXPECT_EQ(righe(QStringLiteral("przart = cofart")), 30000);
    EXPECT_EQ(righe(QStringLiteral("codart = 'ART040000'")), 0);
    EXPECT_EQ(righe(QStringLiteral("codart = 'ART039999'")), 1);
    ASSERT_GT(valori.size(), 1);
    EXPECT_TRUE(std::is_sorted(valori.begin(), valori.end()));
    EXPECT_NEAR(valori.last(), 40000 * pricelists::passoGenerazione(40000), 1e-6);
    EXPECT_LE(valori.last(), pricelists::FondoScalaGenerazione);
    EXPECT_EQ(pricelists::passoGenerazione(3), 333.3333);
}

} // namespace
} // namespace vesk::test
