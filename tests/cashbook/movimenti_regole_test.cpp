// The movements entered by hand: codes per company, taken at the save
// from the company's highest, a refused save leaving nothing and taking
// the same code at its next try, and the rewrite and delete of a movement
// gone meanwhile refused with nothing written.

#include "cashbook/prima_nota.h"
#include "sales/editor/cassa.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::cashbook;

namespace {

QString m(const char *s) { return QString::fromUtf8(s); }

class Movimenti : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = data::Database::open(test::home() + m("/cassa.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        data::Schema s;
        s.add(sales::editor::tabellaPnota());
        s.add(tabellaComepago());
        auto pronto = data::bringUpToDate(db, s, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    static MovimentoManuale movimento(int societa, const char *note = "NOTA")
    {
        MovimentoManuale mm;
        mm.societa = societa;
        mm.banca = 1;
        mm.descrizioneBanca = m("CASSA");
        mm.dataDocumento = QDate(2026, 3, 1);
        mm.importo = Decimal::fromInt(10);
        mm.note = m(note);
        return mm;
    }

    data::Database db;
};

TEST_F(Movimenti, CodesAreCountedPerCompanyAndARefusedSaveTakesItsCodeAgain)
{
    EXPECT_EQ(*registraMovimento(db, movimento(1)), 1);
    EXPECT_EQ(*registraMovimento(db, movimento(1)), 2);
    EXPECT_EQ(*registraMovimento(db, movimento(2)), 1);
    // A note longer than its column: refused, nothing written.
    auto rifiutato = registraMovimento(db, movimento(1, "UNA NOTA DECISAMENTE TROPPO LUNGA PER LA COLONNA"));
    EXPECT_FALSE(rifiutato.ok());
    EXPECT_EQ(*db.count(m("pnota")), 3);
    EXPECT_EQ(*registraMovimento(db, movimento(1)), 3);
}

TEST_F(Movimenti, TheFiveStartingCategoriesComeWithTheDatabase)
{
    auto righe = db.query(m("SELECT codcategoria, dsccategoria FROM comepago ORDER BY codcategoria"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 5);
    EXPECT_EQ(righe->at(0).text(m("dsccategoria")), m("INCASSI DA CLIENTI"));
    EXPECT_EQ(righe->at(4).text(m("dsccategoria")), m("ALTRI MOVIMENTI"));
}

TEST_F(Movimenti, AMovementGoneIsNeitherRewrittenNorDeleted)
{
    ASSERT_EQ(*registraMovimento(db, movimento(1)), 1);
    // Another company's movement 1 is not this one.
    Status riscritto = aggiornaMovimento(db, 1, movimento(2), true);
    EXPECT_EQ(riscritto.causa(), Causa::Scomparsa);
    EXPECT_EQ(riscritto.error(), MsgMovimentoScomparso);
    EXPECT_EQ(eliminaMovimento(db, 2, 1).causa(), Causa::Scomparsa);
    EXPECT_EQ(*db.count(m("pnota")), 1);
    EXPECT_TRUE(eliminaMovimento(db, 1, 1).ok());
    EXPECT_EQ(eliminaMovimento(db, 1, 1).error(), MsgMovimentoScomparso);
}

} // namespace
