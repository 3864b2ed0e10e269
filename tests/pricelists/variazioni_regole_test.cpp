// The item changes for the shops: the bytes of the records, the shops'
// file names, the refusals that leave the last files as they were, and the
// upload's outcomes through a scripted FTP connection.

#include "items/magazzino_prova.h"

#include "core/cp1252.h"
#include "pricelists/variazioni.h"

#include <QDir>
#include <QFile>

using namespace vesk;
using namespace vesk::items;
using namespace vesk::pricelists;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

const QDateTime AdessoPv(QDate(2024, 3, 5), QTime(14, 37, 12));

QByteArray leggiFilePv(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<manca>");
}

// A field of the record as the layout wants it: the text blank-filled to
// its width, then the separator.
QString fv(const char *testo, int larghezza) { return sv(testo).leftJustified(larghezza) + QLatin1Char(';'); }

class Variazioni : public test::MagazzinoProva {
protected:
    void rigaListino(const QString &codlis, const QString &codart, const data::Values &campi = {})
    {
        data::Values v{{sv("codlis"), codlis}, {sv("codart"), codart}};
        unisci(v, campi);
        auto r = db.insert(sv("listi01"), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void puntoVendita(const char *codice, const char *prefisso, const char *flag = "1")
    {
        auto r = db.insert(sv("pv"), {{sv("codice"), sv(codice)}, {sv("prefisso"), sv(prefisso)}, {sv("flag"), sv(flag)}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // The records of the work file, sorted (the export has no order).
    QStringList record()
    {
        QStringList righe = fromCp1252(leggiFilePv(cartellaVariazioni() + sv("/variazioni.txt")))
                                .split(sv("\r\n"), Qt::SkipEmptyParts);
        righe.sort();
        return righe;
    }

    QStringList cartella()
    {
        return QDir(cartellaVariazioni()).entryList(QDir::Files, QDir::Name);
    }

    // Item A1 with an eight-digit barcode and a thirteen-digit one that
    // starts with 0, a full list row and an almost empty one; item B1 has a
    // barcode and no list row.
    void base()
    {
        barcode(sv("12345670"), sv("A1"), {{sv("desart"), sv("CAFFÈ MOKA")}, {sv("codafo"), sv("F-9")}});
        barcode(sv("0801234567897"), sv("A1"), {{sv("desart"), sv("CAFFÈ MOKA")}});
        rigaListino(sv("1"), sv("A1"),
                    {{sv("umart"), sv("P")}, {sv("cobart"), 12.5}, {sv("imbart"), 6}, {sv("ivart"), sv("22")},
                     {sv("fl1art"), sv("S")}, {sv("fl3art"), sv("X")}, {sv("desfor"), sv("ROSSI SPA")}, {sv("desgru"), sv("BAR")},
                     {sv("tipges"), sv("D")}, {sv("tipart"), sv("1")}, {sv("ricart"), 30.0}, {sv("colore"), sv("ROSSO")},
                     {sv("przpub"), 1234.5}, {sv("data1"), sv("2024-03-05")}, {sv("przsal"), 0.125}});
        rigaListino(sv("2"), sv("A1"));
        barcode(sv("2000000000015"), sv("B1"));
    }
};

TEST_F(Variazioni, RecordsByteForByte)
{
    base();
    puntoVendita("12", "0");
    auto files = creaFilesVariazioni(db, AdessoPv);
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    EXPECT_EQ(files->record, 4);   // two barcodes by two list rows; B1 has none

    const QString pieno = fv("A1", 15) + fv("CAFFÈ MOKA", 30) + fv("P", 2) + fv("0000012345670", 13) + fv("6", 15) +
                          fv("22", 10) + fv("S", 1) + fv("0", 1) + fv("X", 2) + fv("ROSSI SPA", 35) + fv("BAR", 35) +
                          fv("", 35) + fv("D", 1) + fv("1", 1) + fv("30", 15) + fv("1234,5", 12) + fv("F-9", 16) +
                          fv("12,5", 15) + fv("0", 15) + sv(" ;") + fv("0,125", 15) + fv("05/03/2024", 10) + fv("", 10) +
                          fv("0", 12) + sv("R");
    const QString vuoto = fv("A1", 15) + fv("CAFFÈ MOKA", 30) + fv("", 2) + fv("0801234567897", 13) + fv("0", 15) +
                          fv("0", 10) + fv("", 1) + fv("0", 1) + fv("", 2) + fv("", 35) + fv("", 35) + fv("", 35) + fv("", 1) +
                          fv("", 1) + fv("0", 15) + fv("0", 12) + fv("", 16) + fv("0", 15) + fv("0", 15) + sv(" ;") +
                          fv("", 15) + fv("", 10) + fv("", 10) + fv("0", 12);
    const QStringList righe = record();
    ASSERT_EQ(righe.size(), 4);
    EXPECT_TRUE(righe.contains(pieno)) << righe.join(sv("\n")).toStdString();
    EXPECT_TRUE(righe.contains(vuoto)) << righe.join(sv("\n")).toStdString();

    // The separators stand where the layout puts them: 342 characters with
    // a colour, 341 ending in ";" without.
    const int separatori[] = {16,  47,  50,  64,  80,  91,  93,  95,  98,  134, 170, 206,
                              208, 210, 226, 239, 256, 272, 288, 290, 306, 317, 328, 341};
    for (const QString &r : righe) {
        EXPECT_TRUE(r.size() == 341 || r.size() == 342) << r.size();
        EXPECT_EQ(r.count(QLatin1Char(';')), 24) << r.toStdString();
        for (int colonna : separatori)
            EXPECT_EQ(r.at(colonna - 1), QLatin1Char(';')) << colonna << " " << r.toStdString();
    }
    // Windows-1252 bytes, each record ending in CR LF.
    const QByteArray byte = leggiFilePv(files->lavoro);
    EXPECT_TRUE(byte.contains("CAFF\xc8 MOKA"));
    EXPECT_EQ(byte.count("\r\n"), 4);
    EXPECT_EQ(byte.size(), 2 * 342 + 2 * 341 + 4 * 2);
}

// An item with rows of several dates in one list gives one record per
// barcode and list, with the list's row in force on the day of the export;
// a list whose rows are all later gives none.
// A line end or a tab in a text field would split the shop's record in
// two: the file writer removes control characters from every field.
TEST_F(Variazioni, ControlCharactersNeverSplitARecord)
{
    barcode(sv("2000000000015"), sv("B1"), {{sv("desart"), sv("VITE\tM4\r\nLUNGA")}});
    rigaListino(sv("1"), sv("B1"), {{sv("desfor"), sv("ROSSI\r\nSPA")}, {sv("colore"), sv("\nROSSO")}});
    puntoVendita("12", "0");
    auto files = creaFilesVariazioni(db, AdessoPv);
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    const QStringList righe = record();
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].contains(fv("VITEM4LUNGA", 30))) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].contains(fv("ROSSISPA", 35))) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].endsWith(QLatin1Char('R')));
}

TEST_F(Variazioni, EachListGivesItsRowInForceOnce)
{
    barcode(sv("12345670"), sv("A1"));
    rigaListino(sv("1"), sv("A1"), {{sv("datval"), sv("2024-01-01")}, {sv("cobart"), 1.0}});
    rigaListino(sv("1"), sv("A1"), {{sv("datval"), sv("2024-03-05")}, {sv("cobart"), 2.0}});
    rigaListino(sv("1"), sv("A1"), {{sv("datval"), sv("2024-03-06")}, {sv("cobart"), 3.0}});
    rigaListino(sv("2"), sv("A1"), {{sv("cobart"), 4.0}});
    rigaListino(sv("3"), sv("A1"), {{sv("datval"), sv("2025-01-01")}, {sv("cobart"), 5.0}});
    puntoVendita("12", "0");
    auto files = creaFilesVariazioni(db, AdessoPv);
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    EXPECT_EQ(files->record, 2);
    QStringList costi;
    for (const QString &r : record())
        costi << r.mid(256, 15).trimmed();   // field 18, the gross cost
    EXPECT_EQ(costi, QStringList({sv("2"), sv("4")}));
}

TEST_F(Variazioni, ShopFileNames)
{
    struct Caso {
        const char *prefisso, *codice, *atteso;
    } casi[] = {
        {"0", "12", "012.202403051437.txt"},   {"", "12", "12.202403051437.txt"},
        {"Ab_-", "7", "Ab_-7.202403051437.txt"}, {"../", "1", nullptr},
        {"0", "", nullptr},                      {"0", "1 2", nullptr},
        {"0", "x/y", nullptr},                   {"C:", "1", nullptr},
        {"0", "1.2", nullptr},                   {"È", "1", nullptr},
    };
    for (const Caso &c : casi) {
        auto nome = nomeFilePuntoVendita(sv(c.prefisso), sv(c.codice), AdessoPv);
        if (c.atteso) {
            EXPECT_TRUE(nome.ok() && *nome == sv(c.atteso)) << c.prefisso << "|" << c.codice;
        } else {
            ASSERT_FALSE(nome.ok()) << c.prefisso << "|" << c.codice;
            EXPECT_TRUE(nome.error().contains(sv(c.codice).trimmed())) << nome.error().toStdString();
        }
    }
}

TEST_F(Variazioni, OneCopyPerEnabledShopAndBadNamesRefused)
{
    base();
    puntoVendita("12", "0");
    puntoVendita("7", "A");
    puntoVendita("9", "0", "0");
    puntoVendita("../x", "0");
    auto files = creaFilesVariazioni(db, AdessoPv);
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    EXPECT_EQ(cartella(), (QStringList{sv("012.202403051437.txt"), sv("A7.202403051437.txt"), sv("variazioni.txt")}));
    ASSERT_EQ(files->rifiutati.size(), 1);
    EXPECT_TRUE(files->rifiutati.first().contains(sv("../x")));
    for (const QString &copia : files->copie)
        EXPECT_EQ(leggiFilePv(copia), leggiFilePv(files->lavoro));

    // A second run in the same minute replaces the copies.
    ASSERT_TRUE(db.exec(sv("DELETE FROM listi01 WHERE codlis = '2'")).ok());
    auto ancora = creaFilesVariazioni(db, AdessoPv);
    ASSERT_TRUE(ancora.ok());
    EXPECT_EQ(cartella().size(), 3);
    EXPECT_EQ(leggiFilePv(ancora->copie.first()).count("\r\n"), 2);
}

TEST_F(Variazioni, RefusalsKeepTheLastFiles)
{
    base();
    puntoVendita("12", "0");
    ASSERT_TRUE(creaFilesVariazioni(db, AdessoPv).ok());
    const QByteArray prima = leggiFilePv(cartellaVariazioni() + sv("/variazioni.txt"));
    const QStringList primaCartella = cartella();

    struct Caso {
        const char *ean;
        data::Values campi;
        const char *parola;
    } casi[] = {
        {"12A4", {}, "non è un numero"},
        {"12345678901234", {}, "più lungo di 13"},
        {"", {}, "non è un numero"},
        {"556", {{sv("codafo"), sv("12345678901234567")}}, "più lungo di 16"},
        {"557", {{sv("desart"), sv("CAFFÈ ☕")}}, "caratteri"},
    };
    for (const Caso &c : casi) {
        barcode(sv(c.ean), sv("A1"), c.campi);
        auto r = creaFilesVariazioni(db, AdessoPv.addSecs(60));
        ASSERT_FALSE(r.ok()) << c.ean;
        EXPECT_TRUE(r.error().contains(sv(c.parola))) << r.error().toStdString();
        EXPECT_TRUE(r.error().contains(sv("\"A1\""))) << r.error().toStdString();
        EXPECT_EQ(leggiFilePv(cartellaVariazioni() + sv("/variazioni.txt")), prima);
        EXPECT_EQ(cartella(), primaCartella);
        ASSERT_TRUE(db.exec(sv("DELETE FROM codean WHERE eanare = ?"), {sv(c.ean)}).ok());
    }
    // A code too long for its field (the unit of measure) is refused: cut,
    // it would name another unit.
    ASSERT_TRUE(db.exec(sv("UPDATE listi01 SET umart = 'PZZ' WHERE codlis = '1'")).ok());
    auto largo = creaFilesVariazioni(db, AdessoPv);
    ASSERT_FALSE(largo.ok());
    EXPECT_TRUE(largo.error().contains(sv("unità di misura"))) << largo.error().toStdString();
}

// Descriptions, supplier and group names longer than their fields are cut
// to them, as the shops' file always cut them, and the file is written.
TEST_F(Variazioni, LongTextsAreCutToTheirFields)
{
    barcode(sv("2000000000015"), sv("B1"), {{sv("desart"), QString(40, QLatin1Char('D'))}});
    rigaListino(sv("1"), sv("B1"), {{sv("desfor"), QString(45, QLatin1Char('F'))}, {sv("desgru"), QString(36, QLatin1Char('G'))}});
    puntoVendita("12", "0");
    auto files = creaFilesVariazioni(db, AdessoPv);
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    const QStringList righe = record();
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].startsWith(fv("B1", 15) + QString(30, QLatin1Char('D')) + QLatin1Char(';')));
    EXPECT_TRUE(righe[0].contains(QString(35, QLatin1Char('F')) + QLatin1Char(';')));
    EXPECT_TRUE(righe[0].contains(QString(35, QLatin1Char('G')) + QLatin1Char(';')));
    EXPECT_EQ(righe[0].size(), 341);
}

TEST_F(Variazioni, NothingToSendOrNowhereToWrite)
{
    // No barcode with a list row: no file at all.
    barcode(sv("2000000000022"), sv("B2"));
    puntoVendita("12", "0");
    auto vuoto = creaFilesVariazioni(db, AdessoPv);
    ASSERT_FALSE(vuoto.ok());
    EXPECT_TRUE(cartella().isEmpty());

    // No enabled shop: the work file stays, no copy.
    ASSERT_TRUE(db.exec(sv("UPDATE pv SET flag = '0'")).ok());
    base();
    auto senzaPv = creaFilesVariazioni(db, AdessoPv);
    ASSERT_FALSE(senzaPv.ok());
    EXPECT_TRUE(senzaPv.error().contains(sv("Nessun punto vendita abilitato"))) << senzaPv.error().toStdString();
    EXPECT_EQ(cartella(), QStringList{sv("variazioni.txt")});

    // Enabled shops that all have bad names: refused, each named.
    puntoVendita("a b", "0");
    auto nessuno = creaFilesVariazioni(db, AdessoPv);
    ASSERT_FALSE(nessuno.ok());
    EXPECT_TRUE(nessuno.error().contains(sv("\"a b\""))) << nessuno.error().toStdString();

    // A folder that cannot be made.
    QDir(cartellaVariazioni()).removeRecursively();
    QFile blocco(cartellaVariazioni());
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    ASSERT_TRUE(db.exec(sv("UPDATE pv SET flag = '1' WHERE codice = '12'")).ok());
    auto cartellaNo = creaFilesVariazioni(db, AdessoPv);
    ASSERT_FALSE(cartellaNo.ok());
    EXPECT_TRUE(cartellaNo.error().contains(cartellaVariazioni())) << cartellaNo.error().toStdString();
}

// An FTP connection that fails where it is told to and records what it
// was asked.
struct CanaleProva {
    bool loginRifiutato = false;
    bool cartellaMancante = false;
    int caricamentoRotto = -1;      // the upload (from 0) that breaks
    QStringList inviati;
    QString cartella;

    Status connetti()
    {
        return loginRifiutato ? Status(fail(sv("Accesso rifiutato dal server FTP."))) : Status();
    }
    Status cambiaCartella(const QString &c)
    {
        if (cartellaMancante)
            return fail(sv("La cartella non esiste."));
        cartella = c;
        return {};
    }
    Status carica(const QString &locale, const QString &remoto)
    {
        if (int(inviati.size()) == caricamentoRotto)
            return fail(sv("Connessione interrotta."));
        EXPECT_TRUE(QFile::exists(locale));
        inviati << remoto;
        return {};
    }
};

TEST_F(Variazioni, UploadOutcomes)
{
    base();
    puntoVendita("12", "0");
    puntoVendita("7", "A");
    puntoVendita("8", "1");
    const QString cartellaRemota = sv("www.esempio.it/clienti/articoli/");

    struct Caso {
        CanaleProva canale;
        EsitoTrasmissione esito;
        const QString &messaggio;
        int inviati;
    } casi[] = {
        {{true, false, -1, {}, {}}, EsitoTrasmissione::Connessione, ConnessioneNonDisponibile, 0},
        {{false, true, -1, {}, {}}, EsitoTrasmissione::Cartella, AreaClientiNonTrovata, 0},
        {{false, false, 1, {}, {}}, EsitoTrasmissione::Trasferimento, TrasferimentoNonCompletato, 1},
        {{false, false, -1, {}, {}}, EsitoTrasmissione::Effettuata, TrasferimentoEffettuato, 3},
    };
    for (Caso &c : casi) {
        auto files = creaFilesVariazioni(db, AdessoPv);
        ASSERT_TRUE(files.ok()) << files.error().toStdString();
        // A file of the folder that is not this run's.
        QFile altro(cartellaVariazioni() + sv("/099.202001010000.txt"));
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
        altro.close();

        const Trasmissione t = trasmettiVariazioni(*files, c.canale, cartellaRemota);
        EXPECT_EQ(t.esito, c.esito);
        EXPECT_TRUE(t.messaggio().startsWith(c.messaggio)) << t.messaggio().toStdString();
        EXPECT_EQ(c.canale.inviati.size(), c.inviati);
        EXPECT_FALSE(c.canale.inviati.contains(sv("variazioni.txt")));
        EXPECT_FALSE(c.canale.inviati.contains(sv("099.202001010000.txt")));
        if (t.ok()) {
            // Every copy sent, the letter prefix's too; exactly the run's files deleted.
            EXPECT_EQ(c.canale.cartella, cartellaRemota);
            QStringList attesi{sv("012.202403051437.txt"), sv("18.202403051437.txt"), sv("A7.202403051437.txt")};
            QStringList inviati = c.canale.inviati;
            inviati.sort();
            EXPECT_EQ(inviati, attesi);
            EXPECT_EQ(cartella(), QStringList{sv("099.202001010000.txt")});
        } else {
            EXPECT_EQ(cartella().size(), 5);
            // The client's reason follows the message.
            EXPECT_TRUE(t.messaggio().contains(QLatin1Char('\n'))) << t.messaggio().toStdString();
        }
    }
}

} // namespace
