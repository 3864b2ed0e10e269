// The invoice register over a year of 30,000 invoices in a file of
// 60,000: opening it with no filter (first rows shown) against the list's
// query stepped to its last row, and "Calcola Totali" over every row
// against the same three sums, both references through the raw SQLite C
// API on the same database.  The register is built, loaded and closed at
// each step of the opening; the totals run on one open register.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/register/fat01.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Fatture = 60000;
constexpr int DellAnno = 30000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// The working year holds the first 30,000 invoices; the rest are the
// year before's.  One in ten is a credit note.
void creaFatture()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int i = 0; i < Fatture; ++i) {
        const int anno = i < DellAnno ? Anno : Anno - 1;
        const qint64 numero = i < DellAnno ? i + 1 : i - DellAnno + 1;
        const double imponibile = (i % 1000) + 0.25;
        (void)db->insert(QStringLiteral("fatte"),
                         {{QStringLiteral("codutente"), 1},
                          {QStringLiteral("anno"), anno},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("dataor"), QDate(anno, 1, 1).addDays(i % 365).toString(Qt::ISODate)},
                          {QStringLiteral("cliente"), i % 500 + 1},
                          {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 SRL").arg(i % 500 + 1)},
                          {QStringLiteral("dscsede"), QStringLiteral("SEDE %1").arg(i % 7)},
                          {QStringLiteral("totimp"), imponibile},
                          {QStringLiteral("totiva"), imponibile * 0.22},
                          {QStringLiteral("totale"), imponibile * 1.22},
                          {QStringLiteral("tipodoc"), i % 10 == 0 ? QStringLiteral("NCREDCLI") : QStringLiteral("FATTIMM")},
                          {QStringLiteral("codtipdoc"), QStringLiteral("FA")},
                          {QStringLiteral("codlis"), QStringLiteral("00%1").arg(i % 3)},
                          {QStringLiteral("sel"), i % 5 == 0 ? QStringLiteral("X") : QString()}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

documents::SelezioneDocumenti dellAnno()
{
    documents::SelezioneDocumenti s;
    s.societa = 1;
    s.anno = Anno;
    return s;
}

void BM_AperturaFat01(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = registro().mostra<fat01>(nullptr, dellAnno());
        if (!w || w->flex1->model()->rowCount() == 0) {
            state.SkipWithError("fat01 did not open on the year's invoices");
            return;
        }
        QApplication::processEvents();
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_AperturaFat01)->Unit(benchmark::kMillisecond);

void BM_AperturaFat01Nuda(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *elenco = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT sel, dataor, numero, dsccliente, dscsede, totimp, totiva, totale, tipodoc, anno, codlis, "
                       "fl1ts, gxml, codtipdoc, cliente, ora, trxae FROM fatte WHERE anno = ? AND codutente = ? "
                       "ORDER BY numero",
                       -1, &elenco, nullptr);
    for (auto _ : state) {
        qint64 ultimo = 0;
        sqlite3_bind_int(elenco, 1, Anno);
        sqlite3_bind_int(elenco, 2, 1);
        while (sqlite3_step(elenco) == SQLITE_ROW)
            ultimo = sqlite3_column_int64(elenco, 2);
        sqlite3_reset(elenco);
        benchmark::DoNotOptimize(ultimo);
    }
    sqlite3_finalize(elenco);
    sqlite3_close(db);
}
BENCHMARK(BM_AperturaFat01Nuda)->Unit(benchmark::kMillisecond);

void BM_TotaliFat01(benchmark::State &state)
{
    auto *w = registro().mostra<fat01>(nullptr, dellAnno());
    if (!w) {
        state.SkipWithError("fat01 did not open");
        return;
    }
    for (auto _ : state) {
        w->caltot();
        if (w->totaw->text().isEmpty()) {
            state.SkipWithError("fat01 did not add up the year");
            return;
        }
    }
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_TotaliFat01)->Unit(benchmark::kMillisecond);

void BM_TotaliFat01Nudi(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *somme = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT COUNT(*), TOTAL(totimp), TOTAL(totiva), TOTAL(totale) FROM fatte "
                       "WHERE anno = ? AND codutente = ?",
                       -1, &somme, nullptr);
    for (auto _ : state) {
        sqlite3_bind_int(somme, 1, Anno);
        sqlite3_bind_int(somme, 2, 1);
        double totale = 0;
        if (sqlite3_step(somme) == SQLITE_ROW)
            totale = sqlite3_column_double(somme, 1) + sqlite3_column_double(somme, 2) + sqlite3_column_double(somme, 3);
        sqlite3_reset(somme);
        benchmark::DoNotOptimize(totale);
    }
    sqlite3_finalize(somme);
    sqlite3_close(db);
}
BENCHMARK(BM_TotaliFat01Nudi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaFatture); }
