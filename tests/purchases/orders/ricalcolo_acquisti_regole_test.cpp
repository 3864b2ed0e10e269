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
};

// The recount rebuilds the purchases from the converted supplier documents
// of the company within the dates; a second run changes nothing.
TEST_F(RicalcoloAcquisti, RecountOfPurchases)
{
    // Item A: 10 on hand worth 80 at 8; barcode E1 of A: 10 on hand.
    articolo(s("A"), {{s("qgia"), 10}, {s("valgia"), 80}, {s("cosmp"), 8}, {s("cofart"), 8}, {s("cobart"), 9}});
    barcode(s("E1"), s("A"), {{s("egia"), 10}, {s("desfor"), s("ROSSI")}});
    articolo(s("B"), {{s("qacq"), 9}, {s("qgia"), 9}, {s("cosmp"), 2}});
    // A has 10 on hand, 4 of them from purchases.
    ASSERT_TRUE(db.exec(s("UPDATE articoli SET qacq = ? WHERE codart = ?"), {4, s("A")}).ok());
    ASSERT_TRUE(db.exec(s("UPDATE codean SET eacq = ? WHERE eanare = ?"), {4, s("E1")}).ok());
    auto assenti = ricalcolo_acquisti(db, 1, {}, {});
    EXPECT_FALSE(assenti.ok());
    tabelleAcquisti();
    // Company 1: two converted documents of 2026, one not converted, one
    // of 2025; company 2: one.
    const QVariantList testate[] = {
        {1, 2026, 1, s("2026-02-01"), s("E")}, {1, 2026, 2, s("2026-03-01"), s("E")},
        {1, 2026, 3, s("2026-03-01"), s("")},  {2, 2026, 1, s("2026-03-01"), s("E")},
        {1, 2026, 4, s("2025-12-01"), s("E")},
    };
    for (const QVariantList &t : testate)
        ASSERT_TRUE(db.exec(s("INSERT INTO testao (codutente, anno, numero, dataor, fl1ts) VALUES (?, ?, ?, ?, ?)"), t)
                        .ok());
    const QVariantList righe[] = {
        {1, 2026, 1, 1, s("A"), s("E1"), 2},   {1, 2026, 2, 1, s("a "), s(""), 3},     // the code as typed
        {1, 2026, 3, 1, s("A"), s("E1"), 100}, {2, 2026, 1, 1, s("A"), s("E1"), 100},
        {1, 2026, 4, 1, s("A"), s("E1"), 100}, {1, 2026, 2, 2, s("ZZ"), s("E9"), 1},   // neither exists
    };
    for (const QVariantList &r : righe)
        ASSERT_TRUE(db.exec(s("INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, eanrig, quantita) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            r)
                        .ok());
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        auto fatto = ricalcolo_acquisti(db, 1, QDate(2026, 1, 1), QDate(2026, 12, 31));
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
        EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 5, 0, 0, 11, 88, 8}));
        EXPECT_EQ(contatori(s("B")), (ContatoriArticolo{0, 0, 0, 0, 0, 0, 2}));
        EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 2, 0, 0, 8, ""}));
    }
    // Without dates the older document counts too.
    ASSERT_TRUE(ricalcolo_acquisti(db, 1, {}, {}).ok());
    EXPECT_EQ(contatori(s("A")).qacq, 105);
}

} // namespace
