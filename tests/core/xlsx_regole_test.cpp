// The workbook writer: cells read back from the sheet XML (texts, numbers,
// rows past 32,767, several sheets), a fresh file that replaces the old
// one only when complete, and the Italian errors of a folder that cannot
// take the file.

#include "core/xlsx.h"
#include "xlsx_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace vesk;
using namespace vesk::prova_xlsx;

namespace {

class Xlsx : public ::testing::Test {
protected:
    QString file(const QString &nome = QStringLiteral("prova.xlsx")) const { return dir.filePath(nome); }

    void scriviVecchio(const QString &percorso) const
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    QByteArray contenuto(const QString &percorso) const
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Only the workbook itself: no temporary left beside it.
    QStringList fileNellaCartella() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir;
};

TEST_F(Xlsx, CelleTestoENumeroRilette)
{
    auto c = CartellaXlsx::crea(file());
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    FoglioXlsx *f = (*c)->aggiungiFoglio(QStringLiteral("Foglio1"));
    FoglioXlsx *g = (*c)->aggiungiFoglio(QStringLiteral("Riepilogo"));
    ASSERT_TRUE(f && g);
    f->scrivi(1, 1, QStringLiteral("Giacenze Articoli"));
    f->scrivi(2, 3, QStringLiteral("Qualità & <prezzo>"));
    f->scrivi(3, 2, 12.5);
    f->scrivi(3, 9, -3.0);
    f->scrivi(4, 1, QString());        // an empty text writes no cell
    f->scrivi(40000, 26, QStringLiteral("oltre 32767"));
    g->scrivi(1, 1, 7.0);
    ASSERT_TRUE((*c)->chiudi().ok());

    EXPECT_EQ(nomiFogli(file()), (QStringList{QStringLiteral("Foglio1"), QStringLiteral("Riepilogo")}));
    const QMap<QString, QString> attese{{QStringLiteral("A1"), QStringLiteral("Giacenze Articoli")},
                                        {QStringLiteral("C2"), QStringLiteral("Qualità & <prezzo>")},
                                        {QStringLiteral("B3"), QStringLiteral("12.5")},
                                        {QStringLiteral("I3"), QStringLiteral("-3")},
                                        {QStringLiteral("Z40000"), QStringLiteral("oltre 32767")}};
    EXPECT_EQ(celle(file(), 1), attese);
    EXPECT_EQ(celle(file(), 2), (QMap<QString, QString>{{QStringLiteral("A1"), QStringLiteral("7")}}));
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("prova.xlsx")});
}

// Texts a workbook cannot hold as they are: characters XML refuses are
// dropped, a literal "_xHHHH_" keeps its meaning, and a number that is not
// finite leaves its cell empty; the file reads back whole.
TEST_F(Xlsx, TestiENumeriCheUnaCartellaNonReggeComeSono)
{
    auto c = CartellaXlsx::crea(file());
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    FoglioXlsx *f = (*c)->aggiungiFoglio(QStringLiteral("Foglio1"));
    struct Caso {
        QString scritto;
        QString mostrato;   // empty: no cell
    };
    const QChar metaCoppia(char16_t(0xD800));
    const Caso casi[] = {
        {QStringLiteral("A") + QChar(char16_t(0xFFFE)) + QStringLiteral("B") + QChar(char16_t(0xFFFF)), QStringLiteral("AB")},
        {QStringLiteral("RIGA\x01UNO\tDUE\nTRE"), QStringLiteral("RIGAUNO\tDUE\nTRE")},
        {QStringLiteral("MEZZA") + metaCoppia, QStringLiteral("MEZZA")},
        {QStringLiteral("_x0041_"), QStringLiteral("_x0041_")},
        {QStringLiteral("COD_x00ZZ_ E _x12"), QStringLiteral("COD_x00ZZ_ E _x12")},
        {QString(QChar(char16_t(0xFFFF))), QString()},
    };
    int riga = 0;
    for (const Caso &k : casi)
        f->scrivi(++riga, 1, k.scritto);
    f->scrivi(1, 2, std::nan(""));
    f->scrivi(2, 2, std::numeric_limits<double>::infinity());
    f->scrivi(3, 2, 2.5);
    ASSERT_TRUE((*c)->chiudi().ok());

    ASSERT_TRUE(xmlValido(file(), QStringLiteral("xl/sharedStrings.xml")));
    ASSERT_TRUE(xmlValido(file(), QStringLiteral("xl/worksheets/sheet1.xml")));
    const QMap<QString, QString> lette = celle(file());
    riga = 0;
    for (const Caso &k : casi) {
        const QString rif = QStringLiteral("A%1").arg(++riga);
        EXPECT_EQ(lette.contains(rif), !k.mostrato.isEmpty()) << rif.toStdString();
        EXPECT_EQ(comeMostrato(lette.value(rif)), k.mostrato) << rif.toStdString();
    }
    EXPECT_FALSE(lette.contains(QStringLiteral("B1")));
    EXPECT_FALSE(lette.contains(QStringLiteral("B2")));
    EXPECT_EQ(lette.value(QStringLiteral("B3")), QStringLiteral("2.5"));
}

TEST_F(Xlsx, IlFileNuovoSostituisceIlVecchioSoloAllaChiusura)
{
    scriviVecchio(file());
    auto c = CartellaXlsx::crea(file());
    ASSERT_TRUE(c.ok());
    (*c)->aggiungiFoglio(QStringLiteral("Foglio1"))->scrivi(1, 1, QStringLiteral("nuovo"));
    EXPECT_EQ(contenuto(file()), QByteArray("vecchio"));
    ASSERT_TRUE((*c)->chiudi().ok());
    EXPECT_EQ(celle(file()).value(QStringLiteral("A1")), QStringLiteral("nuovo"));
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("prova.xlsx")});
}

TEST_F(Xlsx, UnErroreLasciaIlVecchioFileENessunTemporaneo)
{
    scriviVecchio(file());
    {
        auto c = CartellaXlsx::crea(file());
        ASSERT_TRUE(c.ok());
        FoglioXlsx *f = (*c)->aggiungiFoglio(QStringLiteral("Foglio1"));
        f->scrivi(1, 1, QStringLiteral("ok"));
        f->scrivi(0, 1, QStringLiteral("fuori dal foglio"));
        auto chiusura = (*c)->chiudi();
        ASSERT_FALSE(chiusura.ok());
        EXPECT_TRUE(chiusura.error().contains(QDir::toNativeSeparators(file()))) << chiusura.error().toStdString();
    }
    {
        // Abandoned without closing: nothing of it stays.
        auto c = CartellaXlsx::crea(file());
        ASSERT_TRUE(c.ok());
        (*c)->aggiungiFoglio(QStringLiteral("Foglio1"))->scrivi(1, 1, 1.0);
    }
    EXPECT_EQ(contenuto(file()), QByteArray("vecchio"));
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("prova.xlsx")});
}

TEST_F(Xlsx, NomiDiFoglioRifiutati)
{
    auto c = CartellaXlsx::crea(file());
    ASSERT_TRUE(c.ok());
    ASSERT_TRUE((*c)->aggiungiFoglio(QStringLiteral("Foglio1")));
    for (const QString &nome : {QStringLiteral("Foglio1"), QStringLiteral("a/b"), QStringLiteral("a[1]"),
                                QString(32, QLatin1Char('x'))})
        EXPECT_EQ((*c)->aggiungiFoglio(nome), nullptr) << nome.toStdString();
    EXPECT_TRUE((*c)->chiudi().ok());
}

TEST_F(Xlsx, CartellaCheNonPrendeIlFile)
{
    scriviVecchio(file(QStringLiteral("unfile")));
    struct Caso {
        QString percorso;
        QString testo;
    };
    // /proc takes no new file, whoever runs the test.
    const Caso casi[] = {
        {file(QStringLiteral("manca/prova.xlsx")), QStringLiteral("La cartella")},
        {file(QStringLiteral("unfile/prova.xlsx")), QStringLiteral("La cartella")},
        {QStringLiteral("/proc/prova.xlsx"), QStringLiteral("Impossibile scrivere nella cartella /proc")},
    };
    for (const Caso &caso : casi) {
        auto c = CartellaXlsx::crea(caso.percorso);
        ASSERT_FALSE(c.ok()) << caso.percorso.toStdString();
        EXPECT_TRUE(c.error().startsWith(caso.testo)) << c.error().toStdString();
        EXPECT_EQ(c.causa(), Causa::IO);
    }
}

} // namespace
