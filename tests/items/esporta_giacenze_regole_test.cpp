// The stock export: the workbook's cells read back from the sheet XML
// (title, headings, the selected items in code order with the workbook's
// own column order and sale unit), a fresh file in the data folder every
// time, and the error of a folder that cannot take the file.

#include "core/percorsi.h"
#include "core/xlsx_prova.h"
#include "items/esporta_giacenze.h"
#include "magazzino_prova.h"

#include <QDir>
#include <QFile>

using namespace vesk;
using namespace vesk::items;
using namespace vesk::prova_xlsx;

namespace prova_esporta {

QString s(const char *t) { return QString::fromUtf8(t); }

class EsportaGiacenze : public test::MagazzinoProva {
protected:
    // B has stock, A none, C negative stock and no cost.
    void base()
    {
        articolo(s("B"), {{s("desart"), s("CAMICIA")}, {s("umart"), s("PZ")}, {s("umvrt"), s("CF")},
                          {s("cofart"), 12.5}, {s("qinv"), 3}, {s("qacq"), 10}, {s("qven"), 4}, {s("qres"), 1},
                          {s("qgia"), 8}, {s("desfor"), s("ROSSI")}});
        articolo(s("A"), {{s("desart"), s("MAGLIA")}, {s("umvrt"), s("PZ")}, {s("cofart"), 2}});
        articolo(s("C"), {{s("desart"), s("GONNA")}, {s("umvrt"), s("PZ")}, {s("cofart"), QVariant()},
                          {s("qven"), 2.5}, {s("qgia"), -2.5}, {s("desfor"), s("BIANCHI")}});
    }

    // The title and heading rows every export starts with.
    static QMap<QString, QString> testata()
    {
        QMap<QString, QString> c{{s("A1"), s("Giacenze Articoli")}};
        const QStringList titoli{s("codice"),     s("Descrizione"), s("Costo"),   s("UM"),      s("Inventariate"),
                                 s("Acquistate"), s("Vendute"),     s("Rese"),    s("Giacenza")};
        for (int i = 0; i < titoli.size(); ++i)
            c.insert(QString(QLatin1Char('A' + i)) + s("2"), titoli.at(i));
        return c;
    }

    QString percorso() const { return test::home() + s("/prova.xlsx"); }
};

TEST_F(EsportaGiacenze, CelleDegliArticoliSelezionati)
{
    base();
    struct Caso {
        const char *nome;
        SelezioneGiacenze selezione;
        QMap<QString, QString> righe;
    };
    const QMap<QString, QString> rigaA{{s("A3"), s("A")}, {s("B3"), s("MAGLIA")}, {s("C3"), s("2")},
                                       {s("D3"), s("PZ")}, {s("E3"), s("0")},      {s("F3"), s("0")},
                                       {s("G3"), s("0")},  {s("H3"), s("0")},      {s("I3"), s("0")}};
    // Sold (G) before returned (H); the sale unit, not the stock unit.
    const QMap<QString, QString> rigaB{{s("A4"), s("B")}, {s("B4"), s("CAMICIA")}, {s("C4"), s("12.5")},
                                       {s("D4"), s("CF")}, {s("E4"), s("3")},       {s("F4"), s("10")},
                                       {s("G4"), s("4")},  {s("H4"), s("1")},       {s("I4"), s("8")}};
    SelezioneGiacenze conGiacenza;
    conGiacenza.stato = s("5");
    SelezioneGiacenze rossi;
    rossi.fornitore = s("ROSSI");
    SelezioneGiacenze nessuno;
    nessuno.dal = s("X");
    const Caso casi[] = {
        {"tutti", SelezioneGiacenze{},
         [&] {
             QMap<QString, QString> m = rigaA;
             m.insert(rigaB);
             // No cost: the cell stays empty.
             for (const auto &[k, v] : std::initializer_list<std::pair<const char *, const char *>>{
                      {"A5", "C"}, {"B5", "GONNA"}, {"D5", "PZ"}, {"E5", "0"}, {"F5", "0"},
                      {"G5", "2.5"}, {"H5", "0"}, {"I5", "-2.5"}})
                 m.insert(s(k), s(v));
             return m;
         }()},
        {"con giacenza, solo B e C",
         conGiacenza,
         {{s("A3"), s("B")}, {s("B3"), s("CAMICIA")}, {s("C3"), s("12.5")}, {s("D3"), s("CF")}, {s("E3"), s("3")},
          {s("F3"), s("10")}, {s("G3"), s("4")}, {s("H3"), s("1")}, {s("I3"), s("8")}, {s("A4"), s("C")},
          {s("B4"), s("GONNA")}, {s("D4"), s("PZ")}, {s("E4"), s("0")}, {s("F4"), s("0")}, {s("G4"), s("2.5")},
          {s("H4"), s("0")}, {s("I4"), s("-2.5")}}},
        {"un fornitore", rossi,
         [&] {
             QMap<QString, QString> m;
             for (auto it = rigaB.begin(); it != rigaB.end(); ++it)
                 m.insert(it.key().left(1) + s("3"), it.value());
             return m;
         }()},
        {"nessun articolo: titolo e intestazioni", nessuno, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto scritto = esportaGiacenze(db, condizioneGiacenze(caso.selezione), percorso());
        ASSERT_TRUE(scritto.ok()) << scritto.error().toStdString();
        EXPECT_EQ(*scritto, percorso());
        EXPECT_EQ(nomiFogli(percorso()), QStringList{s("Foglio1")});
        QMap<QString, QString> attese = testata();
        attese.insert(caso.righe);
        EXPECT_EQ(celle(percorso()), attese);
    }
}

TEST_F(EsportaGiacenze, NellaCartellaDatiUnFileNuovoOgniVolta)
{
    base();
    const QString atteso = percorsi::cartellaDati() + s("/vesk/giacenze.xlsx");
    auto prima = esportaGiacenze(db, condizioneGiacenze(SelezioneGiacenze{}));
    ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
    EXPECT_EQ(*prima, atteso);
    EXPECT_EQ(celle(atteso).value(s("A5")), s("C"));

    // A narrower export leaves no row of the longer one behind.
    SelezioneGiacenze soloA;
    soloA.al = s("A");
    auto seconda = esportaGiacenze(db, condizioneGiacenze(soloA));
    ASSERT_TRUE(seconda.ok()) << seconda.error().toStdString();
    const QMap<QString, QString> c = celle(atteso);
    EXPECT_EQ(c.value(s("A3")), s("A"));
    EXPECT_FALSE(c.contains(s("A4")));
    EXPECT_EQ(QDir(percorsi::cartellaDati() + s("/vesk")).entryList(QDir::Files | QDir::Hidden),
              QStringList{s("giacenze.xlsx")});
}

TEST_F(EsportaGiacenze, CartellaCheNonSiPuoScrivere)
{
    base();
    // A file where the folder should be; /proc takes no file, whoever runs the test.
    QFile intralcio(test::home() + s("/vesk"));
    ASSERT_TRUE(intralcio.open(QIODevice::WriteOnly));
    intralcio.close();
    auto r = esportaGiacenze(db, condizioneGiacenze(SelezioneGiacenze{}));
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.error().isEmpty());

    auto proc = esportaGiacenze(db, condizioneGiacenze(SelezioneGiacenze{}), s("/proc/giacenze.xlsx"));
    ASSERT_FALSE(proc.ok());
    EXPECT_EQ(proc.error(), s("Impossibile scrivere nella cartella /proc"));
}

} // namespace prova_esporta

TEST(SelezioneGiacenze, ARangeIsRefusedOnlyWhenItsLastCodeSortsBeforeTheFirst)
{
    struct Caso {
        const char *dal, *al;
        bool valido;
    } casi[] = {
        {"", "B", true},  {"B", "", true},   {"B", " A", true},  // a leading blank: no upper bound
        {"B", "A", false}, {"b", "B", true},  {"B   ", "B", true}, {"A10", "A9", true},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(items::intervalloArticoliValido(QString::fromLatin1(c.dal), QString::fromLatin1(c.al)), c.valido)
            << c.dal << " / " << c.al;
}
