// Storing one more line on an inventory of 15,000 lines as the user does
// it: the line typed in the inventory editor and stored with Enter in the
// cost (the header, the line and the totals written in one save), then the
// totals shown and the grid read again and placed on its last line.
// Against it, through the raw SQLite C API on the same database: the
// insert, one GROUP BY of the totals by VAT code and one header update.
// The line added by each step is taken away again outside the timing, so
// the inventory keeps its size.

#include <QLineEdit>

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/griglia_righe.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "stock/inv02.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Righe = 15000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaInventario()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    (void)db->insert(QStringLiteral("invte"), {{QStringLiteral("codutente"), 1},
                                               {QStringLiteral("anno"), Anno},
                                               {QStringLiteral("numero"), 1},
                                               {QStringLiteral("dataor"), QStringLiteral("2026-12-31")},
                                               {QStringLiteral("tipodoc"), QStringLiteral("INVENTARIO")},
                                               {QStringLiteral("regis"), QString()}});
    const QString codici[] = {QStringLiteral("22"), QStringLiteral("10"), QStringLiteral("04")};
    for (int i = 1; i <= Righe; ++i)
        (void)db->insert(QStringLiteral("invmo"), {{QStringLiteral("codute"), 1},
                                                   {QStringLiteral("bannoc"), Anno},
                                                   {QStringLiteral("bnumer"), 1},
                                                   {QStringLiteral("bns"), i},
                                                   {QStringLiteral("tipmov"), QStringLiteral("AR")},
                                                   {QStringLiteral("articoli"), QStringLiteral("ART%1").arg(i % 50)},
                                                   {QStringLiteral("descrizione"), QStringLiteral("ARTICOLO %1").arg(i % 50)},
                                                   {QStringLiteral("quantita"), 1 + i % 7},
                                                   {QStringLiteral("colli"), 1 + i % 7},
                                                   {QStringLiteral("prezzo"), 2.5},
                                                   {QStringLiteral("totrig"), 2.5 * (1 + i % 7)},
                                                   {QStringLiteral("iva"), codici[i % 3]},
                                                   {QStringLiteral("bflag1"), QStringLiteral("V")}});
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

// Takes away the lines after the first 15,000, unseen by the window.
void togliAggiunte(sqlite3 *db)
{
    sqlite3_exec(db, "DELETE FROM invmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1 AND bns > 15000", nullptr,
                 nullptr, nullptr);
}

void BM_RigaInventario(benchmark::State &state)
{
    auto *w = registro().mostra<inv02>(nullptr, stock::AperturaInventario{{1, Anno, 1}});
    if (!w) {
        state.SkipWithError("the editor did not open");
        return;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    int i = 0;
    for (auto _ : state) {
        w->codarw->setText(QStringLiteral("ART%1").arg(i++ % 50));
        w->quanw->setText(QStringLiteral("4"));
        w->prezzow->setText(QStringLiteral("2,5"));
        w->Ivaw->setText(QStringLiteral("22"));
        if (!w->salvaRiga()) {
            state.SkipWithError("the line was not stored");
            break;
        }
        state.PauseTiming();
        if (w->DBGrid1->righe() != Righe + 1)
            state.SkipWithError("the editor did not show the stored line");
        togliAggiunte(db);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RigaInventario)->Unit(benchmark::kMillisecond);

void BM_RigaInventarioNuda(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *inserisci = nullptr, *somme = nullptr, *testata = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO invmo (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, quantita, colli, "
                       "prezzo, totrig, iva, unitam, numbo, bflag1) VALUES (1, ?1, 1, ?2, 'AR', ?3, 'ARTICOLO', 4, 4, "
                       "2.5, 10, '22', 'PZ', 0, 'V')",
                       -1, &inserisci, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT iva, SUM(totrig), SUM(quantita) FROM invmo WHERE codute = 1 AND bannoc = ?1 "
                       "AND bnumer = 1 AND totrig <> 0 GROUP BY iva",
                       -1, &somme, nullptr);
    sqlite3_prepare_v2(db,
                       "UPDATE invte SET totimp = ?2, totiva = ?3, totale = ?4, dataor = '2026-12-31' "
                       "WHERE codutente = 1 AND anno = ?1 AND numero = 1",
                       -1, &testata, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const QByteArray codice = QStringLiteral("ART%1").arg(i++ % 50).toUtf8();
        sqlite3_bind_int(inserisci, 1, Anno);
        sqlite3_bind_int(inserisci, 2, Righe + 1);
        sqlite3_bind_text(inserisci, 3, codice.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(inserisci);
        sqlite3_reset(inserisci);
        double imponibile = 0, imposta = 0;
        sqlite3_bind_int(somme, 1, Anno);
        while (sqlite3_step(somme) == SQLITE_ROW) {
            const double t = sqlite3_column_double(somme, 1);
            imponibile += t;
            imposta += t * atof(reinterpret_cast<const char *>(sqlite3_column_text(somme, 0))) / 100;
        }
        sqlite3_reset(somme);
        sqlite3_bind_int(testata, 1, Anno);
        sqlite3_bind_double(testata, 2, imponibile);
        sqlite3_bind_double(testata, 3, imposta);
        sqlite3_bind_double(testata, 4, imponibile + imposta);
        sqlite3_step(testata);
        sqlite3_reset(testata);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        togliAggiunte(db);
        state.ResumeTiming();
    }
    for (sqlite3_stmt *s : {inserisci, somme, testata})
        sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RigaInventarioNuda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaInventario); }
