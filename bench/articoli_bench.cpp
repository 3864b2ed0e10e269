// A keystroke in the description search of the item list over 100,000
// items, against the bare query the keystroke stands for: every item from
// the typed description onward, in description order, read through the
// raw SQLite C API.  A third figure reads through the C API only the
// first page the list shows, for comparison.  All run on the same
// database, alternating the typed text so each step searches anew.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "items/art06.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Articoli = 100000;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaArticoli()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int i = 1; i <= Articoli; ++i) {
        const QChar iniziale(QLatin1Char(char('A' + (i * 7) % 26)));
        (void)db->insert(QStringLiteral("articoli"),
                         {{QStringLiteral("codart"), QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))},
                          {QStringLiteral("desart"), QString(iniziale + QStringLiteral("ARTICOLO %1").arg(i))},
                          {QStringLiteral("umart"), QStringLiteral("PZ")},
                          {QStringLiteral("imbart"), 1},
                          {QStringLiteral("ivart"), QStringLiteral("22")},
                          {QStringLiteral("codafo"), QStringLiteral("F%1").arg(i % 977)},
                          {QStringLiteral("desfor"), QStringLiteral("FORNITORE %1").arg(i % 50)},
                          {QStringLiteral("cofart"), 1.5 + i % 100},
                          {QStringLiteral("desgru"), QStringLiteral("GRUPPO %1").arg(i % 20)},
                          {QStringLiteral("tipart"), i % 3 == 0 ? QStringLiteral("2") : QStringLiteral("1")},
                          {QStringLiteral("prisec"), i % 10 == 0 ? 2 : 1}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
}

void BM_RicercaArt06(benchmark::State &state) { banco::digita(state, QStringLiteral("art06"), &art06::ricw); }
BENCHMARK(BM_RicercaArt06)->Unit(benchmark::kMillisecond);

void BM_RicercaArticoliNuda(benchmark::State &state)
{
    banco::ricercaNuda(state, archivio(), "SELECT codart, desart, umart, imbart, ivart, codafo, desfor, cofart, desgru, prisec, codarpri "
                       "FROM articoli WHERE desart >= ? ORDER BY desart");
}
BENCHMARK(BM_RicercaArticoliNuda)->Unit(benchmark::kMillisecond);

void BM_RicercaArticoliNudaPagina(benchmark::State &state)
{
    banco::ricercaNuda(state, archivio(), "SELECT codart, desart, umart, imbart, ivart, codafo, desfor, cofart, desgru, prisec, codarpri "
                       "FROM articoli WHERE desart >= ? ORDER BY desart LIMIT 200");
}
BENCHMARK(BM_RicercaArticoliNudaPagina)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArticoli); }
