// The stock movement service against hand-written statements through the
// raw SQLite C API, on the same data:
// - 10,000 invoice-editor documents of 10 lines each, each document one
//   transaction: the service (gate, factor, journal and counters) against
//   one update of the item's and one of the barcode's counters per line;
// - the zeroing of 100,000 items with 200,000 barcodes against two
//   whole-table updates.
// Every run starts from a fresh copy of the same database.

#include "copie_banco.h"
#include "data/database.h"
#include "data/schema.h"
#include "items/giacenze.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Documenti = 10000;
constexpr int RighePerDocumento = 10;
constexpr int ArticoliVendita = 10000;
constexpr int ArticoliAzzeramento = 100000;
constexpr int BarcodePerArticolo = 2;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }
QByteArray ean(int i, int k) { return QByteArray("80") + QByteArray::number(i * BarcodePerArticolo + k).rightJustified(11, '0'); }

void testo(sqlite3_stmt *st, int n, const QByteArray &t)
{
    sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// Items with two barcodes each, counters filled; every tenth item in the
// price list "001" (no factor).
struct Modello {
    QTemporaryDir dir;
    QString path;
    explicit Modello(int articoli)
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
        sqlite3_stmt *a = nullptr, *e = nullptr, *l = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO articoli (codart, desart, prisec, qinv, qacq, qven, qres, qgia, valgia, "
                               "cosmp, cofart) VALUES (?, 'ARTICOLO', 1, 5, 20, 3, 0, 22, 220, 10, 9)",
                           -1, &a, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO codean (eanare, codare, desfor, einv, eacq, eres, even, egia) "
                               "VALUES (?, ?, 'FORNITORE', 2, 10, 0, 1, 11)",
                           -1, &e, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO listi01 (codlis, codart, przart) VALUES ('001', ?, 15)", -1, &l, nullptr);
        for (int i = 0; i < articoli; ++i) {
            testo(a, 1, codice(i));
            sqlite3_step(a);
            sqlite3_reset(a);
            for (int k = 0; k < BarcodePerArticolo; ++k) {
                testo(e, 1, ean(i, k));
                testo(e, 2, codice(i));
                sqlite3_step(e);
                sqlite3_reset(e);
            }
            if (i % 10 == 0) {
                testo(l, 1, codice(i));
                sqlite3_step(l);
                sqlite3_reset(l);
            }
        }
        for (sqlite3_stmt *st : {a, e, l})
            sqlite3_finalize(st);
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

const Modello &vendite()
{
    static const Modello m(ArticoliVendita);
    return m;
}

const Modello &azzeramento()
{
    static const Modello m(ArticoliAzzeramento);
    return m;
}

// The item and barcode of line r of document d, spread over the items.
int articolo(int d, int r) { return int((qint64(d) * RighePerDocumento + r) * 7919 % ArticoliVendita); }

template <class F>
void grezzo(benchmark::State &state, const Modello &modello, F lavoro)
{
    banco::suCopiaNuda(state, [&] { return modello.copia(); }, lavoro);
}

template <class F>
void servizio(benchmark::State &state, const Modello &modello, F lavoro)
{
    banco::suCopia(state, [&] { return modello.copia(); }, lavoro);
}

void BM_GiacenzeRaw(benchmark::State &state)
{
    grezzo(state, vendite(), [](sqlite3 *db) {
        sqlite3_stmt *a = nullptr, *e = nullptr;
        sqlite3_prepare_v2(db, "UPDATE articoli SET qven = COALESCE(qven, 0) + ?1, qgia = COALESCE(qgia, 0) - ?1, "
                               "valgia = COALESCE(valgia, 0) - ?1 * COALESCE(cosmp, 0) WHERE codart = ?2",
                           -1, &a, nullptr);
        sqlite3_prepare_v2(db, "UPDATE codean SET even = COALESCE(even, 0) + ?1, egia = COALESCE(egia, 0) - ?1 "
                               "WHERE eanare = ?2",
                           -1, &e, nullptr);
        for (int d = 0; d < Documenti; ++d) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (int r = 0; r < RighePerDocumento; ++r) {
                const int i = articolo(d, r);
                sqlite3_bind_double(a, 1, 1 + r % 3);
                testo(a, 2, codice(i));
                sqlite3_step(a);
                sqlite3_reset(a);
                sqlite3_bind_double(e, 1, 1 + r % 3);
                testo(e, 2, ean(i, r % BarcodePerArticolo));
                sqlite3_step(e);
                sqlite3_reset(e);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_finalize(a);
        sqlite3_finalize(e);
    });
}

void BM_GiacenzeServizio(benchmark::State &state)
{
    servizio(state, vendite(), [](const Database &db) {
        items::OpzioniDocumento opzioni;
        opzioni.data = QDate(2026, 3, 1);
        for (int d = 0; d < Documenti; ++d) {
            Transaction documento(db);
            if (!documento.ok())
                return false;
            for (int r = 0; r < RighePerDocumento; ++r) {
                const int i = articolo(d, r);
                items::RigaMagazzino riga;
                riga.articolo = QString::fromLatin1(codice(i));
                riga.ean = QString::fromLatin1(ean(i, r % BarcodePerArticolo));
                riga.quantita = 1 + r % 3;
                const items::ChiaveRiga chiave{QStringLiteral("fatmo"), 1, 2026, d + 1, r + 1};
                if (!items::registraRiga(db, items::Documento::EditorFatture, chiave, riga, opzioni))
                    return false;
            }
            if (!documento.commit())
                return false;
        }
        return true;
    });
}

void BM_AzzeramentoRaw(benchmark::State &state)
{
    grezzo(state, azzeramento(), [](sqlite3 *db) {
        sqlite3_exec(db,
                     "BEGIN IMMEDIATE;"
                     "UPDATE articoli SET qacq = 0, qven = 0, qres = 0, qgia = COALESCE(qinv, 0), cosmp = cofart, "
                     "valgia = COALESCE(qinv, 0) * COALESCE(cofart, 0);"
                     "UPDATE codean SET eacq = 0, eres = 0, even = 0, egia = COALESCE(einv, 0);"
                     "COMMIT;",
                     nullptr, nullptr, nullptr);
    });
}

void BM_AzzeramentoServizio(benchmark::State &state)
{
    servizio(state, azzeramento(), [](const Database &db) {
        int ultimo = 0;
        const bool fatto = items::azzeramento_giacenze(db, false, true, [&](int f, int) { ultimo = f; }).ok();
        benchmark::DoNotOptimize(ultimo);
        return fatto;
    });
}

} // namespace

BENCHMARK(BM_GiacenzeRaw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GiacenzeServizio)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AzzeramentoRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AzzeramentoServizio)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
