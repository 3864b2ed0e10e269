// The seed corpus of the terminal fuzzing targets, replayed by the
// ordinary tests: every order file reads within its positions or is
// refused naming one of its lines; each goes through both runs, and a
// refused run leaves the tables as they were.  Every barcode normalises
// to 13 characters that a second pass leaves alone.

#include "exchange/archivio_terminale.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

QDir cartellaCorpus(const char *bersaglio)
{
    return QDir(qEnvironmentVariable("VESK_FIXTURES") + QStringLiteral("/fuzz/") + QString::fromLatin1(bersaglio));
}

QByteArray bytesDi(const QString &percorso)
{
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return f.readAll();
}

TEST_F(Terminale, TheTerminalCorpusReadsWithinBoundsAndGoesThroughBothRuns)
{
    const QDir cartella = cartellaCorpus("terminale");
    const QStringList file = cartella.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(file.isEmpty());
    int importati = 0, controllati = 0;
    qint64 numero = 1;
    for (const QString &nome : file) {
        const QByteArray contenuto = bytesDi(cartella.filePath(nome));
        const auto letto = leggiTracciatoTerminale(contenuto);
        EXPECT_EQ(difettoTerminale(contenuto, letto), QString()) << nome.toStdString();
        const qint64 testate = conta("testa"), righe = conta("movimenti");
        auto nuovi = nuoviOrdini(contenuto, numero);
        if (nuovi) {
            ++importati;
            numero = nuovi->ultimo + 1;
            EXPECT_EQ(conta("testa"), testate + nuovi->ordini) << nome.toStdString();
        } else {
            EXPECT_EQ(conta("testa"), testate) << nome.toStdString();
            EXPECT_EQ(conta("movimenti"), righe) << nome.toStdString();
        }
        const qint64 dopo = conta("movimenti");
        auto controllo = controllaTerminale(db, 1, 2024, contenuto);
        if (controllo)
            ++controllati;
        else
            EXPECT_EQ(conta("movimenti"), dopo) << nome.toStdString();
    }
    EXPECT_GE(importati, 1);
    EXPECT_GE(controllati, 1);
}

TEST(CorpusEanTerminale, EveryBarcodeNormalisesOnce)
{
    const QDir cartella = cartellaCorpus("ean_terminale");
    const QStringList file = cartella.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(file.isEmpty());
    for (const QString &nome : file) {
        const QString campo = fromCp1252(bytesDi(cartella.filePath(nome)));
        const QString ean = normalizzaEanTerminale(campo);
        EXPECT_EQ(ean.size(), 13) << nome.toStdString();
        EXPECT_EQ(normalizzaEanTerminale(ean), ean) << nome.toStdString();
    }
}

} // namespace
