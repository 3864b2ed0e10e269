// The item and customer files of the handheld terminal, byte by byte:
// which rows go in, how codes, barcodes and names are cut, padded and
// zero-filled, the customers whose code needs more than four digits, the
// refusals, and the file written whole or not at all.

#include "exchange/archivio_terminale.h"
#include "exchange/file_terminale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

class FileTerminale : public ImportaOfferte {};

QByteArray righeCrLf(const QList<QByteArray> &righe)
{
    QByteArray b;
    for (const QByteArray &r : righe) {
        EXPECT_EQ(r.size(), 49) << r.constData();
        b += r + "\r\n";
    }
    return b;
}

TEST_F(FileTerminale, ItemFileHasOneLinePerBarcodeOfTheTerminalItems)
{
    // A1 and B2 of the fixture are not terminal items until marked "M".
    ASSERT_TRUE(db.update(so("articoli"), {{so("tipges"), so("M")}}, {{so("codart"), so("A1")}}).ok());
    inserisci("codean", {{so("eanare"), so("12345670")}, {so("codare"), so("A1")}});
    inserisci("articoli", {{so("codart"), so("LUNGOCODICE")}, {so("tipges"), so("M")},
                           {so("desart"), so("UNA DESCRIZIONE MOLTO PIÙ LUNGA DI TRENTA CARATTERI")}});
    inserisci("codean", {{so("eanare"), so("2000000000015")}, {so("codare"), so("LUNGOCODICE")}});
    inserisci("articoli", {{so("codart"), so("NOEAN")}, {so("tipges"), so("M")}, {so("desart"), so("SENZA")}});
    inserisci("codean", {{so("eanare"), so("3000000000014")}, {so("codare"), so("B2")}});     // B2: not "M"
    auto file = articoliTerminale(db);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(*file, righeCrLf({
                         "A1    8001234567897ARTICOLO UNO                  ",
                         "A1    0000012345670ARTICOLO UNO                  ",
                         "LUNGOC2000000000015UNA DESCRIZIONE MOLTO PI\xd9" " LUNG",
                     }));
}

TEST_F(FileTerminale, CustomerFileZeroFillsFourDigitsAndLeavesOutLongerCodes)
{
    for (const auto &[codice, nome, stato] : {std::tuple{42, "BAR SPORT", "A"}, std::tuple{512, "TABACCHI", "A"},
                                              std::tuple{1234, "ALIMENTARI DI UN NOME MOLTO LUNGO ASSAI", "A"},
                                              std::tuple{12345, "GRANDE", "A"}, std::tuple{99, "CHIUSO", "B"}})
        inserisci("clienti", {{so("codcliente"), codice}, {so("dsccliente"), so(nome)}, {so("stato"), so(stato)}});
    auto file = clientiTerminale(db);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(file->contenuto, righeCrLf({
                                   "0007BAR DELL'ANGOLO DI ROSSI MARIO               ",
                                   "0042BAR SPORT                                    ",
                                   "0512TABACCHI                                     ",
                                   "1234ALIMENTARI DI UN NOME MOLTO LU               ",
                               }));
    EXPECT_EQ(file->esclusi, QList<qint64>{12345});
}

TEST_F(FileTerminale, ControlCharactersAndForeignCharactersRefuseTheFile)
{
    inserisci("clienti", {{so("codcliente"), 8}, {so("dsccliente"), so("RIGA\nSPEZZATA")}, {so("stato"), so("A")}});
    auto clienti = clientiTerminale(db);
    ASSERT_FALSE(clienti.ok());
    EXPECT_TRUE(clienti.error().startsWith(so("Cliente 8: "))) << clienti.error().toStdString();
    ASSERT_TRUE(db.update(so("articoli"), {{so("tipges"), so("M")}, {so("desart"), so("ЖУРНАЛ")}},
                          {{so("codart"), so("A1")}})
                    .ok());
    auto articoli = articoliTerminale(db);
    ASSERT_FALSE(articoli.ok());
    EXPECT_TRUE(articoli.error().startsWith(so("Articolo A1: "))) << articoli.error().toStdString();
}

TEST_F(FileTerminale, FilesAreWrittenWholeOrNotAtAll)
{
    const QString percorso = home() + so("/meteor/clienti.dat");
    ASSERT_TRUE(scriviFileTerminale(percorso, "0001X\r\n").ok());       // the folder is made
    ASSERT_TRUE(scriviFileTerminale(percorso, "0002Y\r\n").ok());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0002Y\r\n"));
    f.close();
    // Where no file can be written (the folder is a file, the name a
    // folder): refused, naming the place, and nothing else changed.
    {
        QFile ostacolo(home() + so("/bloccata"));
        ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    }
    for (const QString &dove : {QString(home() + so("/bloccata/clienti.dat")), QString(home() + so("/meteor"))}) {
        auto r = scriviFileTerminale(dove, "0003Z\r\n");
        ASSERT_FALSE(r.ok()) << dove.toStdString();
        EXPECT_TRUE(r.error().contains(so("non si può"))) << r.error().toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0002Y\r\n"));
    EXPECT_EQ(QDir(home() + so("/meteor")).entryList(QDir::Files), QStringList{so("clienti.dat")});
}

} // namespace
