// The agents' turnover read for the reports: which invoices a selection
// takes, their lines in order, the commission by price list and by markup
// bands on the worked examples, credit notes, and the exact sums.

#include "testbase.h"

#include "core/contesto.h"
#include "commissions/commissions.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "pricelists/pricelists.h"
#include "sales/invoicing/fatturato_agente.h"
#include "sales/invoicing/invoicing.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::invoicing;

namespace {

QString sa(const char *t) { return QString::fromUtf8(t); }

struct Fattura {
    qint64 numero;
    const char *data = "2025-03-10";
    QVariant totimp = 1000.0;
    const char *codlis = "A";
    int agente = 5;
    int cliente = 1;
    int anno = 2025;
    int societa = 1;
    const char *tipo = "FATTIMM";
};

struct Riga {
    qint64 numero;
    int bns;
    const char *articolo;
    QVariant prezzo, costo, totale;
};

QList<qint64> numeri(const QList<FatturaAgente> &f)
{
    QList<qint64> n;
    for (const auto &x : f)
        n.append(x.numero);
    return n;
}

class Fatturato : public testing::Test {
protected:
    void SetUp() override
    {
        data::Schema schema;
        tables::registerTables(schema);
        suppliers::registerTables(schema);
        pricelists::registerTables(schema);
        commissions::registerTables(schema);
        customers::registerTables(schema);
        registerTables(schema);
        auto aperto = data::Database::open(test::home() + sa("/fatturato.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        contesto().codice_societa = 1;
        inserisci("agenti", {{sa("codage"), 5}, {sa("dscagente"), sa("BIANCHI")}});
        inserisci("agenti", {{sa("codage"), 6}, {sa("dscagente"), sa("VERDI")}});
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sa(tabella), v);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    void fattura(const Fattura &f)
    {
        inserisci("fatte", {{sa("codutente"), f.societa}, {sa("anno"), f.anno}, {sa("numero"), f.numero},
                            {sa("dataor"), sa(f.data)}, {sa("cliente"), f.cliente},
                            {sa("dsccliente"), QString(sa("CLIENTE ") + QString::number(f.cliente))},
                            {sa("dscsede"), sa("SEDE")}, {sa("codlis"), sa(f.codlis)}, {sa("agente"), f.agente},
                            {sa("tipodoc"), sa(f.tipo)}, {sa("totimp"), f.totimp},
                            {sa("totiva"), f.totimp.isNull() ? QVariant() : QVariant(f.totimp.toDouble() * 0.22)},
                            {sa("totale"), f.totimp.isNull() ? QVariant() : QVariant(f.totimp.toDouble() * 1.22)}});
    }

    void riga(const Riga &r, int anno = 2025, int societa = 1)
    {
        inserisci("fatmo", {{sa("codute"), societa}, {sa("bannoc"), anno}, {sa("bnumer"), r.numero},
                            {sa("bns"), r.bns}, {sa("articoli"), sa(r.articolo)}, {sa("prezzo"), r.prezzo},
                            {sa("costof"), r.costo}, {sa("totrig"), r.totale}});
    }

    QList<FatturaAgente> leggi(const SelezioneFatturato &s)
    {
        auto f = leggiFatturato(db, s);
        EXPECT_TRUE(f.ok()) << f.error().toStdString();
        return f.ok() ? *f : QList<FatturaAgente>();
    }

    static SelezioneFatturato base(bool daTabella = false)
    {
        SelezioneFatturato s;
        s.agente = 5;
        s.anno = 2025;
        s.daTabella = daTabella;
        return s;
    }

    data::Database db;
};

} // namespace

TEST_F(Fatturato, TheSelectionTakesOnlyTheBoundsItHolds)
{
    fattura({.numero = 3, .data = "2025-01-15", .cliente = 1});
    fattura({.numero = 1, .data = "2025-02-01", .cliente = 2});
    fattura({.numero = 7, .data = "2025-02-28", .cliente = 1});
    fattura({.numero = 9, .data = "2025-06-30", .cliente = 2});
    fattura({.numero = 4, .agente = 6});                // another agent
    fattura({.numero = 5, .anno = 2024});               // another year
    fattura({.numero = 6, .societa = 2});               // another company
    struct Caso {
        const char *nome;
        std::function<void(SelezioneFatturato &)> scelta;
        QList<qint64> attesi;
    };
    const Caso casi[] = {
        {"only the agent", [](SelezioneFatturato &) {}, {1, 3, 7, 9}},
        {"from a date, inclusive", [](SelezioneFatturato &s) { s.dal = QDate(2025, 2, 1); }, {1, 7, 9}},
        {"up to a date, inclusive", [](SelezioneFatturato &s) { s.al = QDate(2025, 2, 28); }, {1, 3, 7}},
        {"both dates", [](SelezioneFatturato &s) { s.dal = QDate(2025, 2, 2); s.al = QDate(2025, 3, 1); }, {7}},
        {"from a number", [](SelezioneFatturato &s) { s.numeroDal = 3; }, {3, 7, 9}},
        {"up to a number", [](SelezioneFatturato &s) { s.numeroAl = 7; }, {1, 3, 7}},
        {"one customer", [](SelezioneFatturato &s) { s.cliente = 2; }, {1, 9}},
        {"another year", [](SelezioneFatturato &s) { s.anno = 2024; }, {5}},
        {"a customer with none", [](SelezioneFatturato &s) { s.cliente = 99; }, {}},
    };
    for (const Caso &c : casi) {
        SelezioneFatturato s = base();
        c.scelta(s);
        EXPECT_EQ(numeri(leggi(s)), c.attesi) << c.nome;
    }
}

TEST_F(Fatturato, LinesComeInTheirOrderAndAnInvoiceWithoutLinesComesOnce)
{
    fattura({.numero = 2});
    fattura({.numero = 1});
    riga({2, 2, "B", 1.0, 0.5, 20.0});
    riga({2, 1, "A", 1.0, 0.5, 10.0});
    riga({1, 1, "X", 1.0, 0.5, 30.0}, 2024);          // another year's invoice 1
    // The report by bands keeps the lines for its cost-control print.
    SelezioneFatturato s = base();
    s.daTabella = true;
    const auto f = leggi(s);
    ASSERT_EQ(numeri(f), (QList<qint64>{1, 2}));
    EXPECT_TRUE(f[0].righe.isEmpty());
    ASSERT_EQ(f[1].righe.size(), 2);
    EXPECT_EQ(f[1].righe[0].totale, Decimal::fromInt(10));
    EXPECT_EQ(f[1].righe[1].totale, Decimal::fromInt(20));
    EXPECT_EQ(f[1].provvigioniRighe.size(), 2);
    EXPECT_EQ(f[1].data, QDate(2025, 3, 10));
    EXPECT_EQ(f[1].cliente, sa("CLIENTE 1"));
}

TEST_F(Fatturato, ByPriceListTheItemsWithTheirOwnPercentageAreTakenApart)
{
    inserisci("provvigioni", {{sa("codage"), 5}, {sa("codlis"), sa("A")}, {sa("provvi"), 5.0}});
    inserisci("provviart", {{sa("codage"), 5}, {sa("codlis"), sa("A")}, {sa("codart"), sa("X")}, {sa("pro1"), 10.0}});
    inserisci("provviart", {{sa("codage"), 5}, {sa("codlis"), sa("A")}, {sa("codart"), sa("Z")}, {sa("pro1"), 0.0}});
    inserisci("provviart", {{sa("codage"), 5}, {sa("codlis"), sa("B")}, {sa("codart"), sa("X")}, {sa("pro1"), 10.0}});
    inserisci("provviart", {{sa("codage"), 6}, {sa("codlis"), sa("A")}, {sa("codart"), sa("Y")}, {sa("pro1"), 50.0}});
    fattura({.numero = 1});                                     // 200 at 10 %, 800 at 5 %
    riga({1, 1, "X", 20.0, 10.0, 200.0});
    riga({1, 2, "Y", 80.0, 10.0, 800.0});
    fattura({.numero = 2});                                     // an item at 0 %
    riga({2, 1, "Z", 20.0, 10.0, 200.0});
    fattura({.numero = 3, .codlis = "B"});                      // no percentage on list B
    riga({3, 1, "X", 20.0, 10.0, 200.0});
    fattura({.numero = 4, .totimp = -1000.0, .tipo = "NCREDCLI"});
    riga({4, 1, "X", 20.0, 10.0, -200.0});
    fattura({.numero = 5, .totimp = 100.0});                    // no lines: the whole taxable amount
    fattura({.numero = 6, .totimp = 100.0});                    // lines above the taxable amount
    riga({6, 1, "X", 20.0, 10.0, 300.0});
    const auto f = leggi(base());
    ASSERT_EQ(f.size(), 6);
    const char *attese[] = {"60.00", "40.00", "0.00", "-60.00", "5.00", "20.00"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f[i].provvigione.arrotondata(2).toString(2), sa(attese[i])) << "invoice " << f[i].numero;
    const TotaliFatturato t = totaliFatturato(f);
    EXPECT_EQ(t.imponibile, Decimal::fromInt(2200));
    EXPECT_EQ(t.provvigioni.arrotondata(2).toString(2), sa("65.00"));
}

TEST_F(Fatturato, ByBandsEachLineEarnsTheRateOfItsMarkup)
{
    inserisci("provvitab", {{sa("per1"), 0}, {sa("per2"), 20}, {sa("provvi"), 2}, {sa("perceri"), 0.1}});
    inserisci("provvitab", {{sa("per1"), 21}, {sa("per2"), 40}, {sa("provvi"), 3}, {sa("perceri"), 0.2}});
    inserisci("provvitab", {{sa("per1"), 41}, {sa("per2"), 1000}, {sa("provvi"), 5}, {sa("perceri"), 0.3}});
    fattura({.numero = 1});
    riga({1, 1, "X", 12.5, 10.0, 125.0});                       // markup 25: 3 %
    riga({1, 2, "Y", 9.0, 10.0, 90.0});                         // markup -10: nothing
    riga({1, 3, "W", 9.0, QVariant(), 90.0});                   // no cost: no markup
    fattura({.numero = 2, .totimp = -125.0, .tipo = "NCREDCLI"});
    riga({2, 1, "X", 12.5, 10.0, -125.0});
    fattura({.numero = 3, .totimp = 2.5});                      // 0.125 twice
    riga({3, 1, "X", 15.0, 10.0, 2.5});
    fattura({.numero = 4, .totimp = 2.5});
    riga({4, 1, "X", 15.0, 10.0, 2.5});
    const auto f = leggi(base(true));
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0].provvigione.arrotondata(2).toString(2), sa("3.75"));
    ASSERT_EQ(f[0].provvigioniRighe.size(), 3);
    EXPECT_EQ(f[0].provvigioniRighe[0].ricarico, std::optional<qint64>(25));
    EXPECT_EQ(f[0].provvigioniRighe[0].aliquota, Decimal::fromInt(3));
    EXPECT_EQ(f[0].provvigioniRighe[1].ricarico, std::optional<qint64>(-10));
    EXPECT_FALSE(f[0].provvigioniRighe[2].ricarico.has_value());
    EXPECT_EQ(f[1].provvigione.arrotondata(2).toString(2), sa("-3.75"));
    EXPECT_EQ(f[2].provvigione.arrotondata(2).toString(2), sa("0.12"));
    EXPECT_EQ(f[3].provvigione.arrotondata(2).toString(2), sa("0.12"));
    // The total is the exact sum, rounded once.
    EXPECT_EQ(totaliFatturato(f).provvigioni.arrotondata(2).toString(2), sa("0.25"));
}

TEST_F(Fatturato, AnEmptyAmountCountsAsNothingInTheSums)
{
    fattura({.numero = 1, .totimp = QVariant()});
    fattura({.numero = 2, .totimp = 10.5});
    const auto f = leggi(base());
    ASSERT_EQ(f.size(), 2);
    EXPECT_FALSE(f[0].imponibile.has_value());
    const TotaliFatturato t = totaliFatturato(f);
    EXPECT_EQ(t.imponibile.toString(2), sa("10.50"));
    EXPECT_EQ(t.totale.toString(2), sa("12.81"));
}
