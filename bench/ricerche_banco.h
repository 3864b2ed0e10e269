#pragma once
// What the list benchmarks share: a program with its data folder in a
// temporary place, a keystroke measured in a window's search box, and the
// bare query it stands for read through the raw SQLite C API.

#include "core/registro.h"
#include "data/database.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace vesk::banco {

// The texts typed in turn, so each step searches anew.
inline const char *const Iniziali[] = {"A", "M", "R", "C", "V"};

// Types the initials in turn into the search box `casella` of window
// `nome` (opened through the registry), letting the window react.
template <class Finestra>
void digita(benchmark::State &state, const QString &nome, QLineEdit *Finestra::*casella)
{
    auto *w = registro().mostra<Finestra>(nome);
    if (!w) {
        state.SkipWithError("the window did not open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        (w->*casella)->setText(QString::fromLatin1(Iniziali[i++ % 5]));
        QApplication::processEvents();
    }
    registro().chiudiTutte();
}

// Runs `sql` on the database at `percorso` with the initials bound in
// turn, reading every row.
inline void ricercaNuda(benchmark::State &state, const QString &percorso, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(percorso.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, Iniziali[i++ % 5], -1, SQLITE_STATIC);
        qint64 letti = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            letti += sqlite3_column_bytes(st, 0);
        benchmark::DoNotOptimize(letti);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Runs the benchmarks in an offscreen program whose data folder is a
// temporary one, after `prepara` has made the archive.
template <class Prepara>
int esegui(int argc, char **argv, Prepara prepara)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("VESK_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    prepara();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    registro().chiudiTutte();
    data::Database::closeAll();
    return 0;
}

} // namespace vesk::banco
