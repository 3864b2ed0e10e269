// The order list opening over 100,000 orders, 30,000 of them open in the
// working year, against the bare query it stands for: the open orders of
// the company and year in number order, stepped to the last through the
// raw SQLite C API on the same database.  The window is built, loaded,
// shown on its last row and closed at each step.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/orders/ven03.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Ordini = 100000;
constexpr int Aperti = 30000;
constexpr int Anno = 2025;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// The working year holds the open orders and as many closed ones; the
// rest are spread over the two years before.
void creaOrdini()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    const QString stati[] = {QStringLiteral("B"), QStringLiteral("F"), QStringLiteral("A")};
    data::Transaction tx(*db);
    for (int i = 0; i < Ordini; ++i) {
        const int anno = i < 2 * Aperti ? Anno : Anno - 1 - i % 2;
        const qint64 numero = i < 2 * Aperti ? i + 1 : i / 2 + 1;
        // In the working year one order in two is open, the others closed.
        const QString stato = i < 2 * Aperti && i % 2 == 0 ? QStringLiteral("L") : stati[i % 3];
        (void)db->insert(QStringLiteral("testa"),
                         {{QStringLiteral("codutente"), 1},
                          {QStringLiteral("anno"), anno},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("dataor"), QDate(anno, 1, 1).addDays(i % 365).toString(Qt::ISODate)},
                          {QStringLiteral("cliente"), i % 500 + 1},
                          {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 SRL").arg(i % 500 + 1)},
                          {QStringLiteral("dscsede"), QStringLiteral("SEDE %1").arg(i % 7)},
                          {QStringLiteral("codlis"), QStringLiteral("00%1").arg(i % 3)},
                          {QStringLiteral("flagfa"), stato},
                          {QStringLiteral("fl1ts"), i % 4 == 0 ? QStringLiteral("S") : QString()}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

void BM_AperturaVen03(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = registro().mostra<ven03>(ven03::nome);
        if (!w) {
            state.SkipWithError("ven03 did not open");
            return;
        }
        QApplication::processEvents();
        const auto ultima = w->rigaCorrente();
        if (!ultima || ultima->integer(QStringLiteral("numero")) != 2 * Aperti - 1) {
            state.SkipWithError("ven03 is not on its last order");
            return;
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_AperturaVen03)->Unit(benchmark::kMillisecond);

void BM_AperturaVen03Nuda(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT dataor, numero, dsccliente, dscsede, codlis, flagfa, fl1ts, anno FROM testa "
                       "WHERE codutente = ? AND anno = ? AND flagfa = ? ORDER BY numero",
                       -1, &st, nullptr);
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, 1);
        sqlite3_bind_int(st, 2, Anno);
        sqlite3_bind_text(st, 3, "L", -1, SQLITE_STATIC);
        qint64 ultimo = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            ultimo = sqlite3_column_int64(st, 1);
        benchmark::DoNotOptimize(ultimo);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_AperturaVen03Nuda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaOrdini); }
