#include "core/cp1252.h"
#include "core/impostazioni.h"
#include "core/percorsi.h"
#include "testbase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(Impostazioni, MissingFileIsCreatedBlank)
{
    const QString path = percorsi::fileImpostazioni();
    auto r = leggiImpostazioni(path);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r->avvisi.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray(256, ' '));
    EXPECT_EQ(r->record.codiceSocieta(), 0);
    EXPECT_EQ(RecordImpostazioni::cifra(r->record.stampante_documenti), 0);
}

TEST(Impostazioni, BytesAreWhereTheRecordSays)
{
    const QString path = percorsi::fileImpostazioni();
    RecordImpostazioni rec;
    rec.percorso = QStringLiteral("azienda1.db");
    rec.descrizione = QStringLiteral("Caffè & Co. €");
    ASSERT_TRUE(rec.impostaCodiceSocieta(123));
    rec.stampante_documenti = QStringLiteral("2");
    rec.stampante_predefinita = QStringLiteral(" ");
    ASSERT_TRUE(scriviImpostazioni(path, rec));

    const QByteArray b = readAll(path);
    ASSERT_EQ(b.size(), 256);
    EXPECT_EQ(b.mid(0, 128), QByteArray("azienda1.db").leftJustified(128, ' '));
    EXPECT_EQ(b.mid(128, 2), QByteArray("  "));
    EXPECT_EQ(b.mid(130, 30), QByteArray("Caff\xE8 & Co. \x80").leftJustified(30, ' '));
    EXPECT_EQ(b.mid(160, 2), QByteArray("12"));          // the old two-byte field keeps two digits
    EXPECT_EQ(b.mid(162, 1), QByteArray("2"));
    EXPECT_EQ(b.mid(163, 1), QByteArray(" "));
    EXPECT_EQ(b.mid(164, 5), QByteArray("123  "));       // the full code

    auto back = leggiImpostazioni(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->record.codiceSocieta(), 123);
    EXPECT_EQ(back->record.descrizione.trimmed(), QStringLiteral("Caffè & Co. €"));
    EXPECT_EQ(RecordImpostazioni::cifra(back->record.stampante_documenti), 2);
    EXPECT_EQ(back->record.toBytes(), b);

    // A record written by the old program has no full code: the two-byte one counts.
    QByteArray old = b;
    old.replace(164, 5, "     ");
    old.replace(160, 2, "7 ");
    writeAll(path, old);
    EXPECT_EQ(leggiImpostazioni(path)->record.codiceSocieta(), 7);
}

TEST(Impostazioni, ShortLongAndUndecodableFilesAreReportedNeverCut)
{
    const QString path = percorsi::fileImpostazioni();
    struct Case { QByteArray bytes; QString warning; };
    const Case cases[] = {
        {QByteArray("archivio.db"), QStringLiteral("incompleto")},
        {QByteArray(256, ' ') + QByteArray("coda"), QStringLiteral("lunghezza inattesa")},
        {QByteArray("arch\x81vio.db").leftJustified(256, ' '), QStringLiteral("caratteri non validi")},
    };
    for (const Case &c : cases) {
        writeAll(path, c.bytes);
        auto r = leggiImpostazioni(path);
        ASSERT_TRUE(r.ok());
        ASSERT_FALSE(r->avvisi.isEmpty());
        EXPECT_TRUE(r->avvisi.join(QLatin1Char(' ')).contains(c.warning)) << r->avvisi.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(readAll(path), c.bytes);    // reading never rewrites
        // Writing back writes a whole record and keeps what follows it.
        ASSERT_TRUE(scriviImpostazioni(path, r->record));
        QByteArray after = readAll(path);
        EXPECT_GE(after.size(), 256);
        if (c.bytes.size() > 256) {
            EXPECT_EQ(after.mid(256), c.bytes.mid(256));
        }
    }
    // Short file: what could be read is kept.
    writeAll(path, QByteArray("archivio.db"));
    EXPECT_EQ(leggiImpostazioni(path)->record.percorso.trimmed(), QStringLiteral("archivio.db"));
}

TEST(Impostazioni, TextWithNoWindows1252ByteIsRefused)
{
    const QString path = percorsi::fileImpostazioni();
    ASSERT_TRUE(leggiImpostazioni(path).ok());
    RecordImpostazioni rec;
    rec.descrizione = QStringLiteral("Società 東京");
    auto w = scriviImpostazioni(path, rec);
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(readAll(path), QByteArray(256, ' '));
}

TEST(Impostazioni, CompanyCodeAboveFiveDigitsIsRefusedNeverCut)
{
    const QString path = percorsi::fileImpostazioni();
    struct Caso {
        int codice;
        bool accettato;
    };
    const Caso casi[] = {{99999, true}, {100000, false}, {123456, false}, {-1, false}, {0, true}};
    for (const Caso &c : casi) {
        RecordImpostazioni rec;
        ASSERT_TRUE(rec.impostaCodiceSocieta(7));
        const Status s = rec.impostaCodiceSocieta(c.codice);
        EXPECT_EQ(s.ok(), c.accettato) << c.codice;
        ASSERT_TRUE(scriviImpostazioni(path, rec));
        // A refused code leaves the record as it was.
        EXPECT_EQ(leggiImpostazioni(path)->record.codiceSocieta(), c.accettato ? c.codice : 7) << c.codice;
        if (!s.ok()) {
            EXPECT_TRUE(s.error().contains(QStringLiteral("99999"))) << s.error().toStdString();
        }
    }
}

TEST(Cp1252, RoundTripsEveryDefinedByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            all.append(char(b));
    bool ok = false;
    QString text = fromCp1252(all, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(toCp1252(text, &ok), all);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
}

// The control characters are the 32 below the blank, DEL and the C1 block
// (which Windows-1252 bytes never give, but a typed text can hold);
// everything else of the code page passes, the euro and the accents too.
TEST(Cp1252, ControlsAreTheOnesBelowTheBlankDelAndC1)
{
    for (char16_t c = 0; c < 0x100; ++c) {
        const bool controllo = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        EXPECT_EQ(haControlli(QString(QStringLiteral("ab") + QChar(c) + QStringLiteral("cd"))), controllo) << int(c);
    }
    bool ok = false;
    QByteArray tutti;
    for (int b = 0x20; b < 256; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            tutti.append(char(b));
    EXPECT_FALSE(haControlli(fromCp1252(tutti, &ok)));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(haControlli(QString()));
    // An undefined byte becomes '?' and clears the flag; the text keeps
    // one character for each byte.
    const QString letto = fromCp1252(QByteArray("a\x81z", 3), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(letto, QStringLiteral("a?z"));
}
