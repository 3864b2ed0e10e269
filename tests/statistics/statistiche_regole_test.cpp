// The purchase statistics runs without windows: the supplier rows by
// month of the invoice date (empty dates left out, years of one period in
// the same months, the supplier filter, the name of the first header, the
// additions rounded halves to even), the item-range mode with and without
// lines, each operator's rows kept apart; the item totals with their skip
// rules, empty values as 0, the closing pass and its exact roundings.

#include "statistiche_prova.h"

#include "statistics/statistiche_acquisti.h"

using namespace vesk;
using namespace vesk::statistics;
using vesk::test::q;

namespace {

class Statistiche : public test::StatisticheProva {
protected:
    data::Rows fornitori(int commesso = 1)
    {
        auto r = db.query(q("SELECT * FROM stafo01 WHERE codcom = ? AND codfor IS NOT NULL ORDER BY codfor"),
                          {commesso});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? *r : data::Rows{};
    }
    data::Rows righe(int commesso = 1)
    {
        auto r = db.query(q("SELECT * FROM stafo01 WHERE codcom = ? AND codfor IS NULL ORDER BY numero, bns"),
                          {commesso});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? *r : data::Rows{};
    }
    data::Rows articoli(int commesso = 1)
    {
        auto r = db.query(q("SELECT * FROM stati03 WHERE codcom = ? ORDER BY codart"), {commesso});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? *r : data::Rows{};
    }
    static SelezioneFornitori selezione(const char *dal = "", const char *al = "")
    {
        SelezioneFornitori s;
        s.societa = 1;
        s.commesso = 1;
        s.annoLavoro = 2026;
        s.dal = QDate::fromString(q(dal), Qt::ISODate);
        s.al = QDate::fromString(q(al), Qt::ISODate);
        return s;
    }
    static SelezioneArticoli selezioneArticoli(const char *dal = "", const char *al = "")
    {
        SelezioneArticoli s;
        s.societa = 1;
        s.commesso = 1;
        s.dal = QDate::fromString(q(dal), Qt::ISODate);
        s.al = QDate::fromString(q(al), Qt::ISODate);
        return s;
    }
};

TEST_F(Statistiche, SupplierRowsSumTheInvoicesByMonthOfTheInvoiceDate)
{
    // Two invoices of supplier 44 in March (the sum rounded halves to
    // even at each addition), one in May, one of the next year in March;
    // an invoice without invoice date; another company's invoice.
    fattura(1, 2026, 1, "2026-03-02", 44, "ALFA SRL", 10.005);
    fattura(1, 2026, 2, "2026-03-20", 44, "ALFA SRL NUOVA", 1.125);
    fattura(1, 2026, 3, "2026-05-10", 44, "ALFA SRL", 7);
    fattura(1, 2027, 1, "2027-03-01", 44, "ALFA SRL", 100);
    fattura(1, 2026, 4, "", 45, "BETA SPA", 50);
    fattura(1, 2026, 5, "2026-12-31", 46, "GAMMA", 3.5);
    fattura(2, 2026, 6, "2026-03-02", 44, "ALFA SRL", 1000);

    auto esito = elaboraFornitori(db, selezione());
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(*esito, EsitoStatistica::Fatta);
    const data::Rows r = fornitori();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].integer(q("codfor")), 44);
    EXPECT_EQ(r[0].text(q("desfor")), q("ALFA SRL"));
    EXPECT_EQ(r[0].integer(q("anno")), 2026);
    EXPECT_EQ(r[0].integer(q("codutente")), 1);
    // 10.005 -> 10.00 (half to even), + 1.125 = 11.125 -> 11.12, + 100 -> 111.12.
    EXPECT_DOUBLE_EQ(r[0].real(q("ip03")), 111.12);
    EXPECT_DOUBLE_EQ(r[0].real(q("ip05")), 7);
    EXPECT_DOUBLE_EQ(r[0].real(q("ip01")), 0);
    EXPECT_DOUBLE_EQ(r[0].real(q("tota")), 118.12);
    EXPECT_EQ(r[1].integer(q("codfor")), 46);
    EXPECT_DOUBLE_EQ(r[1].real(q("ip12")), 3.5);

    // A period and a supplier narrow the invoices read.
    SelezioneFornitori s = selezione("2026-03-01", "2026-04-30");
    s.fornitore = 44;
    ASSERT_TRUE(elaboraFornitori(db, s).ok());
    const data::Rows d = fornitori();
    ASSERT_EQ(d.size(), 1);
    EXPECT_DOUBLE_EQ(d[0].real(q("ip03")), 11.12);
    EXPECT_DOUBLE_EQ(d[0].real(q("tota")), 11.12);
    // An unknown supplier finds nothing, without a message of the rule.
    s.fornitore = 999;
    ASSERT_EQ(*elaboraFornitori(db, s), EsitoStatistica::Fatta);
    EXPECT_TRUE(fornitori().isEmpty());
}

TEST_F(Statistiche, ItemRangeModeCopiesTheLinesAndSumsOnlyTheInvoicesHoldingOne)
{
    fattura(1, 2026, 1, "2026-02-01", 44, "ALFA", 100);
    fattura(1, 2026, 2, "2026-02-05", 44, "ALFA", 30);
    fattura(1, 2026, 3, "2026-04-05", 45, "BETA", 20);
    riga(1, 2026, 1, 1, "B'1", 2, 5, 10);
    riga(1, 2026, 1, 2, "Z9", 1, 90, 90);
    riga(1, 2026, 2, 1, "Z9", 1, 30, 30);
    riga(1, 2026, 3, 1, "B2", 4, 5, 20);
    riga(1, 2026, 3, 2, "B3", 4, 5, 0);        // a zero total: never copied

    SelezioneFornitori s = selezione();
    s.articoloDal = q("B'1");
    s.articoloAl = q("B3");
    const auto controlla = [&] {
        auto esito = elaboraFornitori(db, s);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        ASSERT_EQ(*esito, EsitoStatistica::Fatta);
        const data::Rows l = righe();
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].text(q("codart")), q("B'1"));
        EXPECT_EQ(l[0].text(q("dsccliente")), q("ALFA"));
        EXPECT_DOUBLE_EQ(l[0].real(q("valven")), 10);
        EXPECT_DOUBLE_EQ(l[0].real(q("qua")), 2);
        EXPECT_EQ(l[0].text(q("datafa")), q("2026-02-01"));
        EXPECT_EQ(l[1].text(q("codart")), q("B2"));
        EXPECT_DOUBLE_EQ(l[1].real(q("tota")), 0);
        // Invoice 2 holds no line of the range: only 1 and 3 are summed.
        const data::Rows f = fornitori();
        ASSERT_EQ(f.size(), 2);
        EXPECT_DOUBLE_EQ(f[0].real(q("ip02")), 100);
        EXPECT_DOUBLE_EQ(f[1].real(q("ip04")), 20);
    };
    // The range holds most lines: read invoice by invoice.
    controlla();
    // Lines outside the range make it narrow: read through the item index,
    // with the same rows written.
    for (int i = 3; i < 203; ++i)
        riga(1, 2026, 2, i, qPrintable(QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'))), 1, 1, 1);
    controlla();

    // A range with no line: the operator's rows are emptied, no movements.
    s.articoloDal = q("ZZ");
    s.articoloAl = QString();
    ASSERT_EQ(*elaboraFornitori(db, s), EsitoStatistica::NessunMovimento);
    EXPECT_EQ(*db.count(q("stafo01"), {{q("codcom"), 1}}), 0);
}

TEST_F(Statistiche, EachOperatorReplacesOnlyHisOwnRows)
{
    fattura(1, 2026, 1, "2026-02-01", 44, "ALFA", 100);
    fattura(1, 2026, 2, "2026-06-01", 45, "BETA", 50);
    riga(1, 2026, 1, 1, "A1", 1, 10, 10);
    SelezioneFornitori primo = selezione();
    ASSERT_TRUE(elaboraFornitori(db, primo).ok());
    ASSERT_TRUE(elaboraArticoli(db, selezioneArticoli()).ok());
    SelezioneFornitori secondo = selezione("2026-06-01");
    secondo.commesso = 2;
    ASSERT_TRUE(elaboraFornitori(db, secondo).ok());
    SelezioneArticoli articoliSecondo = selezioneArticoli("2027-01-01");
    articoliSecondo.commesso = 2;
    ASSERT_EQ(*elaboraArticoli(db, articoliSecondo), EsitoStatistica::NessunMovimento);
    EXPECT_EQ(fornitori(1).size(), 2);
    EXPECT_EQ(fornitori(2).size(), 1);
    EXPECT_EQ(articoli(1).size(), 1);
    EXPECT_TRUE(articoli(2).isEmpty());
}

TEST_F(Statistiche, ItemTotalsFollowTheWorkedExampleAndTheFirstLineRead)
{
    // Invoice 7 of 2025 comes before invoice 9 of 2026: its line is the
    // first read of item A1, whatever order the rows were written in.
    fattura(1, 2026, 9, "", 44, "ALFA", 0, "2026-02-01");
    fattura(1, 2025, 7, "", 44, "ALFA", 0, "2025-12-01");
    riga(1, 2026, 9, 1, "A1", 5, 1.30, 6.50, q("22"), {}, "SECONDA");
    riga(1, 2025, 7, 1, "A1", 10, 1.20, 12.60, q("22"), {}, "PRIMA");
    auto esito = elaboraArticoli(db, selezioneArticoli());
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    const data::Rows r = articoli();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].text(q("desart")), q("PRIMA"));
    EXPECT_DOUBLE_EQ(r[0].real(q("cofart")), 1.20);
    EXPECT_DOUBLE_EQ(r[0].real(q("qua")), 15);
    EXPECT_DOUBLE_EQ(r[0].real(q("valcos")), 18.50);
    EXPECT_DOUBLE_EQ(r[0].real(q("valven")), 19.10);
    EXPECT_DOUBLE_EQ(r[0].real(q("ricarica")), 3.14);
    EXPECT_DOUBLE_EQ(r[0].real(q("przven")), 1.273);
    EXPECT_DOUBLE_EQ(r[0].real(q("cosmp")), 1.233);
    EXPECT_EQ(r[0].integer(q("codutente")), 1);

    // The period reads the document date.
    ASSERT_TRUE(elaboraArticoli(db, selezioneArticoli("2026-01-01")).ok());
    ASSERT_EQ(articoli().size(), 1);
    EXPECT_DOUBLE_EQ(articoli()[0].real(q("qua")), 5);
}

TEST_F(Statistiche, ItemTotalsSkipReferenceLinesCountEmptyValuesAsZeroAndKeepTheRange)
{
    fattura(1, 2026, 1, "", 44, "ALFA", 0, "2026-03-01");
    riga(1, 2026, 1, 1, "A1", 2, 1.5, 3);
    riga(1, 2026, 1, 2, "A1", QVariant(), 1.5, QVariant());        // empty quantity and total: 0
    riga(1, 2026, 1, 3, " ", 0, 0, 0, q(""), 2025);                // a reference line: skipped
    riga(1, 2026, 1, 4, "B'2", 0, 0, 0, q("00"));                  // quantity 0: no margin, no averages
    riga(1, 2026, 1, 5, "Z9", 1, 1, 1);                            // outside the range
    SelezioneArticoli s = selezioneArticoli();
    s.articoloDal = q("A");
    s.articoloAl = q("C");
    auto esito = elaboraArticoli(db, s);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    const data::Rows r = articoli();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].text(q("codart")), q("A1"));
    EXPECT_DOUBLE_EQ(r[0].real(q("qua")), 2);
    EXPECT_DOUBLE_EQ(r[0].real(q("valven")), 3);
    EXPECT_DOUBLE_EQ(r[0].real(q("valcos")), 3);
    EXPECT_DOUBLE_EQ(r[0].real(q("ricarica")), 0);
    EXPECT_EQ(r[1].text(q("codart")), q("B'2"));
    EXPECT_TRUE(r[1].isNull(q("ricarica")));
    EXPECT_TRUE(r[1].isNull(q("przven")));
    EXPECT_TRUE(r[1].isNull(q("cosmp")));

    // A range code beginning with a blank is no bound.
    s.articoloDal = q(" A");
    s.articoloAl = QString();
    ASSERT_TRUE(elaboraArticoli(db, s).ok());
    EXPECT_EQ(articoli().size(), 3);
    // No invoice of the company in the period.
    ASSERT_EQ(*elaboraArticoli(db, selezioneArticoli("2030-01-01")), EsitoStatistica::NessunMovimento);
    EXPECT_TRUE(articoli().isEmpty());
}

TEST(RegoleStatistiche, SkipRulesMeetTheirTestsOnlyOnValues)
{
    struct Caso {
        const char *nome;
        RigaAcquisto riga;
        bool esclusa;
    };
    const Decimal zero;
    const Decimal uno = Decimal::fromInt(1);
    const Caso casi[] = {
        {"all three zero", {0.0, zero, q("00"), std::nullopt, uno}, true},
        {"VAT code 22", {0.0, zero, q("22"), std::nullopt, uno}, false},
        {"empty VAT code", {0.0, zero, q(""), std::nullopt, uno}, false},
        {"VAT code not a number", {0.0, zero, q("E1"), std::nullopt, uno}, false},
        {"no cofart", {0.0, std::nullopt, q("00"), std::nullopt, uno}, false},
        {"empty quantity", {std::nullopt, zero, q("00"), std::nullopt, uno}, false},
        {"reference line without cost", {5.0, std::nullopt, q("22"), qint64(2025), zero}, true},
        {"reference line with cost", {5.0, std::nullopt, q("22"), qint64(2025), uno}, false},
        {"reference year 0", {5.0, std::nullopt, q("22"), qint64(0), zero}, false},
        {"reference line, cost empty", {5.0, std::nullopt, q("22"), qint64(2025), std::nullopt}, false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(rigaEsclusa(c.riga), c.esclusa) << c.nome;
    // The supplier-invoice lines carry no `cofart`: the first rule never skips.
    EXPECT_FALSE(righeConCofart());
}

TEST(RegoleStatistiche, QuotientsRoundHalvesToEvenExactly)
{
    const auto d = [](const char *t) { return *Decimal::parse(QString::fromUtf8(t)); };
    struct Caso {
        const char *a, *b;
        int decimali;
        const char *atteso;
    };
    const Caso casi[] = {
        {"19.10", "15", 3, "1.2733"}, {"18.50", "15", 3, "1.2333"}, {"60", "19.10", 2, "3.14"},
        {"0.0125", "1", 3, "0.012"},  {"0.0135", "1", 3, "0.014"},  {"-1", "8", 2, "-0.12"},
        {"1", "-3", 3, "-0.333"},
    };
    for (const Caso &c : casi) {
        const auto r = quoziente(d(c.a), d(c.b), c.decimali);
        ASSERT_TRUE(r) << c.a << "/" << c.b;
        EXPECT_EQ(*r, d(c.atteso).rounded(c.decimali)) << c.a << "/" << c.b;
    }
    EXPECT_FALSE(quoziente(d("1"), Decimal(), 2));
}

} // namespace
