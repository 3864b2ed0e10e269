// The barcode window and the price-list row editor keep the row they were
// opened for: after the user clicks another row of the list behind them,
// their save, delete and block still act on the first row's item.  Also
// the row editor's markup and price following each other, and its
// caption of list and year.

#include "listino_vendita_prova.h"

#include "pricelists/art13.h"
#include "items/ean01.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::prove_listini;

namespace {

class RigaAperta : public ListinoVenditaProva {
protected:
    void SetUp() override
    {
        ListinoVenditaProva::SetUp();
        unitaEAliquote();
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), QStringLiteral("001")},
                                              {QStringLiteral("dsclistino"), QStringLiteral("LISTINO BASE")}});
        articolo(QStringLiteral("A1"), 10);
        articolo(QStringLiteral("B2"), 20);
        riga(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"),
             {{QStringLiteral("cofart"), 10.0}, {QStringLiteral("ricart"), 30.0}, {QStringLiteral("przart"), 13.0}});
        riga(QStringLiteral("001"), QStringLiteral("B2"), QStringLiteral("2026-01-01"),
             {{QStringLiteral("cofart"), 20.0}, {QStringLiteral("ricart"), 50.0}, {QStringLiteral("przart"), 30.0},
              {QStringLiteral("umart"), QStringLiteral("KG")}, {QStringLiteral("ivart"), QStringLiteral("10")},
              {QStringLiteral("desfor"), QStringLiteral("BIANCHI SRL")}});
        contenuto = apriArt12(QStringLiteral("001"));
        ASSERT_TRUE(contenuto);
        contenuto->show();
        scegliRiga(contenuto, 0);
    }

    std::optional<data::Row> ean(const QString &codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM codean WHERE eanare = ?"), {codice});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    art12 *contenuto = nullptr;
};

} // namespace

TEST_F(RigaAperta, TheBarcodeWindowSavesDeletesAndBlocksForTheRowItWasOpenedFor)
{
    clic(contenuto->Command3);
    auto *w = aperta<ean01>(QStringLiteral("ean01"));
    ASSERT_TRUE(w);
    // The user goes back to the list and clicks another item.
    scegliRiga(contenuto, 1);
    EXPECT_EQ(w->codarw->text().trimmed(), QStringLiteral("A1"));

    const QString proposto = w->eanw->text();
    ASSERT_FALSE(proposto.isEmpty());
    clic(w->Command2);
    auto r = ean(proposto);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text(QStringLiteral("codare")), QStringLiteral("A1"));
    EXPECT_EQ(r->text(QStringLiteral("desart")), QStringLiteral("DESCR A1"));
    EXPECT_EQ(r->text(QStringLiteral("desfor")), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(r->text(QStringLiteral("codafo")), QStringLiteral("F-A1"));
    EXPECT_EQ(r->text(QStringLiteral("codlis")), QStringLiteral("001"));

    // Block and delete find the barcode of A1, not of the item clicked.
    w->scegliRiga(0);
    test::attendi(EanBloccato, Risposta::Ok);
    clic(w->Command6);
    EXPECT_EQ(ean(proposto)->text(QStringLiteral("stato")), QStringLiteral("A"));
    w->scegliRiga(0);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(ean(proposto).has_value());
    // Opening the list's barcodes never changed the session's list.
    EXPECT_TRUE(contesto().listino_corrente.trimmed().isEmpty());
}

TEST_F(RigaAperta, TheRowEditorSavesTheRowItWasOpenedForWithItsOwnCost)
{
    clic(contenuto->Command4);
    auto *w = aperta<art13>(QStringLiteral("art13"));
    ASSERT_TRUE(w);
    scegliRiga(contenuto, 1);

    // The promotion's markup is on the row's own cost (10), not on the
    // cost of the row clicked since (20).
    scrivi(w->scoprow, QStringLiteral("10"));
    QTest::keyClick(w->scoprow, Qt::Key_Return);
    EXPECT_EQ(w->preprow->text(), QStringLiteral("11,70"));
    EXPECT_EQ(w->margpw->text(), QStringLiteral("17,00"));

    scrivi(w->desarw, QStringLiteral("NUOVA A1"));
    clic(w->Command2);
    const auto a1 = rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    ASSERT_TRUE(a1.has_value());
    EXPECT_EQ(a1->text(QStringLiteral("desart")), QStringLiteral("NUOVA A1"));
    EXPECT_EQ(a1->text(QStringLiteral("ivart")), QStringLiteral("22"));
    EXPECT_EQ(a1->text(QStringLiteral("umart")), QStringLiteral("PZ"));
    const auto b2 = rigaListino(QStringLiteral("001"), QStringLiteral("B2"), QStringLiteral("2026-01-01"));
    ASSERT_TRUE(b2.has_value());
    EXPECT_EQ(b2->text(QStringLiteral("desart")), QStringLiteral("DESCR B2"));
    EXPECT_EQ(b2->text(QStringLiteral("ivart")), QStringLiteral("10"));
}

TEST_F(RigaAperta, TheRowEditorsBarcodeButtonOpensTheBarcodesOfItsRow)
{
    clic(contenuto->Command4);
    auto *w = aperta<art13>(QStringLiteral("art13"));
    ASSERT_TRUE(w);
    scegliRiga(contenuto, 1);
    clic(w->Command1);
    auto *b = aperta<ean01>(QStringLiteral("ean01"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->articoloScelto().codart, QStringLiteral("A1"));
    EXPECT_EQ(b->articoloScelto().codafo, QStringLiteral("F-A1"));
    EXPECT_EQ(b->articoloScelto().codlis, QStringLiteral("001"));
    EXPECT_EQ(b->desarw->text(), QStringLiteral("DESCR A1"));
}

TEST_F(RigaAperta, MarkupAndPriceFollowEachOtherAndTheMarkupShownIsStored)
{
    clic(contenuto->Command4);
    auto *w = aperta<art13>(QStringLiteral("art13"));
    ASSERT_TRUE(w);
    // Which list and year the row belongs to, shown and not typed.
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("001"));
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("LISTINO BASE"));
    EXPECT_EQ(w->Annocw->text(), QStringLiteral("2026"));
    for (QLineEdit *c : {w->codlisw, w->deslisw, w->Annocw})
        EXPECT_TRUE(c->isReadOnly()) << c->objectName().toStdString();

    struct Caso {
        QLineEdit *casella;
        QString testo, ricarico, prezzo, margine;
    };
    const Caso casi[] = {
        {w->prezzow, QStringLiteral("15"), QStringLiteral("50,00"), QStringLiteral("15"), QStringLiteral("33,33")},
        {w->prezzow, QStringLiteral("12,34"), QStringLiteral("23,40"), QStringLiteral("12,34"), QStringLiteral("18,96")},
        {w->ricw, QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("12,00"), QStringLiteral("16,67")},
        // Exact: 10 × 1,335 is 13,35 and not a cent less.
        {w->ricw, QStringLiteral("33,5"), QStringLiteral("33,5"), QStringLiteral("13,35"), QStringLiteral("25,09")},
    };
    for (const Caso &c : casi) {
        scrivi(c.casella, c.testo);
        EXPECT_EQ(w->ricw->text(), c.ricarico) << c.testo.toStdString();
        EXPECT_EQ(w->prezzow->text(), c.prezzo) << c.testo.toStdString();
        EXPECT_EQ(w->margw->text(), c.margine) << c.testo.toStdString();
    }
    scrivi(w->prezzow, QStringLiteral("16"));
    clic(w->Command2);
    const auto a1 = rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2026-01-01"));
    ASSERT_TRUE(a1.has_value());
    EXPECT_DOUBLE_EQ(a1->real(QStringLiteral("przart")), 16.0);
    EXPECT_DOUBLE_EQ(a1->real(QStringLiteral("ricart")), 60.0);
}
