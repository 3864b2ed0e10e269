// The unlock of 30,000 blocked invoices of one company and year, against
// one hand-written UPDATE through the raw SQLite C API:
// - BM_SbloccoFatture: the rule "Gestione" of the unlock dialog runs, with
//   no bound but the company and the year;
// - BM_SbloccoFattureNudo: one UPDATE of the same rows in one transaction.
// Before each run every invoice is blocked again, outside the timing.

#include "schema_banco.h"
#include "data/database.h"
#include "sales/register/sblocco_fatture.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Fatture = 30000;

struct ArchivioSblocco {
    QTemporaryDir dir;
    QString path;
    ArchivioSblocco()
    {
        path = dir.path() + QStringLiteral("/sblocco.db");
        (void)banco::creaArchivioDocumenti(path);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *t = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO fatte (codutente, anno, numero, dataor, cliente, dsccliente, tipodoc, "
                               "codtipdoc, fl1ts) VALUES (?1, ?2, ?3, ?4, ?3 % 500, 'CLIENTE', 'FATTIMM', 'FA', 'T')",
                           -1, &t, nullptr);
        // The year to unlock, and as many rows of another year and of
        // another company that stay blocked.
        for (auto [societa, anno] : {std::pair{1, 2025}, std::pair{1, 2024}, std::pair{2, 2025}})
            for (int n = 1; n <= Fatture; ++n) {
                const QByteArray data = QDate(anno, 1, 1).addDays(n % 360).toString(Qt::ISODate).toLatin1();
                sqlite3_bind_int(t, 1, societa);
                sqlite3_bind_int(t, 2, anno);
                sqlite3_bind_int(t, 3, n);
                sqlite3_bind_text(t, 4, data.constData(), int(data.size()), SQLITE_TRANSIENT);
                sqlite3_step(t);
                sqlite3_reset(t);
            }
        sqlite3_finalize(t);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

const ArchivioSblocco &archivioSblocco()
{
    static const ArchivioSblocco a;
    return a;
}

// Every invoice blocked again, through a connection of its own.
void bloccaTutte()
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(archivioSblocco().path).constData(), &db);
    sqlite3_exec(db, "UPDATE fatte SET fl1ts = 'T'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_SbloccoFatture(benchmark::State &state)
{
    auto db = Database::openSeparate(archivioSblocco().path);
    if (!db) {
        state.SkipWithError("no database");
        return;
    }
    documents::SelezioneDocumenti s;
    s.societa = 1;
    s.anno = 2025;
    for (auto _ : state) {
        state.PauseTiming();
        bloccaTutte();
        state.ResumeTiming();
        auto n = sales::emesse::sbloccaFatture(*db, s);
        if (!n || *n != Fatture) {
            state.SkipWithError("the unlock failed");
            return;
        }
    }
}

void BM_SbloccoFattureNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(archivioSblocco().path).constData(), &db);
    for (auto _ : state) {
        state.PauseTiming();
        bloccaTutte();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE fatte SET fl1ts = 'F' WHERE anno = ?1 AND codutente = ?2", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 2025);
        sqlite3_bind_int(st, 2, 1);
        sqlite3_step(st);
        const int cambiate = sqlite3_changes(db);
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (cambiate != Fatture) {
            state.SkipWithError("the update failed");
            break;
        }
    }
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_SbloccoFattureNudo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SbloccoFatture)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
