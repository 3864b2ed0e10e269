#pragma once
// What the benchmarks over a copied database share: each timed run starts
// from a fresh copy of the same model, made (and closed afterwards) with
// the clock stopped, through the program's data layer or the raw SQLite
// C API.

#include "data/database.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace vesk::banco {

// Runs `lavoro(db)` on a fresh copy (`copia()` gives its path) opened by
// the data layer; a run that returns false is reported as failed.
template <class Copia, class F>
void suCopia(benchmark::State &state, Copia copia, F lavoro)
{
    for (auto _ : state) {
        state.PauseTiming();
        data::Database db = *data::Database::open(copia());
        state.ResumeTiming();
        if (!lavoro(db))
            state.SkipWithError("the run failed");
        state.PauseTiming();
        db = data::Database();
        data::Database::closeAll();
        state.ResumeTiming();
    }
}

// The same through a bare SQLite connection.
template <class Copia, class F>
void suCopiaNuda(benchmark::State &state, Copia copia, F lavoro)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = copia();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        state.ResumeTiming();
        lavoro(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

} // namespace vesk::banco
