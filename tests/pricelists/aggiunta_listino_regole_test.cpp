// Adding an item to a price list: always a new row with the item's data
// as each list kind copies it, refused for the same list, item and date,
// nothing written for an item gone; and the supplier row deleted by list,
// item and date.

#include "pricelists/aggiunta_listino.h"
#include "items/magazzino_prova.h"

namespace vesk::test {
namespace {

using pricelists::RigheListino;

class AggiuntaListinoRegole : public MagazzinoProva {
protected:
    void SetUp() override
    {
        MagazzinoProva::SetUp();
        articolo(QStringLiteral("A100"),
                 {{QStringLiteral("desart"), QStringLiteral("VITE A TESTA PIANA")},
                  {QStringLiteral("desfor"), QStringLiteral("ROSSI SPA")},
                  {QStringLiteral("ivart"), QStringLiteral("22")},
                  {QStringLiteral("cofart"), 7.5},
                  {QStringLiteral("umvrt"), QStringLiteral("PZ")},
                  {QStringLiteral("umart"), QStringLiteral("CF")},
                  {QStringLiteral("imbart"), 12},
                  {QStringLiteral("codafo"), QStringLiteral("R-77")},
                  {QStringLiteral("desgru"), QStringLiteral("FERRAMENTA")},
                  {QStringLiteral("cobart"), 10.0},
                  {QStringLiteral("sc1art"), 10.0},
                  {QStringLiteral("sc2art"), 5.0},
                  {QStringLiteral("sc3art"), 2.0},
                  {QStringLiteral("scomag"), QStringLiteral("10+1")},
                  {QStringLiteral("conai"), 0.2}});
        articolo(QStringLiteral("B200"), {{QStringLiteral("desart"), QStringLiteral("BULLONE")}});
    }

    qint64 quante(const QString &tabella) { return db.count(tabella).valueOr(-1); }

    const QDate gennaio{2026, 1, 1};
    const QDate giugno{2026, 6, 1};
};

TEST_F(AggiuntaListinoRegole, ASalesRowTakesTheSalesUnitAndNoPrice)
{
    auto r = pricelists::aggiungiArticoloAListino(db, RigheListino::Vendita, QStringLiteral("001"), gennaio,
                                             QStringLiteral("A100"));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    const data::Row scritta = riga(QStringLiteral("listi01"), QStringLiteral("codart"), QStringLiteral("A100"));
    EXPECT_EQ(scritta.text(QStringLiteral("codlis")), QStringLiteral("001"));
    EXPECT_EQ(scritta.text(QStringLiteral("desart")), QStringLiteral("VITE A TESTA PIANA"));
    EXPECT_EQ(scritta.text(QStringLiteral("umart")), QStringLiteral("PZ"));
    EXPECT_EQ(scritta.text(QStringLiteral("ivart")), QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(scritta.real(QStringLiteral("cofart")), 7.5);
    EXPECT_EQ(scritta.text(QStringLiteral("codafo")), QStringLiteral("R-77"));
    EXPECT_EQ(scritta.text(QStringLiteral("desfor")), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(scritta.text(QStringLiteral("desgru")), QStringLiteral("FERRAMENTA"));
    EXPECT_EQ(scritta.text(QStringLiteral("datval")).left(10), QStringLiteral("2026-01-01"));
    EXPECT_FALSE(scritta.isNull(QStringLiteral("ricart")));
    EXPECT_DOUBLE_EQ(scritta.real(QStringLiteral("ricart")), 0);
    for (const char *vuoto : {"przart", "scopro", "przpro", "datpri", "datprf", "FConv", "imbart"})
        EXPECT_TRUE(scritta.isNull(QString::fromLatin1(vuoto))) << vuoto;
    // The row handed back is the row written.
    EXPECT_EQ(r->text(QStringLiteral("codart")), QStringLiteral("A100"));
    EXPECT_EQ(r->text(QStringLiteral("codlis")), QStringLiteral("001"));
    EXPECT_EQ(r->text(QStringLiteral("datval")).left(10), QStringLiteral("2026-01-01"));
}

TEST_F(AggiuntaListinoRegole, ASupplierRowTakesThePurchaseUnitDiscountsAndLevy)
{
    auto r = pricelists::aggiungiArticoloAListino(db, RigheListino::Fornitore, QStringLiteral("F1"), gennaio,
                                             QStringLiteral("A100"));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(quante(QStringLiteral("listi01")), 0);
    const data::Row s = riga(QStringLiteral("listi02"), QStringLiteral("codart"), QStringLiteral("A100"));
    EXPECT_EQ(s.text(QStringLiteral("codlis")), QStringLiteral("F1"));
    EXPECT_EQ(s.text(QStringLiteral("umart")), QStringLiteral("CF"));
    EXPECT_DOUBLE_EQ(s.real(QStringLiteral("cobart")), 10.0);
    EXPECT_DOUBLE_EQ(s.real(QStringLiteral("sc1art")), 10.0);
    EXPECT_DOUBLE_EQ(s.real(QStringLiteral("sc2art")), 5.0);
    EXPECT_DOUBLE_EQ(s.real(QStringLiteral("sc3art")), 2.0);
    EXPECT_EQ(s.text(QStringLiteral("scomag")), QStringLiteral("10+1"));
    EXPECT_DOUBLE_EQ(s.real(QStringLiteral("conan")), 0.2);
    EXPECT_DOUBLE_EQ(s.real(QStringLiteral("cofart")), 7.5);
    EXPECT_EQ(s.text(QStringLiteral("ivart")), QStringLiteral("22"));
    EXPECT_EQ(s.text(QStringLiteral("desfor")), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(s.text(QStringLiteral("datval")).left(10), QStringLiteral("2026-01-01"));
}

// The same list, item and date is refused, for either kind; another date
// or another list is a row of its own; the rows already there keep their
// data (the adder never writes over another row).
TEST_F(AggiuntaListinoRegole, TheSameDateIsRefusedAnotherDateIsANewRow)
{
    for (RigheListino tipo : {RigheListino::Vendita, RigheListino::Fornitore}) {
        const QString tabella = pricelists::tabellaRighe(tipo);
        const QString lis = QStringLiteral("01");
        ASSERT_TRUE(pricelists::aggiungiArticoloAListino(db, tipo, lis, gennaio, QStringLiteral("B200")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET cofart = 99"))
                        .ok());
        auto doppio = pricelists::aggiungiArticoloAListino(db, tipo, lis, gennaio, QStringLiteral("B200"));
        ASSERT_FALSE(doppio.ok());
        EXPECT_EQ(doppio.error(), pricelists::ArticoloGiaInListino);
        EXPECT_EQ(quante(tabella), 1);

        ASSERT_TRUE(pricelists::aggiungiArticoloAListino(db, tipo, lis, giugno, QStringLiteral("B200")).ok());
        ASSERT_TRUE(pricelists::aggiungiArticoloAListino(db, tipo, QStringLiteral("02"), gennaio, QStringLiteral("B200")).ok());
        ASSERT_TRUE(pricelists::aggiungiArticoloAListino(db, tipo, lis, gennaio, QStringLiteral("A100")).ok());
        EXPECT_EQ(quante(tabella), 4);
        auto vecchia = db.first(QStringLiteral("SELECT cofart, desart FROM ") + tabella +
                                    QStringLiteral(" WHERE codlis = ? AND codart = ? AND datval = ?"),
                                {lis, QStringLiteral("B200"), gennaio});
        ASSERT_TRUE(vecchia.ok() && *vecchia);
        EXPECT_DOUBLE_EQ((*vecchia)->real(QStringLiteral("cofart")), 99);
        EXPECT_EQ((*vecchia)->text(QStringLiteral("desart")), QStringLiteral("BULLONE"));
    }
}

TEST_F(AggiuntaListinoRegole, AnItemGoneWritesNothing)
{
    auto r = pricelists::aggiungiArticoloAListino(db, RigheListino::Vendita, QStringLiteral("001"), gennaio,
                                             QStringLiteral("ZZZ"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().causa, Causa::Scomparsa);
    EXPECT_EQ(quante(QStringLiteral("listi01")), 0);
}

TEST_F(AggiuntaListinoRegole, TheSupplierRowIsDeletedByListItemAndDate)
{
    for (const auto &[lis, data] : {std::pair{QStringLiteral("F1"), gennaio}, std::pair{QStringLiteral("F1"), giugno},
                                    std::pair{QStringLiteral("F2"), gennaio}})
        ASSERT_TRUE(pricelists::aggiungiArticoloAListino(db, RigheListino::Fornitore, lis, data, QStringLiteral("A100")).ok());
    auto fatto = pricelists::eliminaRigaListinoFornitore(db, QStringLiteral("F1"), QStringLiteral("A100"), giugno);
    ASSERT_TRUE(fatto.ok());
    EXPECT_TRUE(*fatto);
    auto rimaste = db.query(QStringLiteral("SELECT codlis, datval FROM listi02 ORDER BY codlis, datval"));
    ASSERT_TRUE(rimaste.ok());
    ASSERT_EQ(rimaste->size(), 2);
    EXPECT_EQ(rimaste->at(0).text(QStringLiteral("codlis")) + rimaste->at(0).text(QStringLiteral("datval")).left(10),
              QStringLiteral("F12026-01-01"));
    EXPECT_EQ(rimaste->at(1).text(QStringLiteral("codlis")), QStringLiteral("F2"));
    auto ancora = pricelists::eliminaRigaListinoFornitore(db, QStringLiteral("F1"), QStringLiteral("A100"), giugno);
    ASSERT_TRUE(ancora.ok());
    EXPECT_FALSE(*ancora);
}

} // namespace
} // namespace vesk::test
