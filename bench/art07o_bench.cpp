// The purchase barcode picker over 100,000 barcodes against the bare
// queries it stands for, read through the raw SQLite C API on the same
// database: each step opens the picker from a code, as a line window's F3
// does (every barcode from that code onward, in code order), then types one
// letter into its description box (every barcode from that letter onward,
// in description order).

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "items/art07o.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Articoli = 50000;
constexpr int BarcodePerArticolo = 2;

// The codes the picker is opened from, in turn.
const char *const CodiciDiPartenza[] = {"ART01", "ART03", "ART00", "ART04", "ART02"};

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaArchivio()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int i = 1; i <= Articoli; ++i) {
        const QString codice = QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString descrizione = QChar(QLatin1Char(char('A' + (i * 7) % 26))) + QStringLiteral("ARTICOLO %1").arg(i);
        const QString fornitore = QStringLiteral("FORNITORE %1").arg(i % 50);
        for (int k = 0; k < BarcodePerArticolo; ++k)
            (void)db->insert(QStringLiteral("codean"),
                             {{QStringLiteral("eanare"), QStringLiteral("2%1%2").arg(k).arg(i, 11, 10, QLatin1Char('0'))},
                              {QStringLiteral("codare"), codice}, {QStringLiteral("desart"), descrizione},
                              {QStringLiteral("desfor"), fornitore}, {QStringLiteral("eacq"), i % 23},
                              {QStringLiteral("even"), i % 11}, {QStringLiteral("egia"), i % 17}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
}

void BM_Art07o(benchmark::State &state)
{
    QWidget apritore;
    int scelte = 0;
    int i = 0;
    for (auto _ : state) {
        const items::InizioSceltaBarcodeAcquisto inizio{QString::fromLatin1(CodiciDiPartenza[i % 5]), {},
                                                        QStringLiteral("FORNITORE 1")};
        auto *w = qobject_cast<art07o *>(
            apriScelta(art07o::nome, &apritore, inizio, [&scelte](const data::Row &) { ++scelte; }));
        if (!w) {
            state.SkipWithError("art07o did not open");
            break;
        }
        w->ricw->setText(QString::fromLatin1(banco::Iniziali[i++ % 5]));
        QApplication::processEvents();
        // The picker closed by the next opening goes at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    benchmark::DoNotOptimize(scelte);
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Art07o)->Unit(benchmark::kMillisecond);

// Reads every row of `st` with `valore` bound.
qint64 leggiTutte(sqlite3_stmt *st, const char *valore)
{
    sqlite3_bind_text(st, 1, valore, -1, SQLITE_STATIC);
    qint64 letti = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        letti += sqlite3_column_bytes(st, 0);
    sqlite3_reset(st);
    return letti;
}

void BM_Art07oNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char *colonne = "SELECT codare, desart, eanare, desfor, eacq, even, egia FROM codean ";
    const QByteArray perCodice = QByteArray(colonne) + "WHERE codare >= ? ORDER BY codare";
    const QByteArray perDescrizione = QByteArray(colonne) + "WHERE desart >= ? ORDER BY desart";
    sqlite3_stmt *codice = nullptr;
    sqlite3_stmt *descrizione = nullptr;
    sqlite3_prepare_v2(db, perCodice.constData(), -1, &codice, nullptr);
    sqlite3_prepare_v2(db, perDescrizione.constData(), -1, &descrizione, nullptr);
    int i = 0;
    for (auto _ : state) {
        qint64 letti = leggiTutte(codice, CodiciDiPartenza[i % 5]);
        letti += leggiTutte(descrizione, banco::Iniziali[i++ % 5]);
        benchmark::DoNotOptimize(letti);
    }
    sqlite3_finalize(codice);
    sqlite3_finalize(descrizione);
    sqlite3_close(db);
}
BENCHMARK(BM_Art07oNudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
