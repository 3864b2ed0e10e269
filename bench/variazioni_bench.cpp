// The shops' work file of 500,000 records (50,000 items, 2 barcodes and 5
// price-list rows each, one per list, all in force) written by the export,
// against one hand-written query (the same rows in force) through the raw
// SQLite C API whose rows are formatted by hand into a file with the same
// bytes.  The two files are compared after the measures: a difference
// fails the run.

#include "data/database.h"
#include "data/schema.h"
#include "items/items.h"
#include "pricelists/variazioni.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <string>

using namespace vesk;

namespace {

constexpr int Articoli = 50000;
constexpr int BarcodePerArticolo = 2;
constexpr int RighePerArticolo = 5;

QString archivio;
QString fileLayer;
QString fileRaw;

void creaArchivio()
{
    data::Schema schema;
    tables::registerTables(schema);
    items::registerTables(schema);
    pricelists::registerTables(schema);
    auto db = data::Database::open(archivio, data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schema, data::Store::Company);
    data::Database::closeAll();

    sqlite3 *raw = nullptr;
    sqlite3_open(archivio.toUtf8().constData(), &raw);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *ean = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO codean (eanare, codare, desart, codafo) VALUES (?, ?, ?, ?)", -1, &ean,
                       nullptr);
    sqlite3_stmt *lis = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO listi01 (codlis, codart, datval, umart, cobart, imbart, ivart, fl1art, desfor, "
                       "desgru, tipges, tipart, ricart, colore, przpub, przsal, data1) "
                       "VALUES (?, ?, ?, 'PZ', ?, 6, '22', 'S', ?, 'GRUPPO', 'D', '1', 30, ?, ?, ?, ?)",
                       -1, &lis, nullptr);
    for (int i = 1; i <= Articoli; ++i) {
        const std::string codice = "ART" + std::to_string(i);
        for (int k = 0; k < BarcodePerArticolo; ++k) {
            const std::string codiceEan = std::to_string(80000000 + i * BarcodePerArticolo + k);
            const std::string descrizione = "ARTICOLO NUMERO " + std::to_string(i);
            sqlite3_bind_text(ean, 1, codiceEan.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ean, 2, codice.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ean, 3, descrizione.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ean, 4, "F1", -1, SQLITE_STATIC);
            sqlite3_step(ean);
            sqlite3_reset(ean);
        }
        for (int k = 0; k < RighePerArticolo; ++k) {
            const std::string listino = std::to_string(k + 1);
            const std::string fornitore = "FORNITORE " + std::to_string(i % 50);
            sqlite3_bind_text(lis, 1, listino.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(lis, 2, codice.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(lis, 3, "2024-01-01", -1, SQLITE_STATIC);
            sqlite3_bind_double(lis, 4, 1.25 + i % 100);
            sqlite3_bind_text(lis, 5, fornitore.c_str(), -1, SQLITE_TRANSIENT);
            if (k % 2)
                sqlite3_bind_text(lis, 6, "ROSSO", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(lis, 6);
            sqlite3_bind_double(lis, 7, 9.9 + k);
            if (k % 3)
                sqlite3_bind_null(lis, 8);
            else
                sqlite3_bind_double(lis, 8, 4.5);
            sqlite3_bind_text(lis, 9, "2024-03-05", -1, SQLITE_STATIC);
            sqlite3_step(lis);
            sqlite3_reset(lis);
        }
    }
    sqlite3_finalize(ean);
    sqlite3_finalize(lis);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

void BM_VariazioniExport(benchmark::State &state)
{
    auto db = data::Database::open(archivio);
    for (auto _ : state) {
        auto n = pricelists::scriviFileLavoro(*db, fileLayer, QDate::currentDate());
        if (!n) {
            state.SkipWithError(n.error().toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(*n);
    }
}
BENCHMARK(BM_VariazioniExport)->Unit(benchmark::kMillisecond);

// The hand-written record: the same query, each value formatted and padded
// straight into the output buffer.
struct Campo {
    int colonna;
    int larghezza;
    bool zero;
    int tipo;   // 0 value, 1 barcode, 2 date, 3 always blank
};
constexpr Campo CampiRaw[] = {
    {0, 15, true, 0},  {1, 30, false, 0}, {4, 2, false, 0},   {2, 13, false, 1},  {6, 15, true, 0},
    {7, 10, true, 0},  {8, 1, false, 0},  {9, 1, true, 0},    {10, 2, false, 0},  {11, 35, false, 0},
    {12, 35, false, 0}, {13, 35, false, 0}, {14, 1, false, 0}, {15, 1, false, 0}, {16, 15, true, 0},
    {19, 12, true, 0}, {3, 16, false, 0}, {5, 15, true, 0},   {20, 15, true, 0},  {-1, 1, false, 3},
    {21, 15, false, 0}, {22, 10, false, 2}, {23, 10, false, 2}, {18, 12, true, 0},
};

int numero(double v, char *out)
{
    const double a = std::fabs(v);
    const int intere = a < 1 ? 1 : int(std::floor(std::log10(a))) + 1;
    int n = std::snprintf(out, 64, "%.*f", std::max(0, 15 - intere), v);
    if (std::memchr(out, '.', size_t(n))) {
        while (out[n - 1] == '0')
            --n;
        if (out[n - 1] == '.')
            --n;
    }
    for (int i = 0; i < n; ++i)
        if (out[i] == '.')
            out[i] = ',';
    return n;
}

void BM_VariazioniRaw(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT codean.codare, codean.desart, codean.eanare, codean.codafo, listi01.umart, listi01.cobart, "
        "listi01.imbart, listi01.ivart, listi01.fl1art, listi01.fl2art, listi01.fl3art, listi01.desfor, "
        "listi01.desgru, listi01.dessot, listi01.tipges, listi01.tipart, listi01.ricart, listi01.colore, "
        "listi01.przpu2, listi01.przpub, listi01.codrep, listi01.przsal, listi01.data1, listi01.data2 "
        "FROM codean INNER JOIN (SELECT * FROM (SELECT *, rowid AS idriga, ROW_NUMBER() OVER (PARTITION BY "
        "codlis, codart ORDER BY COALESCE(datval, '') DESC, rowid DESC) AS vigore FROM listi01 WHERE "
        "(datval IS NULL OR datval <= ?)) WHERE vigore = 1) listi01 ON (listi01.codart = codean.codare)",
        -1, &st, nullptr);
    const QByteArray oggi = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    sqlite3_bind_text(st, 1, oggi.constData(), int(oggi.size()), SQLITE_TRANSIENT);
    const QByteArray percorso = fileRaw.toUtf8();
    for (auto _ : state) {
        FILE *out = std::fopen(percorso.constData(), "wb");
        char riga[512];
        char valore[64];
        while (sqlite3_step(st) == SQLITE_ROW) {
            char *p = riga;
            for (const Campo &c : CampiRaw) {
                const char *t = valore;
                int n = 0;
                if (c.tipo == 3) {
                    t = " ";
                    n = 1;
                } else {
                    switch (sqlite3_column_type(st, c.colonna)) {
                    case SQLITE_NULL:
                        if (c.zero) {
                            t = "0";
                            n = 1;
                        }
                        break;
                    case SQLITE_INTEGER:
                        n = std::snprintf(valore, sizeof valore, "%lld", sqlite3_column_int64(st, c.colonna));
                        break;
                    case SQLITE_FLOAT:
                        n = numero(sqlite3_column_double(st, c.colonna), valore);
                        break;
                    default:
                        t = reinterpret_cast<const char *>(sqlite3_column_text(st, c.colonna));
                        n = sqlite3_column_bytes(st, c.colonna);
                        if (c.tipo == 2 && n == 10) {
                            const char data[] = {t[8], t[9], '/', t[5], t[6], '/', t[0], t[1], t[2], t[3]};
                            std::memcpy(valore, data, 10);
                            t = valore;
                        } else if (c.tipo == 1 && n < 13) {
                            std::memset(valore, '0', size_t(13 - n));
                            std::memcpy(valore + 13 - n, t, size_t(n));
                            t = valore;
                            n = 13;
                        }
                    }
                }
                std::memcpy(p, t, size_t(n));
                p += n;
                for (; n < c.larghezza; ++n)
                    *p++ = ' ';
                *p++ = ';';
            }
            if (sqlite3_column_type(st, 17) != SQLITE_NULL && sqlite3_column_bytes(st, 17) > 0)
                *p++ = char(sqlite3_column_text(st, 17)[0]);
            *p++ = '\r';
            *p++ = '\n';
            std::fwrite(riga, 1, size_t(p - riga), out);
        }
        sqlite3_reset(st);
        std::fclose(out);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_VariazioniRaw)->Unit(benchmark::kMillisecond);

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("VESK_HOME", dir.path().toUtf8());
    archivio = dir.filePath(QStringLiteral("azienda1.db"));
    fileLayer = dir.filePath(QStringLiteral("variazioni.txt"));
    fileRaw = dir.filePath(QStringLiteral("variazioni_raw.txt"));
    creaArchivio();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both sides must have written the same bytes for their times to compare.
    const QByteArray a = leggi(fileLayer), b = leggi(fileRaw);
    if (a != b || a.isEmpty()) {
        std::fprintf(stderr, "the two files differ (%lld and %lld bytes)\n", qint64(a.size()), qint64(b.size()));
        return 1;
    }
    data::Database::closeAll();
    return 0;
}
