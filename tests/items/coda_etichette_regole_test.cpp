// The label sheets' queue without a window: which queued barcodes of a
// supplier a page gathers, which of them leave the queue once printed,
// and the count and emptying of the whole queue.

#include "items/coda_etichette.h"

#include "magazzino_prova.h"

using namespace vesk;
using namespace vesk::data;
using vesk::test::MagazzinoProva;

namespace {

const QString Rossi = QStringLiteral("ROSSI SPA");
const QString Verdi = QStringLiteral("VERDI SRL");

class CodaEtichette : public MagazzinoProva {
protected:
    void inCoda(const QString &ean, const QString &fornitore, const QVariant &neti, const QString &codafo,
                const QVariant &egia = 1.0)
    {
        barcode(ean, QStringLiteral("A1"),
                {{QStringLiteral("desfor"), fornitore}, {QStringLiteral("neti"), neti},
                 {QStringLiteral("codafo"), codafo}, {QStringLiteral("egia"), egia},
                 {QStringLiteral("flagean"), QStringLiteral("S")}, {QStringLiteral("desart"), QStringLiteral("VITE")}});
    }

    QStringList inCoda() const
    {
        auto r = db.query(QStringLiteral("SELECT eanare FROM codean WHERE flagean = 'S' ORDER BY eanare"));
        EXPECT_TRUE(r.ok());
        QStringList out;
        if (r)
            for (const Row &x : *r)
                out << x.text(QStringLiteral("eanare"));
        return out;
    }
};

} // namespace

TEST_F(CodaEtichette, APageTakesOneSuppliersRowsInOrderAndOnlyWholeRowsLeaveTheQueue)
{
    inCoda(QStringLiteral("1000000000001"), Rossi, 8, QStringLiteral("B"));
    inCoda(QStringLiteral("1000000000002"), Rossi, 10, QStringLiteral("A"));
    inCoda(QStringLiteral("1000000000003"), Rossi, 5, QStringLiteral("C"));     // 2 of 5 fit
    inCoda(QStringLiteral("1000000000004"), Verdi, 1, QStringLiteral("A"));

    auto pagina = items::raccogliPagina(db, Rossi, false);
    ASSERT_TRUE(pagina.ok());
    EXPECT_EQ(pagina->fornitore, Rossi);
    EXPECT_EQ(pagina->etichette.size(), items::EtichettePerPagina);
    // By supplier item code: A's ten, B's eight, then two of C's.
    EXPECT_EQ(pagina->etichette.first().riga_codice.mid(9).trimmed(), QStringLiteral("A"));
    EXPECT_EQ(pagina->codiciStampati, (QStringList{QStringLiteral("1000000000002"), QStringLiteral("1000000000001")}));

    ASSERT_TRUE(items::togliDallaCoda(db, {*pagina}).ok());
    EXPECT_EQ(inCoda(), (QStringList{QStringLiteral("1000000000003"), QStringLiteral("1000000000004")}));
}

TEST_F(CodaEtichette, WithStockOnlyRowsOnHandAndAProofSheetTakesNothingOut)
{
    inCoda(QStringLiteral("1000000000001"), Rossi, 2, QStringLiteral("A"), 0.0);
    inCoda(QStringLiteral("1000000000002"), Rossi, 3, QStringLiteral("B"));

    auto conGiacenza = items::raccogliPagina(db, Rossi, true);
    ASSERT_TRUE(conGiacenza.ok());
    EXPECT_EQ(conGiacenza->etichette.size(), 3);
    EXPECT_EQ(conGiacenza->codiciStampati, QStringList{QStringLiteral("1000000000002")});

    auto prova = items::raccogliPagina(db, Rossi, false, items::Raccolta::Prova);
    ASSERT_TRUE(prova.ok());
    EXPECT_EQ(prova->etichette.size(), 2);     // one label per row
    ASSERT_TRUE(items::togliDallaCoda(db, {*prova}).ok());
    EXPECT_EQ(inCoda().size(), 2);
}

TEST_F(CodaEtichette, TheWholeQueueIsCountedThenEmptied)
{
    inCoda(QStringLiteral("1000000000001"), Rossi, 2, QStringLiteral("A"));
    inCoda(QStringLiteral("1000000000002"), Verdi, 3, QStringLiteral("B"));
    inCoda(QStringLiteral("1000000000003"), Verdi, -4, QStringLiteral("C"));   // counts no labels
    auto coda = items::contaCoda(db);
    ASSERT_TRUE(coda.ok());
    EXPECT_EQ(coda->barcode, 3);
    EXPECT_EQ(coda->etichette, 5);
    EXPECT_TRUE(items::domandaSvuotaCoda(*coda).contains(QStringLiteral("3 codici Ean (5 etichette)")));
    auto tolte = items::svuotaCoda(db);
    ASSERT_TRUE(tolte.ok());
    EXPECT_EQ(*tolte, 3);
    EXPECT_TRUE(inCoda().isEmpty());
}
