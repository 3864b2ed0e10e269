// The stock lists select a supplier's items by the name the items keep:
// the supplier's first 35 characters, whatever the length of its full
// name (up to 45).

#include "magazzino_prova.h"

#include "items/selezione_giacenze.h"

using namespace vesk;
using namespace vesk::items;
using namespace Qt::StringLiterals;

namespace {

// 45 characters; the items keep the first 35.
const QString NomeLungo = QStringLiteral("DISTRIBUZIONE ARTICOLI FERRAMENTA ROSSI E FIG");
// Shares nothing with the long name past its first 20 characters.
const QString NomeCorto = QStringLiteral("ROSSI SPA");

class FornitoreGiacenze : public test::MagazzinoProva {
protected:
    void SetUp() override
    {
        test::MagazzinoProva::SetUp();
        ASSERT_EQ(NomeLungo.size(), 45);
        articolo(QStringLiteral("A1"), {{QStringLiteral("desfor"), NomeLungo.left(35)}, {QStringLiteral("qgia"), 2}});
        articolo(QStringLiteral("A2"), {{QStringLiteral("desfor"), NomeLungo.left(35)}, {QStringLiteral("qgia"), 0}});
        articolo(QStringLiteral("B1"), {{QStringLiteral("desfor"), NomeCorto}, {QStringLiteral("qgia"), 1}});
    }

    QStringList codici(const CondizioneGiacenze &c)
    {
        auto righe = db.query(QStringLiteral("SELECT codart FROM articoli WHERE ") + c.sql +
                                  QStringLiteral(" ORDER BY codart"),
                              c.valori);
        EXPECT_TRUE(righe.ok());
        QStringList out;
        for (const auto &r : righe ? *righe : QList<data::Row>{})
            out << r.text(QStringLiteral("codart"));
        return out;
    }
};

} // namespace

TEST_F(FornitoreGiacenze, TheNameIsCutToTheWidthTheItemsKeep)
{
    EXPECT_EQ(fornitoreArticoli(NomeLungo), NomeLungo.left(35));
    EXPECT_EQ(fornitoreArticoli(NomeCorto + QStringLiteral("   ")), NomeCorto);
    // A name whose 35th character is a blank compares without it.
    const QString conSpazio = QString(34, QLatin1Char('X')) + QStringLiteral(" TAIL");
    EXPECT_EQ(fornitoreArticoli(conSpazio), QString(34, QLatin1Char('X')));
    EXPECT_TRUE(fornitoreArticoli(QString()).isEmpty());
}

TEST_F(FornitoreGiacenze, EveryStockSelectionFindsTheItemsOfALongName)
{
    SelezioneGiacenze g;
    g.fornitore = NomeLungo;
    EXPECT_EQ(codici(condizioneGiacenze(g)), QStringList({u"A1"_s, u"A2"_s}));
    g.stato = QStringLiteral("5");
    EXPECT_EQ(codici(condizioneGiacenze(g)), QStringList({u"A1"_s}));
    g.fornitore = NomeCorto;
    EXPECT_EQ(codici(condizioneGiacenze(g)), QStringList({u"B1"_s}));

    // The totals the list shows.
    SelezioneGiacenze tutte;
    tutte.fornitore = NomeLungo;
    auto totali = totaliGiacenze(db, condizioneGiacenze(tutte));
    ASSERT_TRUE(totali.ok());
    EXPECT_EQ(totali->articoli, 2);
}
