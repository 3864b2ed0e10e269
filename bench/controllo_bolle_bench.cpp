// The delivery-note check before deferred invoicing over 10,000 open
// notes of 10 lines for 500 customers, against one hand-written fill of
// `ctrbolle` through the raw SQLite C API:
// - BM_ControlloBolle: the check as "Controllo" runs it, with its
//   progress callback;
// - BM_ControlloBolleNudo: the company's rows deleted and one
//   INSERT ... SELECT writing every verdict, in one transaction.
// Both print the notes checked per second.

#include "schema_banco.h"
#include "admin/admin.h"
#include "commissions/commissions.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/controllo_bolle.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Bolle = 10000;
constexpr int RighePerBolla = 10;
constexpr int Clienti = 500;

struct ArchivioControllo {
    QTemporaryDir dir;
    QString path;
    ArchivioControllo()
    {
        path = dir.path() + QStringLiteral("/controllo.db");
        {
            (void)banco::creaArchivioDocumenti(path);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *t = nullptr, *m = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO bolte (codutente, anno, numero, dataor, cliente, dsccliente, codsede, "
                               "dscsede, codlis, agente, flagfa, tipodoc) VALUES (1, 2025, ?1, ?2, ?3, 'CLIENTE', 0, "
                               "'SEDE', 'A', 5, 'B', 'DDTVEN')",
                           -1, &t, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO bolmo (codute, bannoc, bnumer, bns, tipmov, quantita, prezzo, iva) "
                               "VALUES (1, 2025, ?1, ?2, ?3, ?4, ?5, '22')",
                           -1, &m, nullptr);
        for (int n = 1; n <= Bolle; ++n) {
            const QByteArray data = QDate(2025, 1, 1).addDays(n % 300).toString(Qt::ISODate).toLatin1();
            sqlite3_bind_int(t, 1, n);
            sqlite3_bind_text(t, 2, data.constData(), int(data.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(t, 3, 1 + n % Clienti);
            sqlite3_step(t);
            sqlite3_reset(t);
            for (int r = 1; r <= RighePerBolla; ++r) {
                const bool nota = r == RighePerBolla;
                sqlite3_bind_int(m, 1, n);
                sqlite3_bind_int(m, 2, r);
                sqlite3_bind_text(m, 3, nota ? "NO" : "AR", 2, SQLITE_STATIC);
                sqlite3_bind_double(m, 4, nota ? 0.0 : 2.0);
                // One note in seven has a line without price.
                sqlite3_bind_double(m, 5, nota || (n % 7 == 0 && r == 3) ? 0.0 : 9.5);
                sqlite3_step(m);
                sqlite3_reset(m);
            }
        }
        sqlite3_finalize(t);
        sqlite3_finalize(m);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

const ArchivioControllo &archivio()
{
    static const ArchivioControllo a;
    return a;
}

void BM_ControlloBolle(benchmark::State &state)
{
    auto db = Database::openSeparate(archivio().path);
    if (!db) {
        state.SkipWithError("no database");
        return;
    }
    sales::invoicing::SelezioneControllo s;
    s.societa = 1;
    s.dal = QDate(2025, 1, 1);
    int ultimo = 0;
    for (auto _ : state) {
        auto n = sales::invoicing::controllaBolle(*db, s, [&ultimo](int c) { ultimo = c; });
        if (!n || *n != Bolle) {
            state.SkipWithError("the check failed");
            return;
        }
    }
    benchmark::DoNotOptimize(ultimo);
    state.counters["bolle/s"] = benchmark::Counter(double(Bolle) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ControlloBolleNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(archivio().path).constData(), &db);
    const char *riempi =
        "INSERT INTO ctrbolle (numero, anno, dataor, dsccliente, dscsede, codutente, codlis, agente, cliente, "
        "codsede, stato) SELECT b.numero, b.anno, b.dataor, b.dsccliente, b.dscsede, b.codutente, b.codlis, "
        "b.agente, b.cliente, b.codsede, CASE WHEN NOT EXISTS (SELECT 1 FROM bolmo m WHERE m.codute = b.codutente "
        "AND m.bannoc = b.anno AND m.bnumer = b.numero) OR EXISTS (SELECT 1 FROM bolmo m WHERE m.codute = "
        "b.codutente AND m.bannoc = b.anno AND m.bnumer = b.numero AND ((m.tipmov = 'AR' AND (m.prezzo = 0 OR "
        "CAST(m.iva AS INTEGER) = 0)) OR (m.tipmov IS NOT 'AR' AND m.quantita <> 0 AND (m.prezzo = 0 OR "
        "CAST(m.iva AS INTEGER) = 0)))) THEN 'ERRATA' ELSE 'O.K.' END FROM bolte b WHERE b.codutente = ?1 AND "
        "b.flagfa = 'B' AND b.dataor >= ?2 ORDER BY b.cliente, b.codsede, b.anno, b.numero";
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *cancella = nullptr, *st = nullptr;
        sqlite3_prepare_v2(db, "DELETE FROM ctrbolle WHERE codutente = ?1", -1, &cancella, nullptr);
        sqlite3_bind_int(cancella, 1, 1);
        sqlite3_step(cancella);
        sqlite3_finalize(cancella);
        sqlite3_prepare_v2(db, riempi, -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 1);
        sqlite3_bind_text(st, 2, "2025-01-01", 10, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    state.counters["bolle/s"] = benchmark::Counter(double(Bolle) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ControlloBolleNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ControlloBolle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
