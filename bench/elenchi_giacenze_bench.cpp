// The item picker and the stock list over 100,000 items and 200,000
// barcodes, each against the bare query it stands for, read through the
// raw SQLite C API on the same database:
// - a keystroke in the picker's description search: every barcode from
//   the typed description onward, in description order;
// - the stock list opening with its totals: every item in code order with
//   its counters, and the four totals over them.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "items/Art14.h"
#include "items/art09.h"
#include "items/selezione_giacenze.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Articoli = 100000;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaArchivio()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int i = 1; i <= Articoli; ++i) {
        const QString codice = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        const QString descrizione = QChar(QLatin1Char(char('A' + (i * 7) % 26))) + QStringLiteral("ARTICOLO %1").arg(i);
        const QString fornitore = QStringLiteral("FORNITORE %1").arg(i % 50);
        (void)db->insert(QStringLiteral("articoli"),
                         {{QStringLiteral("codart"), codice}, {QStringLiteral("desart"), descrizione},
                          {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("imbart"), 1},
                          {QStringLiteral("desfor"), fornitore}, {QStringLiteral("qgia"), i % 17},
                          {QStringLiteral("qacq"), i % 23}, {QStringLiteral("qven"), i % 11},
                          {QStringLiteral("qres"), i % 3}, {QStringLiteral("valgia"), 1.25 * (i % 17)}});
        for (int k = 0; k < 2; ++k)
            (void)db->insert(QStringLiteral("codean"),
                             {{QStringLiteral("eanare"), QStringLiteral("2%1%2").arg(k).arg(i, 11, 10, QLatin1Char('0'))},
                              {QStringLiteral("codare"), codice}, {QStringLiteral("desart"), descrizione},
                              {QStringLiteral("desfor"), fornitore}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
}

void BM_RicercaArt14(benchmark::State &state) { banco::digita(state, QStringLiteral("Art14"), &Art14::desarw); }
BENCHMARK(BM_RicercaArt14)->Unit(benchmark::kMillisecond);

void BM_RicercaBarcodeNuda(benchmark::State &state)
{
    banco::ricercaNuda(state, archivio(),
                       "SELECT codare, desart, eanare, desfor FROM codean WHERE desart >= ? ORDER BY desart");
}
BENCHMARK(BM_RicercaBarcodeNuda)->Unit(benchmark::kMillisecond);

void BM_CaricaArt09(benchmark::State &state)
{
    auto *w = registro().mostra<art09>(QStringLiteral("art09"));
    if (!w) {
        state.SkipWithError("art09 did not open");
        return;
    }
    for (auto _ : state) {
        w->seleziona(items::SelezioneGiacenze{});
        QApplication::processEvents();
    }
    registro().chiudiTutte();
}
BENCHMARK(BM_CaricaArt09)->Unit(benchmark::kMillisecond);

void BM_GiacenzeNude(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT codart, desart, umart, imbart, desfor, qinv, qacq, qres, qven, qgia, ivart, valgia "
                           "FROM articoli ORDER BY codart", -1, &st, nullptr);
    for (auto _ : state) {
        double totali[4] = {0, 0, 0, 0};
        while (sqlite3_step(st) == SQLITE_ROW) {
            totali[0] += sqlite3_column_double(st, 9);
            totali[1] += sqlite3_column_double(st, 6);
            totali[2] += sqlite3_column_double(st, 8);
            totali[3] += sqlite3_column_double(st, 7);
        }
        benchmark::DoNotOptimize(totali);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_GiacenzeNude)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
