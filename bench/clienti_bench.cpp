// A keystroke in the name search of the customer list over 20,000
// customers, against the bare query the keystroke stands for: every
// customer from the typed name onward, in name order, read through the
// raw SQLite C API.  Both run on the same database, alternating the
// typed text so each step searches anew.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "customers/cli03.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Clienti = 20000;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaClienti()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int i = 1; i <= Clienti; ++i) {
        const QChar iniziale(QLatin1Char(char('A' + (i * 7) % 26)));
        (void)db->insert(QStringLiteral("clienti"),
                         {{QStringLiteral("codcliente"), i},
                          {QStringLiteral("dsccliente"), QString(iniziale + QStringLiteral("CLIENTE %1 SRL").arg(i))},
                          {QStringLiteral("indirizzo"), QStringLiteral("VIA %1").arg(i)},
                          {QStringLiteral("piva"), QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'))},
                          {QStringLiteral("stato"), QStringLiteral("A")},
                          {QStringLiteral("agente"), i % 10}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
}

void BM_RicercaCli03(benchmark::State &state) { banco::digita(state, QStringLiteral("cli03"), &cli03::ricw); }
BENCHMARK(BM_RicercaCli03)->Unit(benchmark::kMillisecond);

void BM_RicercaNuda(benchmark::State &state)
{
    banco::ricercaNuda(state, archivio(),
                       "SELECT codcliente, dsccliente, indirizzo, codlis, piva, telefono1, agente, stato FROM clienti "
                       "WHERE dsccliente >= ? ORDER BY dsccliente");
}
BENCHMARK(BM_RicercaNuda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaClienti); }
