// The rows of a sales price list: the cost refresh of a whole list, the
// row editor's price computation, and saving one row by list, item and
// validity date.

#include "pricelists/righe_listino_vendita.h"

#include "items/magazzino_prova.h"

using namespace vesk;
using namespace vesk::data;
using vesk::test::MagazzinoProva;

namespace {

class RigheListinoVendita : public MagazzinoProva {
protected:
    void riga(const QString &codlis, const QString &codart, const QVariant &datval, const Values &campi = {})
    {
        Values v{{QStringLiteral("codlis"), codlis}, {QStringLiteral("codart"), codart},
                 {QStringLiteral("datval"), datval},  {QStringLiteral("desart"), QString(QStringLiteral("RIGA ") + codart)},
                 {QStringLiteral("cofart"), 1.0},     {QStringLiteral("przart"), 2.0},
                 {QStringLiteral("fl2art"), QStringLiteral("X")}};
        unisci(v, campi);
        ASSERT_TRUE(db.insert(QStringLiteral("listi01"), v).ok());
    }

    Row letta(const QString &codlis, const QString &codart, const QString &datval)
    {
        auto r = db.first(QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? AND codart = ? AND datval IS ?"),
                          {codlis, codart, datval.isEmpty() ? QVariant() : QVariant(datval)});
        EXPECT_TRUE(r.ok() && r->has_value()) << codart.toStdString() << " " << datval.toStdString();
        return r && r->has_value() ? **r : Row();
    }
};

} // namespace

TEST_F(RigheListinoVendita, CostRefreshTakesTheItemsCostOnlyInTheListAndKeepsRowsOfMissingItems)
{
    articolo(QStringLiteral("A1"), {{QStringLiteral("cofart"), 7.5}});
    articolo(QStringLiteral("A2"), {{QStringLiteral("cofart"), 3.25}});
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2024-01-01"));
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"));
    riga(QStringLiteral("001"), QStringLiteral("A2"), QVariant());
    riga(QStringLiteral("001"), QStringLiteral("GONE"), QStringLiteral("2024-01-01"), {{QStringLiteral("cofart"), 9.0}});
    riga(QStringLiteral("002"), QStringLiteral("A1"), QStringLiteral("2024-01-01"));

    ASSERT_TRUE(pricelists::aggiornaCostiListino(db, QStringLiteral("001")).ok());

    struct Caso {
        const char *codlis, *codart, *datval;
        double costo;
    };
    for (const Caso &c : {Caso{"001", "A1", "2024-01-01", 7.5}, Caso{"001", "A1", "2025-01-01", 7.5},
                          Caso{"001", "A2", "", 3.25}, Caso{"001", "GONE", "2024-01-01", 9.0},
                          Caso{"002", "A1", "2024-01-01", 1.0}}) {
        const Row r = letta(QString::fromLatin1(c.codlis), QString::fromLatin1(c.codart), QString::fromLatin1(c.datval));
        EXPECT_DOUBLE_EQ(r.real(QStringLiteral("cofart")), c.costo) << c.codlis << " " << c.codart << " " << c.datval;
    }
}

TEST_F(RigheListinoVendita, PriceComputationKeepsTheTypedDecimalsOfTheMarkup)
{
    struct Caso {
        double costo, ricarico, sconto, costoArticolo;
        double prezzo;
        std::optional<double> margine, promo, marginePromo;
    };
    const Caso casi[] = {
        {10, 30, 0, 0, 13, 23.0769, std::nullopt, std::nullopt},
        {10, 12.5, 0, 0, 11.25, 11.1111, std::nullopt, std::nullopt},
        {10, 13.5, 0, 0, 11.35, 11.8943, std::nullopt, std::nullopt},
        {0, 30, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt},
        {10, 30, 10, 10, 13, 23.0769, 11.7, 17.0},
        {10, 30, 10, 0, 13, 23.0769, 11.7, std::nullopt},
        {10, -100, 10, 5, 0, std::nullopt, 0.0, std::nullopt},
    };
    for (const Caso &c : casi) {
        const auto d = [](double v) { return Decimal::fromDouble(v); };
        const auto r = pricelists::calcolaPrezzoListino(d(c.costo), d(c.ricarico), d(c.sconto), d(c.costoArticolo));
        SCOPED_TRACE(testing::Message() << c.costo << " " << c.ricarico << " " << c.sconto);
        EXPECT_EQ(r.prezzo, d(c.prezzo));
        ASSERT_EQ(r.margine.has_value(), c.margine.has_value());
        if (c.margine) {
            EXPECT_EQ(*r.margine, d(*c.margine));
        }
        ASSERT_EQ(r.prezzoPromo.has_value(), c.promo.has_value());
        if (c.promo) {
            EXPECT_EQ(*r.prezzoPromo, d(*c.promo));
        }
        ASSERT_EQ(r.marginePromo.has_value(), c.marginePromo.has_value());
        if (c.marginePromo) {
            EXPECT_EQ(*r.marginePromo, d(*c.marginePromo));
        }
    }
}

TEST_F(RigheListinoVendita, SavingWritesOnlyTheChosenDatesRowAndKeepsItsFlag)
{
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2024-01-01"),
         {{QStringLiteral("przpro"), 5.0}, {QStringLiteral("desfor"), QStringLiteral("ROSSI")}});
    riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"));

    pricelists::ValoriRigaListino v;
    v.desart = QStringLiteral("NUOVA");
    v.umart = QStringLiteral("KG");
    v.ivart = QStringLiteral("10");
    v.ricart = Decimal::fromDouble(12.5);
    v.przart = Decimal::fromDouble(11.25);
    v.imbart = 6;
    v.data = QDate(2024, 6, 1);
    ASSERT_TRUE(pricelists::salvaRigaListino(db, {QStringLiteral("001"), QStringLiteral("A1"), QDate(2024, 1, 1)}, v).ok());

    const Row scritta = letta(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2024-06-01"));
    EXPECT_EQ(scritta.text(QStringLiteral("desart")), QStringLiteral("NUOVA"));
    EXPECT_EQ(scritta.text(QStringLiteral("umart")), QStringLiteral("KG"));
    EXPECT_EQ(scritta.text(QStringLiteral("ivart")), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(scritta.real(QStringLiteral("ricart")), 12.5);
    EXPECT_DOUBLE_EQ(scritta.real(QStringLiteral("przart")), 11.25);
    EXPECT_EQ(scritta.integer(QStringLiteral("imbart")), 6);
    EXPECT_EQ(scritta.text(QStringLiteral("datreg")).left(10), QStringLiteral("2024-06-01"));
    EXPECT_EQ(scritta.text(QStringLiteral("fl2art")), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(scritta.real(QStringLiteral("przpro")), 5.0);
    EXPECT_EQ(scritta.text(QStringLiteral("desfor")), QStringLiteral("ROSSI"));
    const Row altra = letta(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"));
    EXPECT_EQ(altra.text(QStringLiteral("desart")), QStringLiteral("RIGA A1"));

    // No date typed: the row keeps its dates.
    v.data = QDate();
    v.desart = QStringLiteral("ANCORA");
    ASSERT_TRUE(pricelists::salvaRigaListino(db, {QStringLiteral("001"), QStringLiteral("A1"), QDate(2024, 6, 1)}, v).ok());
    EXPECT_EQ(letta(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2024-06-01")).text(QStringLiteral("desart")),
              QStringLiteral("ANCORA"));

    // A date the list already holds for the item is refused, nothing written.
    v.data = QDate(2025, 1, 1);
    EXPECT_FALSE(pricelists::salvaRigaListino(db, {QStringLiteral("001"), QStringLiteral("A1"), QDate(2024, 6, 1)}, v).ok());
    EXPECT_EQ(letta(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01")).text(QStringLiteral("desart")),
              QStringLiteral("RIGA A1"));
    // A row no longer on file.
    EXPECT_FALSE(pricelists::salvaRigaListino(db, {QStringLiteral("001"), QStringLiteral("A1"), QDate(2023, 1, 1)}, v).ok());
}

TEST(PrezzoDaRicarico, ExactAndRoundedOnceToTheCent)
{
    struct Caso {
        const char *costo, *ricarico, *prezzo;
    };
    // 10 × 1,335 is 13,35 exactly (in binary floating point it falls a
    // hair short and would round to 13,34); halves go to the even cent.
    for (const Caso &c : {Caso{"10", "30", "13"}, Caso{"10", "33.5", "13.35"}, Caso{"1.05", "50", "1.58"},
                          Caso{"1.15", "50", "1.72"}, Caso{"0.3333", "10", "0.37"}, Caso{"10", "0", "10"},
                          Caso{"10", "-100", "0"}, Caso{"0", "30", "0"}, Caso{"123456.7891", "12.25", "138580.25"}}) {
        const Decimal prezzo = pricelists::prezzoDaRicarico(*Decimal::parse(QString::fromLatin1(c.costo)),
                                                       *Decimal::parse(QString::fromLatin1(c.ricarico)));
        EXPECT_EQ(prezzo, *Decimal::parse(QString::fromLatin1(c.prezzo))) << c.costo << " " << c.ricarico;
    }
}

TEST(RicaricoDaPrezzo, ExactToTwoDecimalsAndNoneWithoutACost)
{
    struct Caso {
        const char *costo, *prezzo, *ricarico;     // empty: none
    };
    for (const Caso &c : {Caso{"10", "13", "30"}, Caso{"10", "12.34", "23.4"}, Caso{"3", "4", "33.33"},
                          Caso{"3", "5", "66.67"}, Caso{"10", "5", "-50"}, Caso{"8", "8.0001", "0"},
                          Caso{"0", "10", ""}}) {
        const auto r = pricelists::ricaricoDaPrezzo(*Decimal::parse(QString::fromLatin1(c.costo)),
                                               *Decimal::parse(QString::fromLatin1(c.prezzo)));
        if (QByteArray(c.ricarico).isEmpty()) {
            EXPECT_FALSE(r.has_value()) << c.costo;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.costo << " " << c.prezzo;
        EXPECT_EQ(*r, *Decimal::parse(QString::fromLatin1(c.ricarico))) << c.costo << " " << c.prezzo;
    }
}
