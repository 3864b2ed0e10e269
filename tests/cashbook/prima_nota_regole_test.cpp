// The cash-book sums: Dare, Avere and the balance by `da` and `tipo`, and
// the final balance from the opening balance's day on, whatever `tipo`.

#include "cashbook/prima_nota.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::cashbook;

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }
Decimal euro(double v) { return Decimal::fromDouble(v); }

struct Caso {
    const char *da;
    const char *tipo;
    double importo;
    double dare, avere, saldo;
};

TEST(SommePrimaNota, DareAvereAndTheBalanceFollowDaAndTipo)
{
    const Caso casi[] = {
        {"D", "F", 100, 100, 0, 100},
        {"D", "X", 50, -50, 0, -50},
        {"A", "F", 30, 0, 30, -30},
        {"A", "X", 30, 0, -30, 30},
        // Anything but "D" is Avere.
        {"", "F", 10, 0, 10, -10},
        {"Z", "F", 10, 0, 10, -10},
        // Blank-padded as an old row may hold them.
        {"D ", "F ", 7.25, 7.25, 0, 7.25},
    };
    for (const Caso &c : casi) {
        TotaliPrimaNota tot;
        aggiungiMovimento(tot, {}, t(c.da), t(c.tipo), euro(c.importo), QDate(2026, 3, 1));
        EXPECT_EQ(tot.dare, euro(c.dare)) << c.da << "/" << c.tipo;
        EXPECT_EQ(tot.avere, euro(c.avere)) << c.da << "/" << c.tipo;
        EXPECT_EQ(tot.saldo, euro(c.saldo)) << c.da << "/" << c.tipo;
        EXPECT_EQ(tot.movimenti, 1);
    }
}

TEST(SommePrimaNota, TheFinalBalanceTakesTheMovementsFromItsDayOn)
{
    SelezionePrimaNota s;
    s.saldoIniziale = euro(1000);
    s.dataSaldoIniziale = QDate(2026, 3, 1);
    TotaliPrimaNota tot;
    tot.finale = s.saldoIniziale;
    aggiungiMovimento(tot, s, t("D"), t("F"), euro(100), QDate(2026, 2, 28));   // before: not counted
    aggiungiMovimento(tot, s, t("D"), t("X"), euro(40), QDate(2026, 3, 1));     // sign of tipo ignored
    aggiungiMovimento(tot, s, t("A"), t("F"), euro(15.5), QDate(2026, 4, 2));
    aggiungiMovimento(tot, s, t("A"), t("F"), euro(1), QDate());                // no date: not counted
    EXPECT_EQ(tot.finale, euro(1024.5));
    EXPECT_EQ(tot.saldo, euro(100 - 40 - 15.5 - 1));
}

TEST(SommePrimaNota, TenthsOfCentsAddUpExactly)
{
    TotaliPrimaNota tot;
    for (int i = 0; i < 10; ++i)
        aggiungiMovimento(tot, {}, t("D"), t("F"), euro(0.1), QDate());
    EXPECT_EQ(tot.dare, euro(1));
}

TEST(SommePrimaNota, TheSelectionAlwaysNamesTheCompanyAndOnlyTheBoundsGiven)
{
    SelezionePrimaNota s;
    s.societa = 4;
    EXPECT_EQ(condizioneMovimenti(s).sql, t("codutente = ?"));
    s.categoria = 2;
    s.banca = 1;
    s.dal = QDate(2026, 1, 1);
    s.al = QDate(2026, 1, 31);
    const data::CondizioneSql c = condizioneMovimenti(s);
    EXPECT_EQ(c.sql, t("codutente = ? AND codcategoria = ? AND codclifor = ? AND datascadenza >= ? AND datascadenza <= ?"));
    const QVariantList attesi = {4, 2, 1, t("2026-01-01"), t("2026-01-31")};
    EXPECT_TRUE(std::equal(c.valori.begin(), c.valori.end(), attesi.begin(), attesi.end()));
}

} // namespace
