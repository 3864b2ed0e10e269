// Several lines of one order in one save: numbered after the order's last
// line in the order given, each with the orders' total; a line that does
// not fit, or an order that is not open, writes none of them.

#include "archivio_ordini.h"

#include "admin/admin.h"
#include "customers/customers.h"
#include "data/database.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/orders/orders.h"
#include "sales/orders/righe_ordine.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::orders;

namespace {

QString rr(const char *t) { return QString::fromUtf8(t); }

class RegoleRigheRapide : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioOrdini(rr("rapide.db"));
        ASSERT_TRUE(db.isOpen());
        for (auto [numero, stato] : {std::pair{5, "L"}, std::pair{6, "B"}})
            ASSERT_TRUE(db.insert(rr("testa"), {{rr("codutente"), 1}, {rr("anno"), 2026}, {rr("numero"), numero},
                                                {rr("dataor"), rr("2026-11-30")}, {rr("flagfa"), rr(stato)}})
                            .ok());
        ASSERT_TRUE(db.insert(rr("movimenti"), {{rr("codute"), 1}, {rr("bannoc"), 2026}, {rr("bnumer"), 5},
                                                {rr("bns"), 3}, {rr("tipmov"), rr("AR")}})
                        .ok());
        // The items the lines sell: a line's item must be on file.
        for (const char *codice : {"A1", "B2", "C3"})
            ASSERT_TRUE(db.insert(rr("articoli"), {{rr("codart"), rr(codice)}, {rr("desart"), rr(codice)}}).ok());
    }

    static RigaDaSalvare riga(const char *articolo, double quantita, double prezzo, double sconto,
                              const QString &descrizione)
    {
        RigaDaSalvare r;
        r.quantita = Decimal::fromDouble(quantita);
        r.prezzo = Decimal::fromDouble(prezzo);
        r.sconto = Decimal::fromDouble(sconto);
        r.campi = {{rr("articoli"), rr(articolo)}, {rr("descrizione"), descrizione}};
        return r;
    }

    QStringList righe(qint64 numero) const
    {
        QStringList out;
        const auto r = db.query(rr("SELECT bns, articoli, quantita, totrig, tipmov FROM movimenti WHERE codute = 1 "
                                   "AND bannoc = 2026 AND bnumer = ? ORDER BY bns"),
                                {numero});
        for (const auto &l : *r)
            out << l.text(rr("bns")) + rr(" ") + l.text(rr("articoli")) + rr(" ") + l.text(rr("quantita")) + rr(" ") +
                       l.text(rr("totrig")) + rr(" ") + l.text(rr("tipmov"));
        return out;
    }

    data::Database db;
};

TEST_F(RegoleRigheRapide, LinesAreNumberedAfterTheLastInTheOrderGivenWithTheOrdersTotal)
{
    const ChiaveOrdine ordine{1, 2026, 5};
    auto scritte = salvaRighe(db, ordine,
                              {riga("B2", 2, 1.5, 10, rr("BIRRA")), riga("A1", 3, 2.0, 0, rr("ACQUA")),
                               riga("C3", -1, 4.0, 0, rr("CAFFÈ"))});
    ASSERT_TRUE(scritte.ok()) << scritte.error().toStdString();
    EXPECT_EQ(*scritte, (QList<int>{4, 5, 6}));
    EXPECT_EQ(righe(5), (QStringList{rr("3    AR"), rr("4 B2 2 2.7 AR"), rr("5 A1 3 6 AR"), rr("6 C3 -1 -4 AR")}));
    // No line is no save.
    auto nessuna = salvaRighe(db, ordine, {});
    ASSERT_TRUE(nessuna.ok());
    EXPECT_TRUE(nessuna->isEmpty());
}

TEST_F(RegoleRigheRapide, ALineThatDoesNotFitOrAClosedOrderWritesNone)
{
    struct Caso {
        const char *cosa;
        qint64 numero;
        QString descrizione;
        QString rifiuto;
    };
    const Caso casi[] = {
        {"a description longer than its column", 5, QString(61, QLatin1Char('X')), rr("Riga")},
        {"a delivered order", 6, rr("ACQUA"), rr("non può essere")},
        {"an order not on file", 9, rr("ACQUA"), rr("non è più in archivio")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        auto scritte = salvaRighe(db, {1, 2026, c.numero}, {riga("A1", 1, 1, 0, rr("BUONA")), riga("B2", 1, 1, 0, c.descrizione)});
        ASSERT_FALSE(scritte.ok());
        EXPECT_TRUE(scritte.error().contains(c.rifiuto)) << scritte.error().toStdString();
    }
    EXPECT_EQ(righe(5), QStringList{rr("3    AR")});
    EXPECT_TRUE(righe(6).isEmpty());
    EXPECT_TRUE(righe(9).isEmpty());
}

} // namespace
