// What a document line gets for an item: the barcode's data, the list row
// in force at the date or the item card's data at price 0, the refusals of
// a barcode or an item that is nowhere; and the net cost of an item in a
// supplier list.

#include "items/magazzino_prova.h"

#include "pricelists/aggiunta_listino.h"
#include "pricelists/prezzo_riga.h"
#include "pricelists/prezzi.h"

using namespace vesk;
using namespace vesk::items;
using namespace vesk::pricelists;

namespace {

QString sr(const char *t) { return QString::fromUtf8(t); }

class PrezzoRiga : public test::MagazzinoProva {
protected:
    void SetUp() override
    {
        test::MagazzinoProva::SetUp();
        // A1: on file with two barcodes, in list 001 undated, from March and
        // from June 2026.  B2: on file with no barcode and no row.  C3: in
        // the list only.  A barcode of an item that is nowhere.
        articolo(sr("A1"), {{sr("desart"), sr("ALFA")}, {sr("ivart"), sr("22")}, {sr("umart"), sr("PZ")},
                            {sr("cofart"), 7.97273}, {sr("cosmp"), 6.5}});
        barcode(sr("8001"), sr("A1"), {{sr("colare"), sr("ROSSO")}, {sr("tagliare"), sr("M")}, {sr("desfor"), sr("ROSSI")}});
        barcode(sr("8002"), sr("A1"), {{sr("colare"), sr("BLU")}, {sr("tagliare"), sr("L")}, {sr("desfor"), sr("BIANCHI")}});
        riga(sr("001"), sr("A1"), QVariant(), sr("ALFA BASE"), 10, 0, 0, 0);
        riga(sr("001"), sr("A1"), sr("2026-03-01"), sr("ALFA MARZO"), 12.345, 5, 11.5, 2.5);
        riga(sr("001"), sr("A1"), sr("2026-06-01"), sr("ALFA GIUGNO"), 14, 0, 0, 0);
        riga(sr("002"), sr("A1"), sr("2026-01-01"), sr("ALFA 002"), 99, 0, 0, 0);
        articolo(sr("B2"), {{sr("desart"), sr("BETA")}, {sr("ivart"), sr("10")}, {sr("umart"), sr("KG")}, {sr("cofart"), 3.0}});
        riga(sr("001"), sr("C3"), sr("2026-01-01"), sr("GAMMA DI LISTINO"), 4, 0, 0, 0);
        barcode(sr("8009"), sr("Z9"));
    }

    void riga(const QString &codlis, const QString &codart, const QVariant &datval, const QString &desart,
              double prezzo, double sconto, double promo, double fconv)
    {
        auto r = db.insert(sr("listi01"), {{sr("codlis"), codlis}, {sr("codart"), codart}, {sr("datval"), datval},
                                           {sr("desart"), desart}, {sr("ivart"), sr("04")}, {sr("umart"), sr("CF")},
                                           {sr("przart"), prezzo}, {sr("scopro"), sconto}, {sr("przpro"), promo},
                                           {sr("FConv"), fconv}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void rigaFornitore(const QString &codlis, const QString &codart, const QString &datval, double cobart,
                       double sc1, double sc2, double sc3, const QString &scomag, double conan)
    {
        auto r = db.insert(sr("listi02"), {{sr("codlis"), codlis}, {sr("codart"), codart}, {sr("datval"), datval},
                                           {sr("cobart"), cobart}, {sr("sc1art"), sc1}, {sr("sc2art"), sc2},
                                           {sr("sc3art"), sc3}, {sr("scomag"), scomag}, {sr("conan"), conan}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }
};

Decimal dec(const char *t) { return *Decimal::parse(QString::fromLatin1(t)); }

TEST_F(PrezzoRiga, TheLineTakesTheRowInForceElseTheItemCard)
{
    struct Caso {
        const char *nome;
        RichiestaPrezzo richiesta;
        // codart, ean, colour, size, supplier, description, VAT, unit
        const char *testi[8];
        bool inListino;
        Decimal prezzo, sconto, promo;
        double fconv;
        Decimal costo, costoMedio;
        QDate validita;
    };
    const QString l1 = sr("001");
    const Caso casi[] = {
        {"by code: the first barcode, the row of March",
         {sr("A1"), {}, l1, QDate(2026, 5, 31)},
         {"A1", "8001", "ROSSO", "M", "ROSSI", "ALFA MARZO", "04", "CF"},
         true, dec("12.345"), dec("5"), dec("11.5"), 2.5, dec("7.97273"), dec("6.5"), QDate(2026, 3, 1)},
        {"by barcode: the barcode decides the item and its data",
         {sr("B2"), sr("8002"), l1, QDate(2026, 6, 1)},
         {"A1", "8002", "BLU", "L", "BIANCHI", "ALFA GIUGNO", "04", "CF"},
         true, dec("14"), {}, {}, 0, dec("7.97273"), dec("6.5"), QDate(2026, 6, 1)},
        {"before every date: the undated row",
         {sr("A1  "), {}, sr("001 "), QDate(2025, 1, 1)},
         {"A1", "8001", "ROSSO", "M", "ROSSI", "ALFA BASE", "04", "CF"},
         true, dec("10"), {}, {}, 0, dec("7.97273"), dec("6.5"), QDate()},
        {"the list is the one asked for",
         {sr("a1"), {}, sr("002"), QDate(2026, 5, 31)},
         {"a1", "8001", "ROSSO", "M", "ROSSI", "ALFA 002", "04", "CF"},
         true, dec("99"), {}, {}, 0, dec("7.97273"), dec("6.5"), QDate(2026, 1, 1)},
        {"not in the list: the card's data at price 0",
         {sr("A1"), {}, sr("003"), QDate(2026, 5, 31)},
         {"A1", "8001", "ROSSO", "M", "ROSSI", "ALFA", "22", "PZ"},
         false, {}, {}, {}, 0, dec("7.97273"), dec("6.5"), QDate()},
        {"no barcode, no row",
         {sr("B2"), {}, l1, QDate(2026, 5, 31)},
         {"B2", "", "", "", "", "BETA", "10", "KG"},
         false, {}, {}, {}, 0, dec("3"), dec("0"), QDate()},
        {"in the list only: no costs",
         {sr("C3"), {}, l1, QDate(2026, 5, 31)},
         {"C3", "", "", "", "", "GAMMA DI LISTINO", "04", "CF"},
         true, dec("4"), {}, {}, 0, dec("0"), dec("0"), QDate(2026, 1, 1)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = prezzoArticolo(db, c.richiesta);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        const QStringList attesi = {sr(c.testi[0]), sr(c.testi[1]), sr(c.testi[2]), sr(c.testi[3]),
                                    sr(c.testi[4]), sr(c.testi[5]), sr(c.testi[6]), sr(c.testi[7])};
        EXPECT_EQ((QStringList{r->codart, r->ean, r->colore, r->taglia, r->fornitore, r->descrizione, r->iva, r->um}),
                  attesi);
        EXPECT_EQ(r->inListino, c.inListino);
        EXPECT_EQ(r->prezzo, c.prezzo);
        EXPECT_EQ(r->sconto, c.sconto);
        EXPECT_EQ(r->prezzoPromo, c.promo);
        EXPECT_EQ(r->fconv, c.fconv);
        EXPECT_EQ(r->costo, c.costo);
        EXPECT_EQ(r->costoMedio, c.costoMedio);
        EXPECT_EQ(r->validita, c.validita);
    }
}

// The price is the one the single lookup gives, whatever the date.
TEST_F(PrezzoRiga, ThePriceIsTheLookupsAtEveryDate)
{
    for (QDate d = QDate(2025, 12, 30); d <= QDate(2026, 6, 2); d = d.addDays(1)) {
        auto r = prezzoArticolo(db, {sr("A1"), {}, sr("001"), d});
        auto riga = pricelists::rigaListino(db, sr("001"), sr("A1"), d);
        ASSERT_TRUE(r.ok() && riga.ok() && riga->has_value());
        ASSERT_EQ(r->prezzo, (**riga).decimal(sr("przart"))) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(r->descrizione, (**riga).text(sr("desart")));
    }
    // Without a date: today's row.
    auto oggi = prezzoArticolo(db, {sr("A1"), {}, sr("001"), {}});
    ASSERT_TRUE(oggi.ok());
    EXPECT_EQ(oggi->descrizione, QDate::currentDate() >= QDate(2026, 6, 1) ? sr("ALFA GIUGNO") : sr("ALFA MARZO"));
}

TEST_F(PrezzoRiga, ABarcodeOrAnItemFoundNowhereIsRefused)
{
    const RichiestaPrezzo casi[] = {
        {sr("A1"), sr("8000"), sr("001"), {}},     // a barcode not on file, even with a good code
        {sr("X1"), {}, sr("001"), {}},             // neither on file nor in the list
        {{}, sr("8009"), sr("001"), {}},           // a barcode of an item found nowhere
        {sr("   "), sr(" "), sr("001"), {}},       // no code, no barcode
    };
    for (const RichiestaPrezzo &c : casi) {
        SCOPED_TRACE(QString(c.codart + sr("/") + c.ean).toStdString());
        auto r = prezzoArticolo(db, c);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), ArticoloNonInArchivio);
        EXPECT_EQ(r.causa(), Causa::Scomparsa);
    }
}

// 10.00 less 10%, 5% and 0%, "10+1", plus 0.20: 7.97273; the row in force
// at the date; no row, no value; a goods discount with a negative part is
// refused with the cost's message.
TEST_F(PrezzoRiga, TheSuppliersNetCost)
{
    rigaFornitore(sr("F1"), sr("A1"), sr("2025-01-01"), 10, 10, 5, 0, sr("10+1"), 0.2);
    rigaFornitore(sr("F1"), sr("A1"), sr("2025-06-01"), 12, 0, 0, 0, QString(), 0);
    rigaFornitore(sr("F1"), sr("B2"), sr("2025-01-01"), 8, 0, 0, 0, sr("3+-3"), 0);
    struct Caso {
        const char *listino, *articolo;
        QDate data;
        std::optional<Decimal> costo;
    };
    const Caso casi[] = {
        {"F1", "A1", QDate(2025, 5, 31), dec("7.97273")},
        {"F1", "A1", QDate(2025, 6, 1), dec("12")},
        {"F1", "A1", QDate(2024, 12, 31), std::nullopt},    // not yet valid
        {"F2", "A1", QDate(2025, 6, 1), std::nullopt},      // another list
        {"F1", "C3", QDate(2025, 6, 1), std::nullopt},      // not in the list
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.listino) + "/" + c.articolo);
        auto r = costoFornitore(db, sr(c.listino), sr(c.articolo), c.data);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(*r, c.costo);
    }
    auto rifiutato = costoFornitore(db, sr("F1"), sr("B2"), QDate(2025, 6, 1));
    ASSERT_FALSE(rifiutato.ok());
    EXPECT_EQ(rifiutato.error(),
              sr("ATTENZIONE !!!. Sconto M.: i pezzi pagati e quelli in omaggio non possono essere negativi."));
}

} // namespace
