// The archive utilities against hand-written statements through the raw
// SQLite C API, on the same data: the copy of each item's group into
// 1,000,000 invoice lines, and the deletion of a year of 20,000 finished
// orders with 600,000 lines.  Every run starts from a fresh copy of the
// same database.

#include "copie_banco.h"
#include "sales/orders/cancellazione.h"
#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "sales/invoicing/riparazioni_fatture.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Articoli = 20000;
constexpr int RigheFattura = 1000000;
constexpr int OrdiniAnno = 20000;
constexpr int RighePerOrdine = 30;
constexpr int OrdiniAltroAnno = 2000;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }

// Tables and indexes as the program declares them.
void creaTabelle(const QString &path)
{
    if (!schemaProgramma().table(QStringLiteral("articoli")))
        registraTutto();
    auto db = Database::openSeparate(path, OpenMode::Create);
    (void)bringUpToDate(*db, schemaProgramma(), Store::Company);
}

// Runs `st` once per row, `bind` filling its values.
template <class F>
void riempi(sqlite3 *db, const char *sql, int righe, F bind)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    for (int i = 0; i < righe; ++i) {
        bind(st, i);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

void testo(sqlite3_stmt *st, int n, const QByteArray &t) { sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT); }

void riempiFatture(sqlite3 *db)
{
    riempi(db, "INSERT INTO articoli (codart, desart, desgru, cofart) VALUES (?, ?, ?, ?)", Articoli,
           [](sqlite3_stmt *st, int i) {
               testo(st, 1, codice(i));
               testo(st, 2, "ARTICOLO " + codice(i));
               testo(st, 3, "GRUPPO " + QByteArray::number(i % 50));
               sqlite3_bind_double(st, 4, 1 + i % 100);
           });
    // Lines of 10-line invoices of two companies and three years; one line
    // in fifty names an item that does not exist.
    riempi(db,
           "INSERT INTO fatmo (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, quantita, prezzo, desgru) "
           "VALUES (?, ?, ?, ?, 'AR', ?, 'RIGA DI FATTURA', 1, 10, 'VECCHIO')",
           RigheFattura, [](sqlite3_stmt *st, int i) {
               const int documento = i / 10;
               sqlite3_bind_int(st, 1, 1 + documento % 2);
               sqlite3_bind_int(st, 2, 2022 + documento % 3);
               sqlite3_bind_int(st, 3, documento);
               sqlite3_bind_int(st, 4, 1 + i % 10);
               const int articolo = int((qint64(i) * 7919) % (Articoli + Articoli / 50));
               testo(st, 5, codice(articolo));
           });
}

void riempiOrdini(sqlite3 *db)
{
    const char *stati[] = {"B", "F", "A", "B", "F", "A", "B", "F", "A", "L"};
    const int ordini = OrdiniAnno + OrdiniAltroAnno;
    riempi(db, "INSERT INTO testa (codutente, anno, numero, cliente, flagfa) VALUES (1, ?, ?, ?, ?)", ordini,
           [&](sqlite3_stmt *st, int i) {
               const bool altroAnno = i >= OrdiniAnno;
               sqlite3_bind_int(st, 1, altroAnno ? 2024 : 2023);
               sqlite3_bind_int(st, 2, altroAnno ? i - OrdiniAnno + 1 : i + 1);
               sqlite3_bind_int(st, 3, i % 500);
               sqlite3_bind_text(st, 4, stati[i % 10], 1, SQLITE_STATIC);
           });
    riempi(db,
           "INSERT INTO movimenti (codute, bannoc, bnumer, bns, tipmov, bflag1, articoli, quantita, prezzo) "
           "VALUES (1, ?, ?, ?, 'AR', 'V', ?, 2, 5)",
           ordini * RighePerOrdine, [](sqlite3_stmt *st, int i) {
               const int ordine = i / RighePerOrdine;
               const bool altroAnno = ordine >= OrdiniAnno;
               sqlite3_bind_int(st, 1, altroAnno ? 2024 : 2023);
               sqlite3_bind_int(st, 2, altroAnno ? ordine - OrdiniAnno + 1 : ordine + 1);
               sqlite3_bind_int(st, 3, 1 + i % RighePerOrdine);
               testo(st, 4, codice(i % Articoli));
           });
}

struct Modello {
    QTemporaryDir dir;
    QString path;
    explicit Modello(void (*riempimento)(sqlite3 *))
    {
        path = dir.path() + QStringLiteral("/modello.db");
        creaTabelle(path);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        riempimento(db);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A fresh copy to work on.
    QString copia() const
    {
        const QString lavoro = dir.path() + QStringLiteral("/lavoro.db");
        (void)vesk::data::eliminaDatabase(lavoro);
        (void)vesk::data::copiaDatabase(path, lavoro);
        return lavoro;
    }
};

const Modello &fatture()
{
    static const Modello m(riempiFatture);
    return m;
}

const Modello &ordini()
{
    static const Modello m(riempiOrdini);
    return m;
}

// Times `lavoro` on a fresh copy of `modello` through a raw connection.
template <class F>
void grezzo(benchmark::State &state, const Modello &modello, F lavoro)
{
    banco::suCopiaNuda(state, [&] { return modello.copia(); }, lavoro);
}

// Times `lavoro` on a fresh copy of `modello` through the data layer.
template <class F>
void programma(benchmark::State &state, const Modello &modello, F lavoro)
{
    banco::suCopia(state, [&] { return modello.copia(); }, lavoro);
}

void BM_GruppiRaw(benchmark::State &state)
{
    grezzo(state, fatture(), [](sqlite3 *db) {
        sqlite3_exec(db, "UPDATE fatmo SET desgru = a.desgru FROM articoli AS a WHERE a.codart = fatmo.articoli",
                     nullptr, nullptr, nullptr);
    });
}

void BM_GruppiRiparazione(benchmark::State &state)
{
    programma(state, fatture(), [](const Database &db) { return sales::invoicing::aggiornaGruppiFatture(db).ok(); });
}

void BM_CancellaRaw(benchmark::State &state)
{
    grezzo(state, ordini(), [](sqlite3 *db) {
        sqlite3_exec(db,
                     "BEGIN IMMEDIATE;"
                     "DELETE FROM movimenti WHERE codute = 1 AND bannoc = 2023 AND bnumer IN "
                     "(SELECT numero FROM testa WHERE codutente = 1 AND anno = 2023 AND flagfa <> 'L');"
                     "DELETE FROM testa WHERE codutente = 1 AND anno = 2023 AND flagfa <> 'L';"
                     "COMMIT;",
                     nullptr, nullptr, nullptr);
    });
}

void BM_CancellaAnno(benchmark::State &state)
{
    programma(state, ordini(), [](const Database &db) { return sales::orders::cancellaOrdiniChiusi(db, 1, 2023).ok(); });
}

} // namespace

BENCHMARK(BM_GruppiRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GruppiRiparazione)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CancellaRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CancellaAnno)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
