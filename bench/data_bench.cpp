// The data layer against the raw SQLite C API on the same work:
// 100,000 bound inserts in one transaction, 100,000 keyed seeks in one
// read transaction (text keys: the cost of the layer's NOCASE, which folds
// accented letters too), and LIKE searches scanning 100,000 descriptions
// (the cost of the layer's LIKE, which folds them as well).

#include "data/cursor.h"
#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk::data;

namespace {

constexpr int Rows = 100000;

const char *Create = "CREATE TABLE articoli (codart TEXT COLLATE NOCASE, desart TEXT COLLATE NOCASE, prezzo REAL);"
                     "CREATE UNIQUE INDEX articoli_primary ON articoli (codart);";

QString freshFile(QTemporaryDir &dir, const char *name)
{
    QString path = dir.path() + QLatin1Char('/') + QString::fromLatin1(name);
    (void)vesk::data::eliminaDatabase(path);
    return path;
}

QByteArray code(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }

void rawFill(sqlite3 *db)
{
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO articoli (codart, desart, prezzo) VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int i = 0; i < Rows; ++i) {
        QByteArray c = code(i);
        QByteArray d = "ARTICOLO DI PROVA " + c;
        sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, d.constData(), int(d.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 3, i * 0.01);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_InsertRaw(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        QString path = freshFile(dir, "raw.db");
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, Create, nullptr, nullptr, nullptr);
        state.ResumeTiming();
        rawFill(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void BM_InsertLayer(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString sql = QStringLiteral("INSERT INTO articoli (codart, desart, prezzo) VALUES (?, ?, ?)");
    for (auto _ : state) {
        state.PauseTiming();
        QString path = freshFile(dir, "layer.db");
        Database db = *Database::open(path, OpenMode::Create);
        (void)db.script(QString::fromLatin1(Create));
        state.ResumeTiming();
        {
            Transaction tx(db);
            for (int i = 0; i < Rows; ++i) {
                QString c = QString::fromLatin1(code(i));
                (void)db.exec(sql, {c, QString(QStringLiteral("ARTICOLO DI PROVA ") + c), i * 0.01});
            }
            (void)tx.commit();
        }
        state.PauseTiming();
        Database::closeAll();
        state.ResumeTiming();
    }
}

struct SeekFixture {
    QTemporaryDir dir;
    QString path;
    SeekFixture()
    {
        path = dir.path() + QStringLiteral("/seek.db");
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, Create, nullptr, nullptr, nullptr);
        rawFill(db);
        sqlite3_close(db);
    }
};

SeekFixture &seekData()
{
    static SeekFixture f;
    return f;
}

void BM_SeekRaw(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(seekData().path).constData(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid, codart, desart, prezzo FROM articoli WHERE codart >= ? ORDER BY codart, rowid",
                       -1, &st, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        double sum = 0;
        for (int i = 0; i < Rows; ++i) {
            QByteArray c = code((i * 7919) % Rows);
            sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                sum += sqlite3_column_double(st, 3);
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_SeekLayer(benchmark::State &state)
{
    Database db = *Database::open(seekData().path);
    Cursor cur = std::move(*Cursor::open(db, QStringLiteral("articoli"), QStringLiteral("primary")));
    for (auto _ : state) {
        Transaction tx(db, Transaction::Read);
        double sum = 0;
        for (int i = 0; i < Rows; ++i) {
            QString c = QString::fromLatin1(code((i * 7919) % Rows));
            auto found = cur.seek({c});
            if (found.ok() && *found)
                sum += cur.real(QStringLiteral("prezzo"));
        }
        (void)tx.commit();
        benchmark::DoNotOptimize(sum);
    }
    Database::closeAll();
}

const char *LikeSql = "SELECT count(*) FROM articoli WHERE desart LIKE ? ESCAPE '\\'";
const char *LikePatterns[] = {"%prova art00012%", "articolo di prova art0099999", "%perù%", "art%"};

void BM_LikeRaw(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(seekData().path).constData(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, LikeSql, -1, &st, nullptr);
    for (auto _ : state) {
        qint64 found = 0;
        for (const char *p : LikePatterns) {
            sqlite3_bind_text(st, 1, p, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                found += sqlite3_column_int64(st, 0);
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(found);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_LikeLayer(benchmark::State &state)
{
    Database db = *Database::open(seekData().path);
    const QString sql = QString::fromLatin1(LikeSql);
    for (auto _ : state) {
        qint64 found = 0;
        for (const char *p : LikePatterns) {
            auto r = db.first(sql, {QString::fromUtf8(p)});
            if (r.ok() && r->has_value())
                found += (*r)->integer(QStringLiteral("count(*)"));
        }
        benchmark::DoNotOptimize(found);
    }
    Database::closeAll();
}

} // namespace

BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_InsertLayer)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SeekRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SeekLayer)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LikeRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LikeLayer)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
