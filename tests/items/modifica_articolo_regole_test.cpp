// The save of a modified item: the item row, its barcodes and its
// price-list rows in one transaction, and nothing of another item.

#include "items/modifica_articolo.h"
#include "magazzino_prova.h"

namespace vesk::test {
namespace {

class ModificaArticoloRegole : public MagazzinoProva {
protected:
    void SetUp() override
    {
        MagazzinoProva::SetUp();
        articolo(QStringLiteral("A100"), {{QStringLiteral("colore"), 7}, {QStringLiteral("qgia"), 4.0}});
        articolo(QStringLiteral("B200"));
        barcode(QStringLiteral("2000000000015"), QStringLiteral("A100"));
        barcode(QStringLiteral("2000000000022"), QStringLiteral("A100"));
        barcode(QStringLiteral("2000000000039"), QStringLiteral("B200"));
        listino(QStringLiteral("1"), QStringLiteral("A100"), 1);
        listino(QStringLiteral("2"), QStringLiteral("A100"), 2);
        listino(QStringLiteral("1"), QStringLiteral("B200"), 3);
    }

    static items::DatiRipetuti ripetuti()
    {
        items::DatiRipetuti d;
        d.desart = QStringLiteral("VITE NUOVA");
        d.codafo = QStringLiteral("F9");
        d.desfor = QStringLiteral("FORNITORE DI VITI E BULLONI PER FERRAMENTA SPA");
        d.umvrt = QStringLiteral("KG");
        d.tipges = QStringLiteral("E");
        d.desgru = QStringLiteral("COLORI");
        d.imbart = 6;
        d.ivart = QStringLiteral("04");
        return d;
    }

    // Every row of the three tables, as text.
    QStringList tutto()
    {
        QStringList out;
        for (const char *t : {"articoli", "codean", "listi01"}) {
            auto righe = db.query(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t) +
                                  QStringLiteral(" ORDER BY rowid"));
            EXPECT_TRUE(righe.ok());
            if (!righe)
                continue;
            for (const data::Row &r : *righe) {
                QStringList campi;
                for (int i = 0; i < r.size(); ++i)
                    campi << r.value(i).toString();
                out << campi.join(u'|');
            }
        }
        return out;
    }

    const data::Values articoloNuovo{{QStringLiteral("codart"), QStringLiteral("ZZZ")},
                                     {QStringLiteral("desart"), QStringLiteral("VITE NUOVA")},
                                     {QStringLiteral("umvrt"), QStringLiteral("KG")}};
};

TEST_F(ModificaArticoloRegole, TheItemItsBarcodesAndItsListRowsAreRewrittenAndNoOtherItem)
{
    const QStringList prima = tutto();
    auto r = items::modificaArticolo(db, QStringLiteral("A100"), articoloNuovo, ripetuti());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, items::Modifica::Fatta);

    // The code is never changed; what is not written stays.
    const data::Row a = riga(QStringLiteral("articoli"), QStringLiteral("codart"), QStringLiteral("A100"));
    EXPECT_EQ(a.text(QStringLiteral("desart")), QStringLiteral("VITE NUOVA"));
    EXPECT_EQ(a.integer(QStringLiteral("colore")), 7);
    EXPECT_DOUBLE_EQ(a.real(QStringLiteral("qgia")), 4);
    EXPECT_EQ(db.count(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("ZZZ")}}).valueOr(-1), 0);

    for (const char *ean : {"2000000000015", "2000000000022"}) {
        const data::Row b = riga(QStringLiteral("codean"), QStringLiteral("eanare"), QString::fromLatin1(ean));
        EXPECT_EQ(b.text(QStringLiteral("desart")), QStringLiteral("VITE NUOVA"));
        EXPECT_EQ(b.text(QStringLiteral("codafo")), QStringLiteral("F9"));
    }
    auto righe = db.query(QStringLiteral("SELECT * FROM listi01 WHERE codart = ? ORDER BY codlis"), {QStringLiteral("A100")});
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 2);
    double fconv = 1;
    for (const data::Row &l : *righe) {
        EXPECT_EQ(l.text(QStringLiteral("desfor")), ripetuti().desfor.left(45));
        EXPECT_EQ(l.text(QStringLiteral("umart")), QStringLiteral("KG"));
        EXPECT_EQ(l.text(QStringLiteral("desgru")), QStringLiteral("COLORI"));
        EXPECT_EQ(l.integer(QStringLiteral("imbart")), 6);
        EXPECT_EQ(l.text(QStringLiteral("ivart")), QStringLiteral("04"));
        EXPECT_EQ(l.text(QStringLiteral("tipges")), QStringLiteral("E"));
        EXPECT_DOUBLE_EQ(l.real(QStringLiteral("FConv")), fconv++);
    }
    // Another item's rows: unchanged.
    const QStringList dopo = tutto();
    EXPECT_EQ(dopo.filter(QStringLiteral("B200")), prima.filter(QStringLiteral("B200")));
}

TEST_F(ModificaArticoloRegole, AFailureOrAVanishedItemWritesNothing)
{
    const QStringList prima = tutto();
    auto r = items::modificaArticolo(db, QStringLiteral("C300"), articoloNuovo, ripetuti());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, items::Modifica::Scomparso);
    EXPECT_EQ(tutto(), prima);

    // The list rows refuse the change: the item and its barcodes keep
    // theirs.
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON listi01 "
                                         "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END;"))
                    .ok());
    r = items::modificaArticolo(db, QStringLiteral("A100"), articoloNuovo, ripetuti());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(tutto(), prima);
}

} // namespace
} // namespace vesk::test
