// The agents' turnover as the reports read it, against one hand-written
// SQLite query summing the same figures through the raw C API, on 10,000
// invoices of one agent with 100,000 lines:
// - BM_FatturatoListini: the invoices, their lines and the commission by
//   price list, with the report's sums;
// - BM_FatturatoTabella: the same with the commission by markup bands;
// - BM_FatturatoNudo: taxable amount, VAT, total and line totals summed by
//   one query.
// The database is built once and only read.

#include "core/contesto.h"
#include "commissions/commissions.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "pricelists/pricelists.h"
#include "sales/invoicing/fatturato_agente.h"
#include "sales/invoicing/invoicing.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Fatture = 10000;
constexpr int RighePerFattura = 10;
constexpr int Agente = 5;
constexpr int Anno = 2025;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }

// The agent's invoices on two lists, the agent's percentage on both and
// an own percentage on every tenth item; three markup bands.
struct Modello {
    QTemporaryDir dir;
    QString path;
    Modello()
    {
        path = dir.path() + QStringLiteral("/fatturato.db");
        {
            Schema schema;
            tables::registerTables(schema);
            suppliers::registerTables(schema);
            pricelists::registerTables(schema);
            commissions::registerTables(schema);
            customers::registerTables(schema);
            sales::invoicing::registerTables(schema);
            auto db = Database::openSeparate(path, OpenMode::Create);
            (void)bringUpToDate(*db, schema, Store::Company);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db,
                     "BEGIN IMMEDIATE;"
                     "INSERT INTO agenti (codage, dscagente) VALUES (5, 'BIANCHI');"
                     "INSERT INTO provvigioni (codage, codlis, provvi) VALUES (5, 'A', 5), (5, 'B', 3);"
                     "INSERT INTO provvitab (per1, per2, provvi, perceri) VALUES (0, 20, 2, 0.1), (21, 40, 3, 0.2), "
                     "(41, 1000, 5, 0.3);",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *p = nullptr, *f = nullptr, *m = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO provviart (codage, codlis, codart, pro1) VALUES (5, 'A', ?, 10)", -1, &p,
                           nullptr);
        for (int i = 0; i < 1000; i += 10) {
            const QByteArray c = codice(i);
            sqlite3_bind_text(p, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_step(p);
            sqlite3_reset(p);
        }
        sqlite3_prepare_v2(db, "INSERT INTO fatte (codutente, anno, numero, dataor, cliente, dsccliente, dscsede, "
                               "codlis, agente, tipodoc, totimp, totiva, totale) VALUES (1, 2025, ?, '2025-03-10', 1, "
                               "'CLIENTE', 'SEDE', ?, 5, 'FATTIMM', ?, ?, ?)",
                           -1, &f, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO fatmo (codute, bannoc, bnumer, bns, articoli, prezzo, costof, totrig) "
                               "VALUES (1, 2025, ?, ?, ?, ?, 10, ?)",
                           -1, &m, nullptr);
        for (int n = 1; n <= Fatture; ++n) {
            double imponibile = 0;
            for (int r = 1; r <= RighePerFattura; ++r) {
                const QByteArray c = codice((n * RighePerFattura + r) % 1000);
                const double prezzo = 10.0 + r * 0.75;
                const double totale = prezzo * (1 + r % 3);
                imponibile += totale;
                sqlite3_bind_int(m, 1, n);
                sqlite3_bind_int(m, 2, r);
                sqlite3_bind_text(m, 3, c.constData(), int(c.size()), SQLITE_TRANSIENT);
                sqlite3_bind_double(m, 4, prezzo);
                sqlite3_bind_double(m, 5, totale);
                sqlite3_step(m);
                sqlite3_reset(m);
            }
            sqlite3_bind_int(f, 1, n);
            sqlite3_bind_text(f, 2, n % 2 ? "A" : "B", 1, SQLITE_STATIC);
            sqlite3_bind_double(f, 3, imponibile);
            sqlite3_bind_double(f, 4, imponibile * 0.22);
            sqlite3_bind_double(f, 5, imponibile * 1.22);
            sqlite3_step(f);
            sqlite3_reset(f);
        }
        sqlite3_finalize(p);
        sqlite3_finalize(f);
        sqlite3_finalize(m);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

const Modello &modello()
{
    static const Modello m;
    return m;
}

void report(benchmark::State &state, bool daTabella)
{
    auto db = Database::openSeparate(modello().path);
    if (!db) {
        state.SkipWithError("no database");
        return;
    }
    contesto().codice_societa = 1;
    sales::invoicing::SelezioneFatturato s;
    s.agente = Agente;
    s.anno = Anno;
    s.daTabella = daTabella;
    for (auto _ : state) {
        auto fatture = sales::invoicing::leggiFatturato(*db, s);
        if (!fatture || fatture->size() != Fatture) {
            state.SkipWithError("the reading failed");
            return;
        }
        const auto t = sales::invoicing::totaliFatturato(*fatture);
        benchmark::DoNotOptimize(t.provvigioni.arrotondata(2));
    }
}

void BM_FatturatoListini(benchmark::State &state) { report(state, false); }
void BM_FatturatoTabella(benchmark::State &state) { report(state, true); }

void BM_FatturatoNudo(benchmark::State &state)
{
    const Modello &m = modello();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(m.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT SUM(f.totimp), SUM(f.totiva), SUM(f.totale), "
                           "(SELECT SUM(r.totrig) FROM fatmo AS r JOIN fatte AS g ON r.codute = g.codutente "
                           "AND r.bannoc = g.anno AND r.bnumer = g.numero WHERE g.codutente = ?1 AND g.anno = ?2 "
                           "AND g.agente = ?3) FROM fatte AS f WHERE f.codutente = ?1 AND f.anno = ?2 AND f.agente = ?3",
                           -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 1);
        sqlite3_bind_int(st, 2, Anno);
        sqlite3_bind_int(st, 3, Agente);
        double somma = 0;
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 4; ++c)
                somma += sqlite3_column_double(st, c);
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(somma);
    }
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_FatturatoNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FatturatoListini)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FatturatoTabella)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
