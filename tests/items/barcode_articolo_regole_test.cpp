// The barcodes of one item as the barcode window keeps them: the typed
// code made of digits only, and the save, delete, block, cell write and
// label queueing, each always for the item given.

#include "items/barcode_articolo.h"

#include "magazzino_prova.h"

using namespace vesk;
using namespace vesk::data;
using vesk::test::MagazzinoProva;

namespace {

class BarcodeArticolo : public MagazzinoProva {
protected:
    void SetUp() override
    {
        MagazzinoProva::SetUp();
        articolo(QStringLiteral("A1"));
        articolo(QStringLiteral("B2"));
    }

    static items::ArticoloBarcode a1()
    {
        return {QStringLiteral("A1"), QStringLiteral("VITE"), QStringLiteral("VF1"), QStringLiteral("ROSSI"),
                QStringLiteral("001")};
    }

    std::optional<Row> ean(const QString &codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM codean WHERE eanare = ?"), {codice});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }
};

} // namespace

TEST(CodiceEan, OnlyDigitsMakeABarcode)
{
    struct Caso {
        const char *codice;
        bool valido;
    };
    for (const Caso &c : {Caso{"8001234567897", true}, Caso{"80011", true}, Caso{" 80011 ", true},
                          Caso{"80011AB", false}, Caso{"0000080011AB2", false}, Caso{"8001-234", false},
                          Caso{"", false}, Caso{"   ", false}, Caso{"8001 234", false}})
        EXPECT_EQ(items::codiceEanValido(QString::fromLatin1(c.codice)), c.valido) << c.codice;
}

TEST_F(BarcodeArticolo, SaveWritesTheGivenItemAndRefusesAnotherItemsCode)
{
    const items::DatiBarcode dati{QStringLiteral("ROSSO"), QStringLiteral("M"), QStringLiteral("VERDI"), 2.5};
    auto r = items::salvaBarcode(db, QStringLiteral("8001234567897"), a1(), dati, false);
    ASSERT_EQ(r.esito, items::EsitoBarcode::Fatto) << r.errore.toStdString();
    auto riga = ean(QStringLiteral("8001234567897"));
    ASSERT_TRUE(riga.has_value());
    const std::pair<const char *, QVariant> attesi[] = {
        {"codare", QStringLiteral("A1")}, {"desart", QStringLiteral("VITE")}, {"codafo", QStringLiteral("VF1")},
        {"desfor", QStringLiteral("VERDI")}, {"codlis", QStringLiteral("001")}, {"colare", QStringLiteral("ROSSO")},
        {"tagliare", QStringLiteral("M")}};
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(riga->text(QString::fromLatin1(campo)), valore.toString()) << campo;
    EXPECT_EQ(riga->real(QStringLiteral("econv")), 2.5);

    // The same code for another item is refused and the row stays A1's.
    items::ArticoloBarcode b2 = a1();
    b2.codart = QStringLiteral("B2");
    EXPECT_EQ(items::salvaBarcode(db, QStringLiteral("8001234567897"), b2, dati, false).esito,
              items::EsitoBarcode::Esistente);
    EXPECT_EQ(ean(QStringLiteral("8001234567897"))->text(QStringLiteral("codare")), QStringLiteral("A1"));

    // An item no longer on file gets no barcode.
    items::ArticoloBarcode sparito = a1();
    sparito.codart = QStringLiteral("ZZ");
    EXPECT_EQ(items::salvaBarcode(db, QStringLiteral("4006381333931"), sparito, dati, false).esito,
              items::EsitoBarcode::ArticoloScomparso);
    EXPECT_FALSE(ean(QStringLiteral("4006381333931")).has_value());
}

TEST_F(BarcodeArticolo, DeleteAndBlockActOnlyOnTheItemsOwnBarcode)
{
    barcode(QStringLiteral("1111111111116"), QStringLiteral("A1"));
    barcode(QStringLiteral("2222222222222"), QStringLiteral("A1"), {{QStringLiteral("even"), 1.0}});
    barcode(QStringLiteral("3333333333338"), QStringLiteral("B2"));

    struct Caso {
        const char *codice, *articolo;
        items::EsitoBarcode esito;
        bool resta;
    };
    for (const Caso &c : {Caso{"3333333333338", "A1", items::EsitoBarcode::Mancante, true},
                          Caso{"2222222222222", "A1", items::EsitoBarcode::Movimentato, true},
                          Caso{"1111111111116", "A1", items::EsitoBarcode::Fatto, false}}) {
        const QString codice = QString::fromLatin1(c.codice);
        EXPECT_EQ(items::eliminaBarcode(db, codice, QString::fromLatin1(c.articolo)).esito, c.esito) << c.codice;
        EXPECT_EQ(ean(codice).has_value(), c.resta) << c.codice;
    }

    bool bloccato = false;
    EXPECT_EQ(items::cambiaBloccoBarcode(db, QStringLiteral("3333333333338"), QStringLiteral("A1"), bloccato).esito,
              items::EsitoBarcode::Mancante);
    ASSERT_EQ(items::cambiaBloccoBarcode(db, QStringLiteral("2222222222222"), QStringLiteral("A1"), bloccato).esito,
              items::EsitoBarcode::Fatto);
    EXPECT_TRUE(bloccato);
    EXPECT_EQ(ean(QStringLiteral("2222222222222"))->text(QStringLiteral("stato")), QStringLiteral("A"));
    ASSERT_EQ(items::cambiaBloccoBarcode(db, QStringLiteral("2222222222222"), QStringLiteral("A1"), bloccato).esito,
              items::EsitoBarcode::Fatto);
    EXPECT_FALSE(bloccato);
}

TEST_F(BarcodeArticolo, CellWritesAndTheQueueStayWithTheItem)
{
    barcode(QStringLiteral("1111111111116"), QStringLiteral("A1"));
    barcode(QStringLiteral("3333333333338"), QStringLiteral("B2"));
    auto id = db.first(QStringLiteral("SELECT rowid AS id FROM codean WHERE eanare = ?"), {QStringLiteral("1111111111116")});
    ASSERT_TRUE(id && id->has_value());
    const qint64 rowid = (**id).integer(QStringLiteral("id"));

    EXPECT_TRUE(items::scriviCampiBarcode(db, rowid, QStringLiteral("1111111111116"), QStringLiteral("A1"),
                                          {{QStringLiteral("neti"), 7}})
                    .ok());
    EXPECT_EQ(ean(QStringLiteral("1111111111116"))->integer(QStringLiteral("neti")), 7);
    // The row as another item's: gone for this window.
    const Status altro = items::scriviCampiBarcode(db, rowid, QStringLiteral("1111111111116"), QStringLiteral("B2"),
                                                   {{QStringLiteral("neti"), 9}});
    ASSERT_FALSE(altro.ok());
    EXPECT_EQ(altro.causa(), Causa::Scomparsa);
    EXPECT_EQ(ean(QStringLiteral("1111111111116"))->integer(QStringLiteral("neti")), 7);

    ASSERT_TRUE(items::accodaEtichetteArticolo(db, QStringLiteral("A1")).ok());
    EXPECT_EQ(ean(QStringLiteral("1111111111116"))->text(QStringLiteral("flagean")), QStringLiteral("S"));
    EXPECT_NE(ean(QStringLiteral("3333333333338"))->text(QStringLiteral("flagean")), QStringLiteral("S"));
}
