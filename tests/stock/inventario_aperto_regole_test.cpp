// The rules of the inventory an editor has open, without the editor: the
// number typed for a new one, the item a code or barcode names on Enter,
// the header as it is opened, the totals shown (a save's once, else
// computed) and the commands that store them again, and the totals' texts.

#include "stock/inventari_prova.h"
#include "documents/salvataggio_riga.h"
#include "stock/inventario_aperto.h"
#include "stock/stock.h"

using namespace vesk;
using namespace vesk::stock;

namespace prova_inventario_aperto {

class InventarioAperto : public test::InventariProva {
protected:
    void SetUp() override
    {
        InventariProva::SetUp();
        articolo(t("A1"), {{t("cofart"), 1.5}});
        articolo(t("B1"));
        barcode(t("8000000000011"), t("A1"));
        // Only A1 has a row in the blank-coded list.
        ASSERT_TRUE(db.insert(t("listi01"), {{t("codlis"), QString()}, {t("codart"), t("A1")},
                                             {t("datval"), t("2026-01-01")}, {t("desart"), t("VITE DA LISTINO")},
                                             {t("przart"), 2.0}, {t("ivart"), t("22")}, {t("umart"), t("PZ")}})
                        .ok());
    }

    void testata(qint64 numero, const char *dataor, const char *regis)
    {
        ASSERT_TRUE(db.insert(t("invte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero},
                                           {t("dataor"), t(dataor)}, {t("tipodoc"), t("INVENTARIO")},
                                           {t("regis"), t(regis)}})
                        .ok());
    }

    void riga(int bns, const char *iva, double totale)
    {
        ASSERT_TRUE(db.insert(t("invmo"), {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 42}, {t("bns"), bns},
                                           {t("tipmov"), t("AR")}, {t("iva"), t(iva)}, {t("totrig"), totale},
                                           {t("quantita"), 1}, {t("bflag1"), t("E")}})
                        .ok());
    }

    double totaleSalvato()
    {
        return (*db.first(t("SELECT totale FROM invte WHERE numero = 42")))->real(t("totale"));
    }
};

TEST(NumeroInventario, OnlyAWholeNumberInTheSeriesRangeIsANumber)
{
    struct Caso {
        const char *testo;
        std::optional<qint64> numero;
    };
    const Caso casi[] = {
        {"", 0}, {"   ", 0}, {" 42 ", 42}, {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"-1", std::nullopt}, {"4,5", std::nullopt}, {"4A", std::nullopt},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(numeroInventarioDigitato(QString::fromUtf8(c.testo)), c.numero);
    }
}

TEST_F(InventarioAperto, EnterInTheCodeGivesOnlyARowOfTheBlankCodedListAndAnUnknownBarcodeIsRefused)
{
    struct Caso {
        const char *codice;
        const char *ean;
        bool riga;                  // the list row comes back
        QString rifiuto;
    };
    const Caso casi[] = {
        {"A1", "", true, {}},
        {" A1 ", "", true, {}},
        {"B1", "", false, {}},                               // on file, not in the list
        {"NONCE", "", false, {}},                            // not on file: typed as it is
        {"", "", false, {}},
        {"   ", "999", false, {}},                           // blanks only: nothing looked up
        {"A1", "999", false, documents::MsgArticoloInesistente},
        {"", "999", false, documents::MsgArticoloInesistente},
        {"A1", "8000000000011", true, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.codice) + "/" + c.ean);
        auto r = articoloDigitato(db, t(c.codice), t(c.ean), QDate(2026, 12, 31));
        if (!c.rifiuto.isEmpty()) {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error(), c.rifiuto);
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        ASSERT_EQ(r->has_value(), c.riga);
        if (c.riga) {
            EXPECT_EQ((**r).descrizione.trimmed(), t("VITE DA LISTINO"));
            // The item's first barcode comes with it.
            EXPECT_EQ((**r).ean.trimmed(), t("8000000000011"));
        }
    }
    // Before the list's row is in force the item has none.
    auto prima = articoloDigitato(db, t("A1"), QString(), QDate(2025, 12, 31));
    ASSERT_TRUE(prima.ok());
    EXPECT_FALSE(prima->has_value());
}

TEST_F(InventarioAperto, TheHeaderOpensWithItsDateAndMarkAndANewKeyIsNewOnTheDayGiven)
{
    testata(42, "2026-12-31", "R");
    testata(43, "2026-11-30", "");
    const QDate oggi(2026, 12, 17);
    struct Caso {
        qint64 numero;
        bool nuovo;
        QDate data;
        QString regis;
        bool confermato;
    };
    const Caso casi[] = {
        {42, false, QDate(2026, 12, 31), t("R"), true},
        {43, false, QDate(2026, 11, 30), QString(), false},
        {44, true, oggi, QString(), false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        auto l = inventarioAperto(db, {1, 2026, c.numero}, oggi);
        ASSERT_TRUE(l.ok()) << l.error().toStdString();
        EXPECT_EQ(l->nuovo, c.nuovo);
        EXPECT_EQ(l->data, c.data);
        EXPECT_EQ(l->regis, c.regis);
        EXPECT_EQ(inventarioConfermato(l->regis), c.confermato);
    }
}

TEST_F(InventarioAperto, ASavesTotalsAreShownOnceThenTheLinesAreComputedAndOnlyTheCommandsStore)
{
    testata(42, "2026-12-31", "");
    riga(1, "22", 100);
    riga(2, "10", 50);
    const documents::ChiaveDocumento chiave{1, 2026, 42};
    TotaliMostrati totali;

    // What the last save stored is shown once, as it was stored.
    TotaliInventario salvati;
    salvati.totale = Decimal::fromInt(999);
    totali.salvati(salvati);
    auto primo = totali.prendi(db, chiave);
    ASSERT_TRUE(primo.ok());
    EXPECT_DOUBLE_EQ(primo->totale.toDouble(), 999);
    auto calcolato = totali.prendi(db, chiave);
    ASSERT_TRUE(calcolato.ok());
    EXPECT_DOUBLE_EQ(calcolato->totale.toDouble(), 177);
    EXPECT_EQ(calcolato->righe.righe, 2);
    // Showing wrote nothing.
    EXPECT_DOUBLE_EQ(totaleSalvato(), 0);

    // A new inventory's recalculation stores nothing.
    ASSERT_TRUE(totali.ricalcola(db, chiave, true).ok());
    EXPECT_DOUBLE_EQ(totaleSalvato(), 0);
    // A stored one's stores the totals and shows them as stored.
    ASSERT_TRUE(totali.ricalcola(db, chiave, false).ok());
    EXPECT_DOUBLE_EQ(totaleSalvato(), 177);
    riga(3, "22", 10);
    auto mostrati = totali.prendi(db, chiave);
    ASSERT_TRUE(mostrati.ok());
    EXPECT_DOUBLE_EQ(mostrati->totale.toDouble(), 177);

    // The costs update's totals are those shown next, as it stored them.
    ASSERT_TRUE(db.insert(t("invmo"), {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 42}, {t("bns"), 4},
                                       {t("tipmov"), t("AR")}, {t("articoli"), t("A1")}, {t("iva"), t("22")},
                                       {t("quantita"), 2}, {t("prezzo"), 0}, {t("totrig"), 0}, {t("bflag1"), t("V")}})
                    .ok());
    ASSERT_TRUE(totali.aggiornaCosti(db, chiave).ok());
    auto dopoCosti = totali.prendi(db, chiave);
    ASSERT_TRUE(dopoCosti.ok());
    EXPECT_DOUBLE_EQ(dopoCosti->totale.toDouble(), totaleSalvato());
    EXPECT_DOUBLE_EQ(dopoCosti->totimp.toDouble(), 163);
}

TEST_F(InventarioAperto, TheTotalsTextsShowTheFirstTwoSlotsAndNoHeaderTotalsWhileNew)
{
    riga(1, "22", 100);
    riga(2, "10", 50);
    auto t = calcolaTotaliInventario(db, {1, 2026, 42});
    ASSERT_TRUE(t.ok());
    const TestiTotali salvato = testiTotali(*t, false);
    EXPECT_EQ(salvato.iva1, QStringLiteral("22"));
    EXPECT_EQ(salvato.iva2, QStringLiteral("10"));
    EXPECT_EQ(salvato.imponibile1, QStringLiteral("100,00"));
    EXPECT_EQ(salvato.imposta1, QStringLiteral("22,00"));
    EXPECT_EQ(salvato.imponibile2, QStringLiteral("50,00"));
    EXPECT_EQ(salvato.quantita, QStringLiteral("2,00"));
    EXPECT_EQ(salvato.imponibile, QStringLiteral("150,00"));
    EXPECT_EQ(salvato.iva, QStringLiteral("27,00"));
    EXPECT_EQ(salvato.totale, QStringLiteral("177,00"));
    // A header not on file has no totals yet; its lines' slots still show.
    const TestiTotali nuovo = testiTotali(*t, true);
    EXPECT_EQ(nuovo.imponibile1, salvato.imponibile1);
    EXPECT_EQ(nuovo.imponibile, QStringLiteral("0,00"));
    EXPECT_EQ(nuovo.iva, QStringLiteral("0,00"));
    EXPECT_EQ(nuovo.totale, QStringLiteral("0,00"));
}

} // namespace prova_inventario_aperto
