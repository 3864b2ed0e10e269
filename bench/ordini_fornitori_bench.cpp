// The supplier-order list over a year of 20,000 open orders in a file of
// 100,000: opening it on the selection (company, year, status), against
// the bare query it stands for stepped to its last row through the raw
// SQLite C API on the same database.  The window is built, loaded and
// closed at each step.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "purchases/orders/ord05.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Ordini = 100000;
constexpr int DellAnno = 20000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// The working year holds the first 20,000 orders, still open, and 20,000
// more already received or invoiced; the rest are spread over the four
// years before.
void creaOrdini()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    const QString stati[] = {QStringLiteral("O"), QStringLiteral("B"), QStringLiteral("F")};
    data::Transaction tx(*db);
    for (int i = 0; i < Ordini; ++i) {
        const bool dellAnno = i < 2 * DellAnno;
        const int anno = dellAnno ? Anno : Anno - 1 - i % 4;
        const qint64 numero = dellAnno ? i + 1 : i / 4 + 1;
        const QString stato = i < DellAnno ? stati[0] : stati[1 + i % 2];
        (void)db->insert(QStringLiteral("testao"),
                         {{QStringLiteral("codutente"), 1},
                          {QStringLiteral("anno"), anno},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("dataor"), QDate(anno, 1, 1).addDays(i % 365).toString(Qt::ISODate)},
                          {QStringLiteral("dataco"), QDate(anno, 2, 1).addDays(i % 300).toString(Qt::ISODate)},
                          {QStringLiteral("codfor"), i % 500 + 1},
                          {QStringLiteral("dscfornitore"), QStringLiteral("FORNITORE %1 SRL").arg(i % 500 + 1)},
                          {QStringLiteral("fl2ts"), stato},
                          {QStringLiteral("tipodoc"), QStringLiteral("ORDFOR")},
                          {QStringLiteral("totimp"), double(i % 1000) + 0.5},
                          {QStringLiteral("totale"), double(i % 1000) * 1.22}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

void BM_ElencoOrdini(benchmark::State &state)
{
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = Anno;
    s.stato = QStringLiteral("O");
    for (auto _ : state) {
        auto *w = registro().mostra<ord05>(nullptr, s);
        if (!w) {
            state.SkipWithError("ord05 did not open");
            return;
        }
        QApplication::processEvents();
        if (w->modello()->rowCount() == 0) {
            state.SkipWithError("ord05 listed no order");
            return;
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ElencoOrdini)->Unit(benchmark::kMillisecond);

void BM_ElencoOrdiniNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *elenco = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT numero, dataor, dataco, codfor, dscfornitore, fl2ts, tipodoc, totimp, totale, anno "
                       "FROM testao WHERE codutente = ? AND anno = ? AND fl2ts = ? ORDER BY numero",
                       -1, &elenco, nullptr);
    for (auto _ : state) {
        qint64 ultimo = 0;
        sqlite3_bind_int(elenco, 1, 1);
        sqlite3_bind_int(elenco, 2, Anno);
        sqlite3_bind_text(elenco, 3, "O", 1, SQLITE_STATIC);
        while (sqlite3_step(elenco) == SQLITE_ROW)
            ultimo = sqlite3_column_int64(elenco, 0);
        sqlite3_reset(elenco);
        benchmark::DoNotOptimize(ultimo);
    }
    sqlite3_finalize(elenco);
    sqlite3_close(db);
}
BENCHMARK(BM_ElencoOrdiniNudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaOrdini); }
