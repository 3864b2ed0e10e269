// The runs of the moved-quantities window without it: the purchase
// recount after postings through the core, the full recount's passes and
// tests, and the movement listing's rows kept to their operator.

#include "purchases/orders/ordini_fornitori_prova.h"

#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/ricalcolo_acquisti.h"
#include "searches/searches.h"
#include "stock/ricalcoli.h"
#include "stock/stock.h"

using namespace vesk;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace prova_ricalcoli {

class Ricalcoli : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        data::Schema schema = test::schemaOrdiniFornitori();
        purchases::invoices::registerTables(schema);
        searches::registerTables(schema);
        stock::registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    void riga(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(t(tabella), v);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    // A header of `tabella` (company, year 2026, number, date, type).
    void testata(const char *tabella, int societa, int numero, const char *data, const char *tipo,
                 const data::Values &altri = {})
    {
        data::Values v{{t("codutente"), societa}, {t("anno"), 2026}, {t("numero"), numero},
                       {t("dataor"), t(data)}, {t("tipodoc"), t(tipo)}};
        v += altri;
        riga(tabella, v);
    }

    // A sales line (`bolmo`, `fatmo`, `invmo`): company, number, line, date, item, barcode, quantity.
    void vendita(const char *tabella, int societa, int numero, int bns, const char *data, const char *codart,
                 const char *ean, double q, double totale = 0)
    {
        riga(tabella, {{t("codute"), societa}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), bns},
                       {t("bdator"), t(data)}, {t("tipmov"), t("AR")}, {t("articoli"), t(codart)},
                       {t("eanrig"), t(ean)}, {t("descrizione"), QString(t("DESCR ") + t(codart))}, {t("unitam"), t("PZ")},
                       {t("quantita"), q}, {t("totrig"), totale}});
    }

    // A purchase line (`ordini`, `ordinif`): ordered and received quantities.
    void acquisto(const char *tabella, int societa, int numero, int bns, const char *codart, const char *ean,
                  double quantita, double ricevuta)
    {
        riga(tabella, {{t("codutente"), societa}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), bns},
                       {t("tipmov"), t("AR")}, {t("articoli"), t(codart)}, {t("eanrig"), t(ean)},
                       {t("quantita"), quantita}, {t("quanci"), ricevuta}});
    }
};

// Supplier orders received through the core, of two companies of the
// file: the recount right after finds every counter as the postings left it.
TEST_F(Ricalcoli, ThePurchaseRecountAfterPostingsThroughTheCoreChangesNothing)
{
    articolo(t("A1"), {{t("qinv"), 3}, {t("qgia"), 3}, {t("valgia"), 6}, {t("cosmp"), 2}});
    barcode(t("8000000000011"), t("A1"), {{t("einv"), 3}, {t("egia"), 3}});
    articolo(t("B2"));
    for (int societa : {1, 2}) {
        testata("testao", societa, 7, "2026-03-01", "ORDFOR", {{t("codfor"), 5}, {t("fl2ts"), t("O")}});
        riga("ordini", {{t("codutente"), societa}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), 1},
                        {t("tipmov"), t("AR")}, {t("articoli"), t("A1")}, {t("eanrig"), t("8000000000011")},
                        {t("quantita"), 12.0}, {t("quanci"), 10.0 * societa}, {t("costof"), 3.0}});
        riga("ordini", {{t("codutente"), societa}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), 2},
                        {t("tipmov"), t("AR")}, {t("articoli"), t("B2")}, {t("quantita"), 4.0},
                        {t("quanci"), 4.0}, {t("costof"), 1.5}});
        purchases::delivery::DatiBolla b;
        b.numero = t("B") + QString::number(societa);
        b.data = QDate(2026, 3, 15);
        auto ricevuto = purchases::delivery::riceviOrdine(db, {societa, 2026, 7}, b, {});
        ASSERT_TRUE(ricevuto.ok()) << ricevuto.error().toStdString();
    }
    const ContatoriArticolo a1 = contatori(t("A1")), b2 = contatori(t("B2"));
    const ContatoriBarcode e1 = contatoriEan(t("8000000000011"));
    ASSERT_EQ(a1.qacq, 30);
    ASSERT_EQ(b2.qacq, 8);
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(purchases::orders::ricalcolo_acquisti(db, {}, {}).ok());
        EXPECT_EQ(contatori(t("A1")), a1);
        EXPECT_EQ(contatori(t("B2")), b2);
        EXPECT_EQ(contatoriEan(t("8000000000011")), e1);
    }
}

// The full recount: the four passes with their tests, every company, the
// period, the item and barcode each line names, on-hand from inventory,
// purchases and sales on both, the value at the average cost; twice.
TEST_F(Ricalcoli, TheFullRecountRebuildsEveryItemFromThePassesAndTheirTests)
{
    // An item counted 10, bought 8 and sold 5 on its barcode.
    articolo(t("A"), {{t("qinv"), 10}, {t("qacq"), 99}, {t("qven"), 99}, {t("qgia"), 1}, {t("cofart"), 2},
                      {t("cosmp"), 2.5}, {t("valgia"), 7}});
    barcode(t("EA"), t("A"), {{t("einv"), 10}, {t("eacq"), 99}, {t("even"), 99}, {t("egia"), 1}});
    // B has no line: it keeps only its inventory.
    articolo(t("B"), {{t("qinv"), 4}, {t("qacq"), 3}, {t("qven"), 1}, {t("qgia"), 6}, {t("cosmp"), 1}});
    barcode(t("EB"), t("B"), {{t("einv"), 4}, {t("eacq"), 3}, {t("even"), 1}, {t("egia"), 6}});
    // S, a secondary item, moves itself.
    articolo(t("S"), {{t("prisec"), 2}, {t("codarpri"), t("B")}, {t("cosmp"), 3}});
    ASSERT_TRUE(db.exec(t("INSERT INTO tipodoc (coddoc, maga) VALUES ('SENZAMAGA', '')")).ok());

    // Sales delivery notes: 3 of A; 2 of another company; one out of the period.
    testata("bolte", 1, 1, "2026-02-01", "DDTVEN");
    vendita("bolmo", 1, 1, 1, "2026-02-01", "A", "EA", 3);
    testata("bolte", 2, 1, "2026-02-01", "DDTVEN");
    vendita("bolmo", 2, 1, 1, "2026-02-01", "A", "EA", 2);
    testata("bolte", 1, 2, "2025-02-01", "DDTVEN");
    vendita("bolmo", 1, 2, 1, "2025-02-01", "A", "EA", 50);
    // Sales invoices: FATTDIFF moves no stock; an unknown type and an empty
    // `maga` do; S sold once under B's barcode.
    testata("fatte", 1, 1, "2026-03-01", "FATTDIFF");
    vendita("fatmo", 1, 1, 1, "2026-03-01", "A", "EA", 40);
    testata("fatte", 1, 2, "2026-03-01", "NONESISTE");
    vendita("fatmo", 1, 2, 1, "2026-03-01", "S", "EB", 1);
    testata("fatte", 1, 3, "2026-03-01", "SENZAMAGA");
    vendita("fatmo", 1, 3, 1, "2026-03-01", "S", "", 2);
    // Supplier documents: received 8 of 9 of A; an order not received, an
    // immediate purchase invoice kept on `testao` and an ORDFOR invoice skipped.
    testata("testao", 1, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 1, 1, 1, "A", "EA", 9, 6);
    testata("testao", 2, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 2, 1, 1, "A", "EA", 2, 2);
    testata("testao", 1, 2, "2026-01-15", "ORDFOR", {{t("fl1ts"), t("")}});
    acquisto("ordini", 1, 2, 1, "A", "EA", 70, 70);
    testata("testao", 1, 3, "2026-01-15", "FATTACQIMM", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 1, 3, 1, "A", "EA", 70, 70);
    testata("testaof", 1, 1, "2026-01-20", "ORDFOR");
    acquisto("ordinif", 1, 1, 1, "A", "EA", 70, 70);
    testata("testaof", 1, 2, "2026-01-20", "FATTACQIMM");
    acquisto("ordinif", 1, 2, 1, "S", "", 4, 4);

    int ultimo = 0, totale = 0;
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        auto fatto = stock::solo_primari(db, QDate(2026, 1, 1), QDate(2026, 12, 31), [&](int f, int n) {
            ultimo = f;
            totale = n;
        });
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
        EXPECT_EQ(ultimo, totale);
        EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{10, 8, 5, 0, 13, 32.5, 2.5}));
        EXPECT_EQ(contatoriEan(t("EA")), (ContatoriBarcode{10, 8, 0, 5, 13, ""}));
        EXPECT_EQ(contatori(t("B")), (ContatoriArticolo{4, 0, 0, 0, 4, 4, 1}));
        EXPECT_EQ(contatoriEan(t("EB")), (ContatoriBarcode{4, 0, 0, 1, 3, ""}));
        EXPECT_EQ(contatori(t("S")), (ContatoriArticolo{0, 4, 3, 0, 1, 3, 3}));
    }
    // Without dates the older delivery note counts too.
    ASSERT_TRUE(stock::solo_primari(db, {}, {}).ok());
    EXPECT_EQ(contatori(t("A")).qven, 55);
}

// An empty barcode table and a period without documents finish normally.
TEST_F(Ricalcoli, TheFullRecountOfAnEmptyPeriodLeavesTheInventoryOnly)
{
    articolo(t("A"), {{t("qinv"), 2}, {t("qacq"), 5}, {t("qven"), 1}, {t("qgia"), 6}, {t("cosmp"), 3}});
    ASSERT_TRUE(stock::solo_primari(db, QDate(2030, 1, 1), QDate(2030, 1, 31)).ok());
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{2, 0, 0, 0, 2, 6, 3}));
}

class ElencoMovimenti : public Ricalcoli {
protected:
    void SetUp() override
    {
        Ricalcoli::SetUp();
        // Inventory 1 of company 1 (A and a note line), of company 2.
        testata("invte", 1, 1, "2026-01-10", "INVENTARIO");
        vendita("invmo", 1, 1, 1, "2026-01-10", "A", "EA", 10, 20);
        riga("invmo", {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 1}, {t("bns"), 2},
                       {t("tipmov"), t("NO")}, {t("descrizione"), t("NOTA")}});
        testata("invte", 2, 1, "2026-01-10", "INVENTARIO");
        vendita("invmo", 2, 1, 1, "2026-01-10", "A", "EA", 99);
        // A delivery note dated in January, its line in February; a line
        // without its header.
        testata("bolte", 1, 1, "2026-01-31", "DDTVEN");
        vendita("bolmo", 1, 1, 1, "2026-02-01", "A", "EA", 3, 30);
        vendita("bolmo", 1, 1, 2, "2026-02-01", "B", "EB", 4, 8);
        vendita("bolmo", 1, 9, 1, "2026-02-01", "A", "EA", 77);
        // Invoices: FATTIMM moves stock, FATTDIFF does not, an unknown type does.
        testata("fatte", 1, 1, "2026-03-01", "FATTIMM");
        vendita("fatmo", 1, 1, 1, "2026-03-01", "A", "EA", 2, 22);
        testata("fatte", 1, 2, "2026-03-01", "FATTDIFF");
        vendita("fatmo", 1, 2, 1, "2026-03-01", "A", "EA", 40);
        testata("fatte", 1, 3, "2026-03-01", "NONESISTE");
        vendita("fatmo", 1, 3, 1, "2026-03-01", "B", "EB", 1, 5);
        testata("testao", 1, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
        testata("testaof", 1, 1, "2026-01-20", "FATTACQIMM");
        // Another operator's search results.
        riga("stati01", {{t("codcom"), 8}, {t("codart"), t("ALTRO")}});
    }

    QStringList righe(int operatore)
    {
        auto r = db.query(t("SELECT tipodoc, numero, data, codart, qinv, qven, valven, codutente, valcos FROM stati01 "
                            "WHERE codcom = ? ORDER BY rowid"),
                          {operatore});
        EXPECT_TRUE(r.ok());
        QStringList out;
        for (const data::Row &x : r.valueOr({}))
            out << QStringList{x.text(t("tipodoc")), x.text(t("numero")), x.text(t("data")), x.text(t("codart")),
                               x.text(t("qinv")), x.text(t("qven")), x.text(t("valven")), x.text(t("codutente")),
                               x.text(t("valcos"))}
                       .join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(ElencoMovimenti, TheListingWritesTheOperatorsRowsOfThePeriod)
{
    stock::SelezioneMovimenti s{1, 3, QDate(2026, 1, 1), QDate(2026, 12, 31), {}};
    QStringList fasi;
    auto scritte = stock::elencoMovimenti(db, s, [&](const QString &fase, qint64 fatto, qint64 totale) {
        if (fatto == totale)
            fasi << fase + t(" ") + QString::number(totale);
    });
    ASSERT_TRUE(scritte.ok()) << scritte.error().toStdString();
    EXPECT_EQ(*scritte, 6);
    EXPECT_EQ(righe(3), (QStringList{
                            t("INVENTARIO|1|2026-01-10|A|10||20|1|0"),
                            t("INVENTARIO|1|2026-01-10|||||1|0"),
                            t("DDTVEN|1|2026-01-31|A||3|30|1|0"),
                            t("DDTVEN|1|2026-01-31|B||4|8|1|0"),
                            t("FATTIMM|1|2026-03-01|A||2|22|1|0"),
                            t("NONESISTE|3|2026-03-01|B||1|5|1|0"),
                        }));
    EXPECT_EQ(fasi, (QStringList{t("Elaborazione DDT Vendita 1"), t("Elaborazione DDT Vendita 3"),
                                 t("Elaborazione Fatture 3"), t("Elaborazione DDT Fornitori 1"),
                                 t("Elaborazione Fatture Fornitori 1")}));
    EXPECT_EQ(righe(8), QStringList{t("|||ALTRO|||||")});

    // The item bound, by the line's date: only A's February line is left.
    s.articolo = t("a");
    s.dal = QDate(2026, 2, 1);
    s.al = QDate(2026, 2, 28);
    ASSERT_EQ(*stock::elencoMovimenti(db, s), 1);
    EXPECT_EQ(righe(3), QStringList{t("DDTVEN|1|2026-01-31|A||3|30|1|0")});
    // An item that no line names, or a period without documents: no rows.
    s.articolo = t("NESSUNO");
    ASSERT_EQ(*stock::elencoMovimenti(db, s), 0);
    EXPECT_TRUE(righe(3).isEmpty());
    EXPECT_EQ(righe(8).size(), 1);
}

} // namespace prova_ricalcoli
