#pragma once
// What the benchmarks over a copied database share: each timed run starts
// from a fresh copy of the same model, made (and closed afterwards) with
// the clock stopped, through the program's data layer or the raw SQLite
// C API.

#include "data/database.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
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

// The hand-written runs' statements: a text bound by copy, a statement run
// with its error printed, and a statement prepared or the benchmark
// stopped rather than measure nothing.
inline void testo(sqlite3_stmt *st, int n, const QByteArray &t)
{
    sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

inline void esegui(sqlite3 *db, const char *sql)
{
    char *errore = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &errore) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", errore ? errore : "", sql);
        sqlite3_free(errore);
    }
}

inline sqlite3_stmt *prepara(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), sql);
        std::abort();
    }
    return st;
}

} // namespace vesk::banco
