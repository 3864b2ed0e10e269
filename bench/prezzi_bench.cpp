// The price lookup against one hand-written SQLite statement doing the same
// work: 100,000 lookups of the price in force on a date, over a list of
// 500,000 rows (100,000 items with five validity dates each).  Both read
// every column of the row found, as a document line needs it.

#include "data/database.h"
#include "data/schema.h"
#include "pricelists/prezzi.h"
#include "pricelists/pricelists.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Articoli = 100000;
constexpr int Date = 5;
constexpr int Ricerche = 100000;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }

// The list, made once for both measures.
const QString &archivio()
{
    static QTemporaryDir dir;
    static const QString percorso = [] {
        const QString p = dir.path() + QStringLiteral("/listini.db");
        data::Schema schema;
        pricelists::registerTables(schema);
        data::Database db = *data::Database::open(p, data::OpenMode::Create);
        (void)data::bringUpToDate(db, schema, data::Store::Company);
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(p).constData(), &raw);
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO listi01 (codlis, codart, desart, datval, przart, ivart, umart) "
                                "VALUES ('001', ?, ?, ?, ?, '22', 'PZ')", -1, &st, nullptr);
        for (int i = 0; i < Articoli; ++i) {
            const QByteArray c = codice(i);
            const QByteArray d = "ARTICOLO " + c;
            for (int k = 0; k < Date; ++k) {
                const QByteArray v = QDate(2022 + k, 1, 1).toString(Qt::ISODate).toLatin1();
                sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, d.constData(), int(d.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 3, v.constData(), int(v.size()), SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 4, i * 0.01 + k);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
        }
        sqlite3_finalize(st);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return p;
    }();
    return percorso;
}

// The item and date of lookup i, spread over the list and its dates.
int articolo(int i) { return (i * 7919) % Articoli; }
QDate giorno(int i) { return QDate(2022, 6, 1).addDays((i * 37) % (Date * 365)); }

void BM_PrezziRaw(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(archivio()).constData(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM listi01 WHERE codlis = ? AND codart = ? AND (datval IS NULL OR datval <= ?) "
                           "ORDER BY COALESCE(datval, '') DESC, rowid DESC LIMIT 1", -1, &st, nullptr);
    double somma = 0;
    for (auto _ : state) {
        for (int i = 0; i < Ricerche; ++i) {
            const QByteArray c = codice(articolo(i));
            const QByteArray d = giorno(i).toString(Qt::ISODate).toLatin1();
            sqlite3_bind_text(st, 1, "001", 3, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, d.constData(), int(d.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                const int colonne = sqlite3_column_count(st);
                for (int k = 0; k < colonne; ++k)
                    if (sqlite3_column_type(st, k) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k)));
                somma += sqlite3_column_double(st, 13);
            }
            sqlite3_reset(st);
        }
    }
    benchmark::DoNotOptimize(somma);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_PrezziLayer(benchmark::State &state)
{
    data::Database db = *data::Database::open(archivio());
    double somma = 0;
    for (auto _ : state) {
        for (int i = 0; i < Ricerche; ++i) {
            auto r = pricelists::rigaListino(db, QStringLiteral("001"), QString::fromLatin1(codice(articolo(i))), giorno(i));
            if (r && r->has_value())
                somma += (**r).real(QStringLiteral("przart"));
        }
    }
    benchmark::DoNotOptimize(somma);
}

} // namespace

BENCHMARK(BM_PrezziRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrezziLayer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
