// Storing a line on a supplier order of 300 lines as the user does it: the
// line window's save key (the cost computed, the order's state checked,
// the line numbered and written in one save of the order), then the order
// editor behind it reading its lines and quantity totals again from the
// save's notice.  Against it, through the raw SQLite C API on the same
// database: the order's state, the next number, the insert, and the
// re-read of the order's lines with their sums.  The line added by each
// step is taken away again outside the timing, so the order keeps its
// size.

#include <QLineEdit>

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/griglia_righe.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "purchases/orders/Ord01.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord02.h"
#include "purchases/orders/ordine_fornitore.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Righe = 300;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaOrdine()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    (void)db->insert(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 5},
                                                   {QStringLiteral("dscfornitore"), QStringLiteral("ROSSI SPA")}});
    (void)db->insert(QStringLiteral("testao"), {{QStringLiteral("codutente"), 1},
                                                {QStringLiteral("anno"), Anno},
                                                {QStringLiteral("numero"), 1},
                                                {QStringLiteral("dataor"), QStringLiteral("2026-03-10")},
                                                {QStringLiteral("codfor"), 5},
                                                {QStringLiteral("dscfornitore"), QStringLiteral("ROSSI SPA")},
                                                {QStringLiteral("tipodoc"), QStringLiteral("ORDFOR")},
                                                {QStringLiteral("fl2ts"), QStringLiteral("O")},
                                                {QStringLiteral("fl1ts"), QStringLiteral(" ")}});
    // The VAT code the items carry, on file as every priced line's must be.
    (void)db->insert(QStringLiteral("aliquote"), {{QStringLiteral("codali"), QStringLiteral("22")},
                                                  {QStringLiteral("dscaliquo"), QStringLiteral("IVA 22%")},
                                                  {QStringLiteral("perce"), 22}});
    for (int a = 0; a < 50; ++a)
        (void)db->insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("ART%1").arg(a)},
                                                      {QStringLiteral("ivart"), QStringLiteral("22")},
                                                      {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1").arg(a)},
                                                      {QStringLiteral("cobart"), 2.5},
                                                      {QStringLiteral("cofart"), 2.5},
                                                      {QStringLiteral("imbart"), 1}});
    for (int i = 1; i <= Righe; ++i)
        (void)db->insert(QStringLiteral("ordini"), {{QStringLiteral("codutente"), 1},
                                                    {QStringLiteral("bannoc"), Anno},
                                                    {QStringLiteral("bnumer"), 1},
                                                    {QStringLiteral("bns"), i},
                                                    {QStringLiteral("tipmov"), QStringLiteral("AR")},
                                                    {QStringLiteral("articoli"), QStringLiteral("ART%1").arg(i % 50)},
                                                    {QStringLiteral("descrizione"), QStringLiteral("ARTICOLO %1").arg(i % 50)},
                                                    {QStringLiteral("quantita"), 1 + i % 7},
                                                    {QStringLiteral("quanci"), i % 3},
                                                    {QStringLiteral("costob"), 2.5},
                                                    {QStringLiteral("costof"), 2.5},
                                                    {QStringLiteral("totrig"), 2.5 * (1 + i % 7)},
                                                    {QStringLiteral("iva"), QStringLiteral("22")}});
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

// Takes away the lines after the first 300, unseen by the windows.
void togliAggiunte(sqlite3 *db)
{
    sqlite3_exec(db, "DELETE FROM ordini WHERE codutente = 1 AND bannoc = 2026 AND bnumer = 1 AND bns > 300", nullptr,
                 nullptr, nullptr);
}

void BM_SalvaRigaOrdineFornitore(benchmark::State &state)
{
    const documents::ChiaveDocumento ordine{1, Anno, 1};
    auto *editor = registro().mostra<ord02>(
        nullptr, purchases::orders::AperturaOrdineFornitore{ordine, QString(), QString(), false});
    auto *w = registro().mostra<Ord01>(editor, purchases::orders::RigaOrdineFornitore{ordine, 0, QString()});
    if (!editor || !w) {
        state.SkipWithError("the windows did not open");
        return;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    int i = 0;
    for (auto _ : state) {
        w->codarw->setText(QStringLiteral("ART%1").arg(i++ % 50));
        w->costobw->setText(QStringLiteral("2,5"));
        w->colliw->setText(QStringLiteral("4"));
        w->ivaw->setText(QStringLiteral("22"));
        if (!w->salvaDa(w->colliw)) {
            state.SkipWithError("the line was not stored");
            break;
        }
        // The notices the editor follows: its grid and totals read again.
        // The painting of the offscreen windows is left out, as the
        // reference draws nothing either.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        state.PauseTiming();
        if (editor->flex1->righe() != Righe + 1)
            state.SkipWithError("the editor did not show the stored line");
        togliAggiunte(db);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SalvaRigaOrdineFornitore)->Unit(benchmark::kMillisecond);

void BM_SalvaRigaOrdineFornitoreNuda(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *stato = nullptr, *prossimo = nullptr, *inserisci = nullptr, *righe = nullptr, *somme = nullptr;
    sqlite3_prepare_v2(db, "SELECT fl1ts, fl2ts FROM testao WHERE codutente = 1 AND anno = ?1 AND numero = 1", -1,
                       &stato, nullptr);
    sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(bns), 0) + 1 FROM ordini WHERE codutente = 1 AND bannoc = ?1 AND bnumer = 1",
                       -1, &prossimo, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO ordini (codutente, bannoc, bnumer, bns, tipmov, articoli, descrizione, quantita, "
                       "quanci, costob, costof, totrig, iva, imballo, colli, collic) VALUES (1, ?1, 1, ?2, 'AR', ?3, "
                       "'ARTICOLO', 4, 0, 2.5, 2.5, 10, '22', 1, 4, 0)",
                       -1, &inserisci, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT bns, articoli, eanrig, descrizione, unitam, quantita, quanci, costob, sc1ord, sc2ord, "
                       "sc3ord, costof, totrig, iva, bflag1, bflag2, bannoc, bnumer, codutente, datbol, numbol, codafo, "
                       "collic, colli FROM ordini WHERE codutente = 1 AND bannoc = ?1 AND bnumer = 1 "
                       "ORDER BY bannoc, bnumer, bns",
                       -1, &righe, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT COUNT(*), SUM(quantita), SUM(quanci) FROM ordini WHERE codutente = 1 AND bannoc = ?1 "
                       "AND bnumer = 1",
                       -1, &somme, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int(stato, 1, Anno);
        sqlite3_step(stato);
        sqlite3_reset(stato);
        sqlite3_bind_int(prossimo, 1, Anno);
        sqlite3_step(prossimo);
        const int n = sqlite3_column_int(prossimo, 0);
        sqlite3_reset(prossimo);
        const QByteArray codice = QStringLiteral("ART%1").arg(i++ % 50).toUtf8();
        sqlite3_bind_int(inserisci, 1, Anno);
        sqlite3_bind_int(inserisci, 2, n);
        sqlite3_bind_text(inserisci, 3, codice.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(inserisci);
        sqlite3_reset(inserisci);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        qint64 letti = 0;
        sqlite3_bind_int(righe, 1, Anno);
        while (sqlite3_step(righe) == SQLITE_ROW)
            for (int c = 0; c < 24; ++c)
                letti += sqlite3_column_bytes(righe, c);
        sqlite3_reset(righe);
        sqlite3_bind_int(somme, 1, Anno);
        sqlite3_step(somme);
        benchmark::DoNotOptimize(sqlite3_column_double(somme, 1) + sqlite3_column_double(somme, 2) + double(letti));
        sqlite3_reset(somme);
        state.PauseTiming();
        togliAggiunte(db);
        state.ResumeTiming();
    }
    for (sqlite3_stmt *s : {stato, prossimo, inserisci, righe, somme})
        sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_SalvaRigaOrdineFornitoreNuda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaOrdine); }
