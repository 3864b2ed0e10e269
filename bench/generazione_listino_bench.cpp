// The generation of a sales price list for 100,000 items through the
// rule (header, blocks of rows, progress) against one hand-written
// INSERT ... SELECT of the same rows through the raw SQLite C API.
// Every run starts from a fresh copy of the same database.

#include "data/database.h"
#include "data/schema.h"
#include "pricelists/generazione_listino.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Articoli = 100000;

// Items with a finished cost, nine in ten of them in the price lists.
struct Modello {
    QTemporaryDir dir;
    QString path;
    Modello()
    {
        path = dir.path() + QStringLiteral("/modello.db");
        {
            Schema schema;
            tables::registerTables(schema);
            items::registerTables(schema);
            pricelists::registerTables(schema);
            auto db = Database::openSeparate(path, OpenMode::Create);
            (void)bringUpToDate(*db, schema, Store::Company);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *a = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO articoli (codart, desart, umart, imbart, ivart, cofart, codafo, desfor, "
                               "desgru, tipart) VALUES (?, 'ARTICOLO', 'PZ', 6, '22', ?, 'F1', 'FORNITORE', 'GRUPPO', ?)",
                           -1, &a, nullptr);
        for (int i = 0; i < Articoli; ++i) {
            const QByteArray codice = QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0');
            sqlite3_bind_text(a, 1, codice.constData(), int(codice.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(a, 2, 1.25 + i % 100);
            sqlite3_bind_text(a, 3, i % 10 == 0 ? "2" : "1", 1, SQLITE_STATIC);
            sqlite3_step(a);
            sqlite3_reset(a);
        }
        sqlite3_finalize(a);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    QString copia() const
    {
        const QString lavoro = dir.path() + QStringLiteral("/lavoro.db");
        (void)vesk::data::eliminaDatabase(lavoro);
        (void)vesk::data::copiaDatabase(path, lavoro);
        return lavoro;
    }
};

const Modello &modello()
{
    static const Modello m;
    return m;
}

void BM_GeneraListinoNudo(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = modello().copia();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        state.ResumeTiming();
        sqlite3_exec(db,
                     "BEGIN IMMEDIATE;"
                     "INSERT INTO listini (codlis, dsclistino, perce, datval, note, sel) "
                     "VALUES ('A1', 'LISTINO', 25, '2026-03-01', '', 'Si');"
                     "INSERT INTO listi01 (codlis, codart, desart, umart, imbart, ivart, cofart, codafo, desfor, desgru, "
                     "datreg, datval, dessot, przart, ricart, dsclistino) "
                     "SELECT 'A1', codart, desart, umart, imbart, ivart, cofart, codafo, desfor, desgru, "
                     "'2026-02-10', '2026-03-01', '.', cofart + cofart * 25.0 / 100, 25.0, 'LISTINO' "
                     "FROM articoli WHERE tipart = '1';"
                     "COMMIT;",
                     nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void BM_GeneraListino(benchmark::State &state)
{
    const pricelists::TestataListinoVendita testata{QStringLiteral("A1"), QStringLiteral("LISTINO"), 25,
                                                   QDate(2026, 3, 1), QString()};
    for (auto _ : state) {
        state.PauseTiming();
        Database db = *Database::open(modello().copia());
        state.ResumeTiming();
        double ultimo = 0;
        auto scritte = pricelists::generaListino(db, testata, std::nullopt, QDate(2026, 2, 10),
                                            [&](double valore, const QString &) { ultimo = valore; });
        benchmark::DoNotOptimize(ultimo);
        if (!scritte || *scritte != Articoli - Articoli / 10)
            state.SkipWithError("the run failed");
        state.PauseTiming();
        db = Database();
        Database::closeAll();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_GeneraListinoNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneraListino)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
