// The line grid on a delivery note of 5,000 lines, among other notes:
// - opened and scrolled to its last line (the drawing left out), against
//   stepping the same query (every shown column of every line, in line
//   order) through the raw SQLite C API, each opening beside a bare run;
// - a quantity typed into a cell and its row written, 1,000 times on
//   1,000 lines, against the hand-written UPDATE of that quantity, each in
//   its own transaction as the grid's write is.

#include "core/griglia_righe.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/delivery/delivery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Righe = 5000;
constexpr int Scritture = 1000;
constexpr int Documento = 7;

QString archivio() { return qEnvironmentVariable("VESK_HOME") + QStringLiteral("/righe.db"); }

const QStringList Campi = {QStringLiteral("bns"),      QStringLiteral("tipmov"),      QStringLiteral("articoli"),
                           QStringLiteral("eanrig"),   QStringLiteral("descrizione"), QStringLiteral("quantita"),
                           QStringLiteral("unitam"),   QStringLiteral("prezzo"),      QStringLiteral("sconto"),
                           QStringLiteral("totrig"),   QStringLiteral("iva")};

// The note of the benchmark and four others of 1,000 lines each.
void creaRighe()
{
    Schema schema;
    schema.add(sales::delivery::tabellaBolmo());
    auto db = Database::openSeparate(archivio(), OpenMode::Create);
    (void)bringUpToDate(*db, schema, Store::Company);
    Transaction tx(*db);
    for (int numero = 5; numero <= 9; ++numero) {
        const int righe = numero == Documento ? Righe : 1000;
        (void)db->exec(QStringLiteral(
                           "INSERT INTO bolmo (codute, bannoc, bnumer, bns, tipmov, articoli, eanrig, descrizione, "
                           "quantita, unitam, prezzo, sconto, totrig, iva) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "SELECT 1, 2025, ?, i, 'AR', printf('ART%07d', i), printf('80%011d', i), "
                           "'ARTICOLO DI PROVA ' || i, 1 + i % 7, 'PZ', 2.5 + i % 100, i % 3 * 5, "
                           "(1 + i % 7) * (2.5 + i % 100), '22' FROM n"),
                       {righe, numero});
    }
    (void)tx.commit();
}

ImpostazioneGriglia impostazione()
{
    ImpostazioneGriglia i;
    i.tabella = sales::delivery::tabellaBolmo();
    i.campi = Campi;
    i.filtro = QStringLiteral(" WHERE codute = ? AND bannoc = ? AND bnumer = ?");
    i.parametri = {1, 2025, Documento};
    i.ordine = QStringLiteral("bns");
    i.larghezze = {400, 400, 1500, 1500, 4000, 900, 400, 1000, 700, 1200, 400};
    i.aggiunta = false;
    return i;
}

// One opening of the grid, scrolled to its last line; its time in
// milliseconds, the drawing left out.
double apriGriglia(const Database &db, QWidget &finestra, bool &tutte)
{
    QElapsedTimer t;
    t.start();
    auto *g = new GrigliaRighe(impostazione(), &finestra);
    g->setGeometry(finestra.rect());
    g->show();
    tutte = g->apri(db);
    // Scrolled to the end as the user drags the bar down: each time the
    // bar reaches the bottom the next page is read.
    while (g->model()->canFetchMore({}))
        g->scrollToBottom();
    qint64 ns = t.nsecsElapsed();
    // Drawing the grid is the platform's work, the same for any grid of
    // this size: it is left out of the figure.
    QApplication::processEvents();
    tutte = tutte && g->model()->rowCount() == Righe;
    t.restart();
    delete g;
    ns += t.nsecsElapsed();
    return double(ns) / 1e6;
}

// One run of the same query through the raw C API; its time in
// milliseconds.
double leggiNudo(sqlite3_stmt *st, bool &tutte)
{
    QElapsedTimer t;
    t.start();
    sqlite3_bind_int(st, 1, 1);
    sqlite3_bind_int(st, 2, 2025);
    sqlite3_bind_int(st, 3, Documento);
    int righe = 0;
    double letto = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++righe;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                letto += sqlite3_column_bytes(st, c) + *sqlite3_column_text(st, c);
            else
                letto += sqlite3_column_double(st, c);
        }
    }
    benchmark::DoNotOptimize(letto);
    sqlite3_reset(st);
    tutte = righe == Righe;
    return double(t.nsecsElapsed()) / 1e6;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two figures, measured once for both entries.  The machine's speed
// drifts over a run (other work, its clock): each opening of the grid is
// set against the bare query run just before it, and the grid's figure is
// the median of those ratios times the bare median, so a slow spell
// weighs on both sides of a pair alike.
struct Coppie {
    double nuda = 0;
    double griglia = 0;
    bool valide = true;
};

const Coppie &coppie()
{
    static const Coppie c = [] {
        Coppie r;
        auto db = *Database::open(archivio());
        QWidget finestra;
        finestra.resize(1000, 600);
        finestra.show();
        QApplication::processEvents();
        sqlite3 *nudo = nullptr;
        sqlite3_open_v2(QFile::encodeName(archivio()).constData(), &nudo, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray sql = "SELECT rowid, " + Campi.join(QStringLiteral(", ")).toUtf8() +
                               " FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns";
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(nudo, sql.constData(), -1, &st, nullptr);
        std::vector<double> nude, rapporti;
        constexpr int Riscaldamento = 3;
        constexpr int Coppie = 61;
        for (int i = 0; i < Riscaldamento + Coppie; ++i) {
            bool tutteNude = false, tutteGriglia = false;
            const double n = leggiNudo(st, tutteNude);
            const double g = apriGriglia(db, finestra, tutteGriglia);
            r.valide = r.valide && tutteNude && tutteGriglia;
            if (i < Riscaldamento)
                continue;
            nude.push_back(n);
            rapporti.push_back(g / n);
        }
        sqlite3_finalize(st);
        sqlite3_close(nudo);
        r.nuda = mediana(nude);
        r.griglia = r.nuda * mediana(rapporti);
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, double ms)
{
    if (!coppie().valide)
        state.SkipWithError("not every line was read");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_GrigliaDocumento(benchmark::State &state) { riporta(state, coppie().griglia); }
BENCHMARK(BM_GrigliaDocumento)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GrigliaDocumentoNuda(benchmark::State &state) { riporta(state, coppie().nuda); }
BENCHMARK(BM_GrigliaDocumentoNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The quantity typed, alternating so every write changes the row.
QString quantita(int giro, int riga) { return QString::number(1 + (giro + riga) % 2) + QStringLiteral(",5"); }

void BM_ScriviCella(benchmark::State &state)
{
    auto db = *Database::open(archivio());
    QWidget finestra;
    auto *g = new GrigliaRighe(impostazione(), &finestra);
    if (!g->apri(db))
        state.SkipWithError("the grid did not open");
    int giro = 0;
    for (auto _ : state) {
        for (int r = 0; r < Scritture; ++r) {
            if (!g->scriviCella(r, QStringLiteral("quantita"), quantita(giro, r)) || !g->salvaRiga(r)) {
                state.SkipWithError("the row was not written");
                return;
            }
        }
        ++giro;
    }
}
BENCHMARK(BM_ScriviCella)->Unit(benchmark::kMillisecond);

void BM_ScriviCellaNuda(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(archivio()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *rowid = nullptr, *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM bolmo WHERE codute = 1 AND bannoc = 2025 AND bnumer = ? ORDER BY bns", -1,
                       &rowid, nullptr);
    sqlite3_bind_int(rowid, 1, Documento);
    QList<sqlite3_int64> righe;
    while (sqlite3_step(rowid) == SQLITE_ROW && righe.size() < Scritture)
        righe << sqlite3_column_int64(rowid, 0);
    sqlite3_finalize(rowid);
    sqlite3_prepare_v2(db, "UPDATE bolmo SET quantita = ? WHERE rowid = ?", -1, &st, nullptr);
    int giro = 0;
    for (auto _ : state) {
        for (int r = 0; r < Scritture; ++r) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_double(st, 1, 1 + (giro + r) % 2 + 0.5);
            sqlite3_bind_int64(st, 2, righe.at(r));
            sqlite3_step(st);
            sqlite3_reset(st);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        ++giro;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_ScriviCellaNuda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaRighe); }
