// The seed corpus of the fuzzing targets, replayed by the ordinary tests:
// every order file gives lines within bounds or a refusal naming one of
// its lines, and each that reads well goes through the whole import,
// which writes it whole or leaves the tables as they were.

#include "exchange/archivio_scambio.h"

#include "exchange/controllo_tracciati.h"

#include <QDir>
#include <QFile>

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

QString corpus(const char *bersaglio)
{
    return qEnvironmentVariable("VESK_FIXTURES") + QStringLiteral("/fuzz/") + QString::fromLatin1(bersaglio);
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return f.readAll();
}

TEST_F(ImportaOfferte, TheOrderCorpusReadsWithinBoundsAndImportsWhole)
{
    const QDir cartella(corpus("ordini_web"));
    const QStringList file = cartella.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(file.isEmpty());
    int importati = 0;
    for (const QString &nome : file) {
        const QByteArray contenuto = leggi(cartella.filePath(nome));
        const auto letto = leggiTracciatoOrdini(contenuto);
        EXPECT_EQ(difettoLettura(contenuto, letto), QString()) << nome.toStdString();
        const qint64 prima = conta("movimenti");
        auto esito = importa(contenuto, nome);
        if (esito && !esito->giaImportato) {
            ++importati;
            EXPECT_EQ(conta("movimenti"), prima + letto->size()) << nome.toStdString();
        } else {
            EXPECT_EQ(conta("movimenti"), prima) << nome.toStdString();
        }
    }
    EXPECT_GE(importati, 1);
}

TEST(CorpusNomi, EveryNameIsJudged)
{
    const QDir cartella(corpus("nomi_remoti"));
    int accettati = 0;
    for (const QString &nome : cartella.entryList(QDir::Files, QDir::Name)) {
        const QString remoto = QString::fromUtf8(leggi(cartella.filePath(nome)));
        if (nomeOrdineAccettabile(remoto)) {
            ++accettati;
            EXPECT_FALSE(remoto.contains(QLatin1Char('/')));
        }
    }
    EXPECT_EQ(accettati, 2);
}

} // namespace
