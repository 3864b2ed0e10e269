// The cost refresh of a sales price list against one hand-written
// statement through the raw SQLite C API, on the same data: a list of
// 100,000 rows whose items changed cost, every hundredth row's item gone
// (its row keeps its cost).  Every run starts from a fresh copy of the
// same database.

#include "data/database.h"
#include "data/schema.h"
#include "items/items.h"
#include "pricelists/righe_listino_vendita.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int RigheListino = 100000;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }

void testo(sqlite3_stmt *st, int n, const QByteArray &t)
{
    sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// The list "001" with one row per item, and a second list "002" of the
// same items that the refresh must leave alone.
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
        sqlite3_stmt *a = nullptr, *l = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO articoli (codart, desart, cofart) VALUES (?, 'ARTICOLO', ?)", -1, &a,
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO listi01 (codlis, codart, datval, desart, cofart, przart) "
                               "VALUES (?, ?, '2026-01-01', 'ARTICOLO', 5, 15)",
                           -1, &l, nullptr);
        for (int i = 0; i < RigheListino; ++i) {
            if (i % 100 != 0) {
                testo(a, 1, codice(i));
                sqlite3_bind_double(a, 2, 5 + i % 7);
                sqlite3_step(a);
                sqlite3_reset(a);
            }
            for (const char *lis : {"001", "002"}) {
                testo(l, 1, QByteArray(lis));
                testo(l, 2, codice(i));
                sqlite3_step(l);
                sqlite3_reset(l);
            }
        }
        sqlite3_finalize(a);
        sqlite3_finalize(l);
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

const Modello &listino()
{
    static const Modello m;
    return m;
}

void BM_AggiornaCostiNudo(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = listino().copia();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        state.ResumeTiming();
        sqlite3_stmt *u = nullptr;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "UPDATE listi01 SET cofart = a.cofart FROM articoli a "
                               "WHERE a.codart = listi01.codart AND listi01.codlis = ?",
                           -1, &u, nullptr);
        testo(u, 1, QByteArray("001"));
        sqlite3_step(u);
        sqlite3_finalize(u);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void BM_AggiornaCosti(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Database db = *Database::open(listino().copia());
        state.ResumeTiming();
        if (!pricelists::aggiornaCostiListino(db, QStringLiteral("001")))
            state.SkipWithError("the refresh failed");
        state.PauseTiming();
        db = Database();
        Database::closeAll();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_AggiornaCostiNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AggiornaCosti)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
