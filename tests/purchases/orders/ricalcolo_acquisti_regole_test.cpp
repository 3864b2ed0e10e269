// The recount of the purchase counters from the supplier documents
// received into stock, on the supplier orders' own tables.

#include "items/magazzino_prova.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ricalcolo_acquisti.h"

using namespace vesk;
using namespace vesk::purchases::orders;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

class RicalcoloAcquisti : public test::MagazzinoProva {
protected:
    // The supplier orders' tables, as the program declares them.
    void tabelleAcquisti()
    {
        data::Schema schema;
        tables::registerTables(schema);
        purchases::orders::registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    void testata(int societa, int numero, const char *data, const char *fl1ts, const char *tipo = "DDTACQ")
    {
        ASSERT_TRUE(db.exec(s("INSERT INTO testao (codutente, anno, numero, dataor, fl1ts, tipodoc) "
                              "VALUES (?, 2026, ?, ?, ?, ?)"),
                            {societa, numero, s(data), s(fl1ts), s(tipo)})
                        .ok());
    }

    void riga(int societa, int numero, int bns, const char *articolo, const char *ean, double quantita,
              double ricevuta)
    {
        ASSERT_TRUE(db.exec(s("INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, eanrig, quantita, quanci) "
                              "VALUES (?, 2026, ?, ?, ?, ?, ?, ?)"),
                            {societa, numero, bns, s(articolo), s(ean), quantita, ricevuta})
                        .ok());
    }
};

// The recount rebuilds the purchases from the received documents of
// every company within the dates, by their received quantity, on the
// item and the barcode each line names (lines the journal does not know,
// as these written straight into the tables); the value on hand moves by
// the change at the average cost; a second run changes nothing.
TEST_F(RicalcoloAcquisti, RecountOfPurchases)
{
    // Item A: 10 on hand worth 80 at 8, 4 of them from purchases;
    // barcode E1 of A: 10 on hand, 4 purchased.
    articolo(s("A"), {{s("qacq"), 4}, {s("qgia"), 10}, {s("valgia"), 80}, {s("cosmp"), 8}, {s("cofart"), 8}});
    barcode(s("E1"), s("A"), {{s("eacq"), 4}, {s("egia"), 10}});
    articolo(s("B"), {{s("qacq"), 9}, {s("qgia"), 9}, {s("valgia"), 18}, {s("cosmp"), 2}});
    // S is a secondary item of B; its barcode ES belongs to B.
    articolo(s("S"), {{s("prisec"), 2}, {s("codarpri"), s("B")}, {s("cosmp"), 1}});
    barcode(s("ES"), s("B"));
    auto assenti = ricalcolo_acquisti(db, {}, {});
    EXPECT_FALSE(assenti.ok());
    tabelleAcquisti();
    testata(1, 1, "2026-02-01", "E");
    testata(1, 2, "2026-03-01", "E");
    testata(1, 3, "2026-03-01", "");                  // an order not received
    testata(2, 1, "2026-03-01", "E");                 // another company of the file
    testata(1, 4, "2025-12-01", "E");                 // before the period
    testata(1, 5, "2026-03-01", "E", "ORDFOR");       // a type that moves no stock
    riga(1, 1, 1, "A", "E1", 2, 2);
    riga(1, 2, 1, "a ", "", 30, 3);                   // the code as typed; received 3 of 30
    riga(1, 3, 1, "A", "E1", 100, 100);
    riga(2, 1, 1, "A", "E1", 7, 7);
    riga(1, 4, 1, "A", "E1", 100, 100);
    riga(1, 5, 1, "A", "E1", 100, 100);
    riga(1, 2, 2, "ZZ", "E9", 1, 1);                  // neither exists
    riga(1, 2, 3, "S", "ES", 5, 5);                   // the secondary item, its primary's barcode
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        auto fatto = ricalcolo_acquisti(db, QDate(2026, 1, 1), QDate(2026, 12, 31));
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
        EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 12, 0, 0, 18, 144, 8}));
        EXPECT_EQ(contatori(s("B")), (ContatoriArticolo{0, 0, 0, 0, 0, 0, 2}));
        EXPECT_EQ(contatori(s("S")), (ContatoriArticolo{0, 5, 0, 0, 5, 5, 1}));
        EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 9, 0, 0, 15, ""}));
        EXPECT_EQ(contatoriEan(s("ES")), (ContatoriBarcode{0, 5, 0, 0, 5, ""}));
    }
    // Without dates the older document counts too.
    ASSERT_TRUE(ricalcolo_acquisti(db, {}, {}).ok());
    EXPECT_EQ(contatori(s("A")).qacq, 112);
}

} // namespace
