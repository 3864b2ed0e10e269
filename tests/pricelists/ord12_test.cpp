// The supplier-list contents ord12 driven as a user drives them: only the
// rows of its own list, taken anew when opened for another; Enter computing
// the net cost (the worked example, a goods discount with a negative part
// refused); "Elimina" asking, then deleting the row by list, item and date;
// F3 adding through Art15f and going to the new row; the way back to ORD08.

#include "tables/finestre_prova.h"

#include "pricelists/ORD08.h"
#include "items/articoli.h"
#include "pricelists/righe_listino_vendita.h"
#include "pricelists/contenuto_listino.h"
#include "pricelists/ord12.h"
#include "pricelists/riga_listino.h"

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString ScontoNegativo =
    QStringLiteral("ATTENZIONE !!!. Sconto M.: i pezzi pagati e quelli in omaggio non possono essere negativi.");

class Ord12Prova : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        riga(u"F1", u"A001", u"2025-01-01", 10.0, 10, 5, 0, u"10+1", 0.2);
        riga(u"F1", u"A001", u"2025-06-01", 12.0, 0, 0, 0, u"", 0);
        riga(u"F1", u"B002", u"2025-01-01", 8.0, 0, 0, 0, u"", 0);
        riga(u"F2", u"C003", u"2025-01-01", 3.0, 0, 0, 0, u"", 0);
        inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("Z009")},
                                               {QStringLiteral("desart"), QStringLiteral("ZETA")},
                                               {QStringLiteral("umart"), QStringLiteral("PZ")},
                                               {QStringLiteral("cobart"), 5.0},
                                               {QStringLiteral("prisec"), 1}});
    }

    void riga(QStringView codlis, QStringView codart, QStringView datval, double cobart, double sc1, double sc2,
              double sc3, QStringView scomag, double conan)
    {
        inserisci(QStringLiteral("listi02"),
                  {{QStringLiteral("codlis"), codlis.toString()}, {QStringLiteral("codart"), codart.toString()},
                   {QStringLiteral("desart"), QString(QStringLiteral("ARTICOLO ") + codart.toString())},
                   {QStringLiteral("datval"), datval.toString()}, {QStringLiteral("cobart"), cobart},
                   {QStringLiteral("sc1art"), sc1}, {QStringLiteral("sc2art"), sc2}, {QStringLiteral("sc3art"), sc3},
                   {QStringLiteral("scomag"), scomag.isEmpty() ? QVariant() : scomag.toString()},
                   {QStringLiteral("conan"), conan}});
    }

    ord12 *apriOrd12(const QString &codlis, const QDate &validita)
    {
        auto *w = qobject_cast<ord12 *>(
            mostraListino(ord12::nome, nullptr, codlis, QStringLiteral("LISTINO ") + codlis, validita));
        EXPECT_TRUE(w);
        return w;
    }

    static QStringList chiavi(ord12 *w)
    {
        QStringList out;
        for (int r = 0; r < w->righe(); ++r)
            out << w->valore(r, QStringLiteral("codart")).toString() + u'@' +
                       w->valore(r, QStringLiteral("datval")).toString().left(10);
        return out;
    }

    std::optional<data::Row> rigaDb(const QString &codlis, const QString &codart, const QString &datval)
    {
        auto r = db.first(QStringLiteral("SELECT * FROM listi02 WHERE codlis = ? AND codart = ? AND datval = ?"),
                          {codlis, codart, datval});
        EXPECT_TRUE(r.ok());
        return r.valueOr(std::nullopt);
    }
};

TEST_F(Ord12Prova, ShowsOnlyItsOwnListAndTakesTheNextOne)
{
    auto *w = apriOrd12(QStringLiteral("F1"), QDate(2025, 6, 1));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Articoli"));
    EXPECT_EQ(chiavi(w), QStringLiteral("A001@2025-01-01 A001@2025-06-01 B002@2025-01-01").split(u' '));
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("  F1  LISTINO F1"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("Valido dal 01/06/2025"));
    EXPECT_EQ(w->DBGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("CostoB"));
    scrivi(w->codw, QStringLiteral("B"));
    EXPECT_EQ(chiavi(w), QStringList{QStringLiteral("B002@2025-01-01")});

    EXPECT_EQ(apriOrd12(QStringLiteral("F2"), QDate(2025, 1, 1)), w);
    EXPECT_EQ(w->listino(), QStringLiteral("F2"));
    EXPECT_TRUE(w->codw->text().isEmpty());
    EXPECT_EQ(chiavi(w), QStringList{QStringLiteral("C003@2025-01-01")});

    test::attendi(pricelists::ListinoSenzaArticoli);
    apriOrd12(QStringLiteral("F9"), QDate(2025, 1, 1));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->righe(), 0);
    EXPECT_TRUE(w->deslisw->text().isEmpty());
    EXPECT_TRUE(w->Label6->text().isEmpty());
}

// 10.00 less 10%, 5% and 0%, "10+1", plus 0.20: 7.97273, stamped with the
// list's date and stored when the row is left.
TEST_F(Ord12Prova, EnterComputesTheNetCostOfTheRow)
{
    auto *w = apriOrd12(QStringLiteral("F1"), QDate(2025, 9, 1));
    ASSERT_TRUE(w);
    w->vaiARiga(0);
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_NEAR(w->valore(0, QStringLiteral("cofart")).toDouble(), 7.97273, 1e-9);
    EXPECT_EQ(w->valore(0, QStringLiteral("datval")).toString().left(10), QStringLiteral("2025-09-01"));
    w->vaiARiga(2);
    auto scritta = rigaDb(QStringLiteral("F1"), QStringLiteral("A001"), QStringLiteral("2025-09-01"));
    ASSERT_TRUE(scritta);
    EXPECT_NEAR(scritta->real(QStringLiteral("cofart")), 7.97273, 1e-9);
    EXPECT_FALSE(rigaDb(QStringLiteral("F1"), QStringLiteral("A001"), QStringLiteral("2025-01-01")));
}

// A goods discount with a negative part is refused with the cost's own
// message and the row is left as it was; one with nothing paid leaves the
// net at the discounted cost.
TEST_F(Ord12Prova, ANegativeGoodsDiscountIsRefused)
{
    auto *w = apriOrd12(QStringLiteral("F1"), QDate(2025, 9, 1));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->scriviCella(2, QStringLiteral("scomag"), QStringLiteral("3+-3")));
    w->vaiARiga(2);
    test::attendi(ScontoNegativo);
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->valore(2, QStringLiteral("cofart")).isNull());
    EXPECT_EQ(w->valore(2, QStringLiteral("datval")).toString().left(10), QStringLiteral("2025-01-01"));

    ASSERT_TRUE(w->scriviCella(2, QStringLiteral("scomag"), QStringLiteral("+1")));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_NEAR(w->valore(2, QStringLiteral("cofart")).toDouble(), 8.0, 1e-9);
}

TEST_F(Ord12Prova, EliminaAsksThenDeletesTheRowOfThatDate)
{
    auto *w = apriOrd12(QStringLiteral("F1"), QDate(2025, 9, 1));
    ASSERT_TRUE(w);
    w->vaiARiga(1);
    test::attendi(items::DomandaEliminaArticolo, Risposta::No);
    clic(w->Command6);
    EXPECT_EQ(w->righe(), 3);
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(chiavi(w), QStringLiteral("A001@2025-01-01 B002@2025-01-01").split(u' '));
    EXPECT_TRUE(rigaDb(QStringLiteral("F1"), QStringLiteral("A001"), QStringLiteral("2025-01-01")));
    EXPECT_FALSE(rigaDb(QStringLiteral("F1"), QStringLiteral("A001"), QStringLiteral("2025-06-01")));
    EXPECT_EQ(righe(QStringLiteral("listi02")), 3);
}

// F3 opens Art15f from the current row's code; the item chosen becomes a
// new row of this window's list with its date, and the grid goes to it.
TEST_F(Ord12Prova, F3AddsThroughTheSupplierAdder)
{
    auto *w = apriOrd12(QStringLiteral("F1"), QDate(2025, 9, 1));
    ASSERT_TRUE(w);
    w->vaiARiga(2);
    QTest::keyClick(w->DBGrid1, Qt::Key_F3);
    auto *a = aperta<Art15f>(Art15f::nome);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->codarw->text(), QStringLiteral("B002"));
    scrivi(a->codarw, QStringLiteral("Z"));
    a->flex1->setCurrentIndex(a->flex1->model()->index(0, 0));
    QTest::keyClick(a->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art15f::nome));
    auto nuova = rigaDb(QStringLiteral("F1"), QStringLiteral("Z009"), QStringLiteral("2025-09-01"));
    ASSERT_TRUE(nuova);
    EXPECT_DOUBLE_EQ(nuova->real(QStringLiteral("cobart")), 5.0);
    ASSERT_EQ(w->righe(), 4);
    ASSERT_GE(w->rigaCorrente(), 0);
    EXPECT_EQ(w->valore(w->rigaCorrente(), QStringLiteral("codart")).toString(), QStringLiteral("Z009"));
}

TEST_F(Ord12Prova, TheWayBackOpensThePicker)
{
    auto *w = apriOrd12(QStringLiteral("F1"), QDate(2025, 9, 1));
    ASSERT_TRUE(w);
    clic(w->Cmdesc);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ord12::nome));
    EXPECT_TRUE(eAperta(ORD08::nome));
}

} // namespace
