// The per-item sales statistics over 200,000 invoices with 3,000,000
// lines (15,000 items) and 50,000 open delivery notes with 500,000 lines,
// run as the user runs them: sta01 over every customer and sta10 "Tutto"
// (each through its window's run button, the result window opening at the
// end), and the last-sale update of the unsold items.  Against each, one
// hand-written statement through the raw SQLite C API on the same
// database: the sums per item of the invoice lines, the same over invoices
// and open notes with each line's total and cost rounded, and one
// set-based UPDATE of the last-sale dates.  Program and bare statement run
// in turn, and each run of the program is set against the bare run just
// before it; both sides' figures must agree.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "statistics/sta01.h"
#include "statistics/sta10.h"
#include "statistics/statistiche_articoli.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vesk;

namespace {

constexpr int Fatture = 200000;
constexpr int RighePerFattura = 15;
constexpr int Bolle = 50000;
constexpr int RighePerBolla = 10;
constexpr int Articoli = 15000;
constexpr int Clienti = 800;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

QByteArray codiceArticolo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8(); }

QByteArray data(int n)
{
    return QStringLiteral("2026-%1-%2").arg(1 + n % 12, 2, 10, QLatin1Char('0')).arg(1 + n % 28, 2, 10,
                                                                                      QLatin1Char('0'))
        .toUtf8();
}

// The documents of one table pair: `n` headers of `righe` lines each.
void documenti(sqlite3 *db, const char *testate, const char *righeSql, int n, int righe, int seme)
{
    sqlite3_stmt *testa = nullptr;
    sqlite3_stmt *riga = nullptr;
    sqlite3_prepare_v2(db, testate, -1, &testa, nullptr);
    sqlite3_prepare_v2(db, righeSql, -1, &riga, nullptr);
    for (int d = 1; d <= n; ++d) {
        const QByteArray giorno = data(d + seme);
        const int cliente = 1 + d % Clienti;
        const QByteArray nome = QStringLiteral("CLIENTE %1").arg(cliente).toUtf8();
        for (int r = 1; r <= righe; ++r) {
            const int articolo = (d * 7 + r * 13 + seme) % Articoli;
            const double quantita = 1 + (d + r) % 9;
            const double costo = 0.25 * (1 + articolo % 40);
            const double totrig = quantita * costo * 1.333;
            const QByteArray codice = codiceArticolo(articolo);
            sqlite3_bind_int(riga, 1, d);
            sqlite3_bind_int(riga, 2, r);
            sqlite3_bind_text(riga, 3, codice.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(riga, 4, quantita);
            sqlite3_bind_double(riga, 5, costo);
            sqlite3_bind_double(riga, 6, totrig);
            sqlite3_step(riga);
            sqlite3_reset(riga);
        }
        sqlite3_bind_int(testa, 1, d);
        sqlite3_bind_text(testa, 2, giorno.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(testa, 3, cliente);
        sqlite3_bind_text(testa, 4, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(testa);
        sqlite3_reset(testa);
    }
    sqlite3_finalize(testa);
    sqlite3_finalize(riga);
}

void creaArchivio()
{
    registraTutto();
    {
        auto db = data::Database::open(archivio(), data::OpenMode::Create);
        (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    }
    data::Database::closeAll();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    documenti(db,
              "INSERT INTO fatte (codutente, anno, numero, dataor, cliente, dsccliente, tipodoc) "
              "VALUES (1, 2026, ?1, ?2, ?3, ?4, 'FATTDIFF')",
              "INSERT INTO fatmo (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, unitam, desfor, desgru, "
              "quantita, costof, totrig) VALUES (1, 2026, ?1, ?2, 'AR', ?3, 'ARTICOLO', 'PZ', 'FORNITORE', 'GRUPPO', "
              "?4, ?5, ?6)",
              Fatture, RighePerFattura, 0);
    documenti(db,
              "INSERT INTO bolte (codutente, anno, numero, dataor, cliente, dsccliente, tipodoc, flagfa) "
              "VALUES (1, 2026, ?1, ?2, ?3, ?4, 'DDTVEN', 'B')",
              "INSERT INTO bolmo (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, unitam, desfor, desgru, "
              "quantita, costof, totrig) VALUES (1, 2026, ?1, ?2, 'AR', ?3, 'ARTICOLO', 'PZ', 'FORNITORE', 'GRUPPO', "
              "?4, ?5, ?6)",
              Bolle, RighePerBolla, 5);
    sqlite3_stmt *art = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO articoli (codart, desart, datreg) VALUES (?1, 'ARTICOLO', '2020-01-01')", -1,
                       &art, nullptr);
    // A few more items than are sold: those take their registration date.
    for (int a = 0; a < Articoli + 500; ++a) {
        const QByteArray codice = codiceArticolo(a);
        sqlite3_bind_text(art, 1, codice.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(art);
        sqlite3_reset(art);
    }
    sqlite3_finalize(art);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = 2026;
    contesto().commesso_attivo = 1;
}

// A run's time in milliseconds and the figure both sides must agree on.
struct Nuda {
    double ms = 0;
    double somma = 0;
};

sqlite3 *apri(int modo)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, modo, nullptr);
    return db;
}

// A bare query read to its end: its time and the sum of column `colonna`.
Nuda nuda(const char *sql, int colonna)
{
    sqlite3 *db = apri(SQLITE_OPEN_READONLY);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    Nuda n;
    while (sqlite3_step(st) == SQLITE_ROW)
        n.somma += sqlite3_column_double(st, colonna);
    sqlite3_finalize(st);
    n.ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return n;
}

double primoValore(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    double v = -1;
    if (sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    return v;
}

double totaleLasciato(const char *sql)
{
    sqlite3 *db = apri(SQLITE_OPEN_READONLY);
    const double v = primoValore(db, sql);
    sqlite3_close(db);
    return v;
}

// The two runs through their windows.
template <class W>
Nuda finestra()
{
    auto *w = registro().mostra<W>(W::nome);
    if (!w)
        return {-1, 0};
    w->data1w->clear();
    QElapsedTimer t;
    t.start();
    w->Command2->click();
    Nuda n{double(t.nsecsElapsed()) / 1e6, 0};
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    n.somma = totaleLasciato("SELECT SUM(valven) FROM stati01 WHERE codcom = 1");
    return n;
}

const char *const NudaClienti =
    "SELECT m.articoli, SUM(m.quantita), SUM(m.totrig), MIN(m.rowid), m.descrizione FROM fatte t "
    "JOIN fatmo m ON m.codute = t.codutente AND m.bannoc = t.anno AND m.bnumer = t.numero "
    "WHERE t.codutente = 1 GROUP BY m.articoli";
const char *const NudaArticoli =
    "SELECT articoli, SUM(q), SUM(v), SUM(c) FROM ("
    "SELECT m.articoli, m.quantita AS q, round(m.totrig, 2) AS v, round(m.quantita * m.costof, 2) AS c FROM fatte t "
    "JOIN fatmo m ON m.codute = t.codutente AND m.bannoc = t.anno AND m.bnumer = t.numero WHERE t.codutente = 1 "
    "UNION ALL SELECT m.articoli, m.quantita, round(m.totrig, 2), round(m.quantita * m.costof, 2) FROM bolte t "
    "JOIN bolmo m ON m.codute = t.codutente AND m.bannoc = t.anno AND m.bnumer = t.numero WHERE t.codutente = 1 "
    "AND t.flagfa = 'B' AND EXISTS (SELECT 1 FROM tipodoc d WHERE d.coddoc = t.tipodoc)) GROUP BY articoli";

// Every last-sale date emptied before each side, so both do the whole work.
void svuotaDate()
{
    sqlite3 *db = apri(SQLITE_OPEN_READWRITE);
    sqlite3_exec(db, "UPDATE articoli SET ultdataven = NULL", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

double dateScritte()
{
    return totaleLasciato("SELECT COUNT(*) + SUM(julianday(substr(ultdataven, 1, 10))) FROM articoli "
                          "WHERE ultdataven IS NOT NULL");
}

Nuda ultimeVenditeNude()
{
    svuotaDate();
    sqlite3 *db = apri(SQLITE_OPEN_READWRITE);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db,
                 "BEGIN; UPDATE articoli SET ultdataven = u.d || ' 00:00:00' FROM (SELECT m.articoli AS c, "
                 "MAX(t.dataor) AS d FROM fatmo m JOIN fatte t ON t.codutente = m.codute AND t.anno = m.bannoc "
                 "AND t.numero = m.bnumer GROUP BY m.articoli) u WHERE u.c = articoli.codart; "
                 "UPDATE articoli SET ultdataven = datreg || ' 00:00:00' WHERE ultdataven IS NULL; COMMIT",
                 nullptr, nullptr, nullptr);
    Nuda n{double(t.nsecsElapsed()) / 1e6, 0};
    sqlite3_close(db);
    n.somma = dateScritte();
    return n;
}

Nuda ultimeVendite()
{
    svuotaDate();
    auto db = data::Database::open(archivio());
    if (!db)
        return {-1, 0};
    QElapsedTimer t;
    t.start();
    auto fatte = statistics::aggiornaUltimeVendite(*db);
    Nuda n{double(t.nsecsElapsed()) / 1e6, 0};
    if (!fatte)
        return {-1, 0};
    n.somma = dateScritte();
    return n;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Coppia {
    double nuda = 0;
    double programma = 0;
    bool concordano = true;
};

// Three turns of bare statement then program, after one turn to warm up.
// The figures agree to a hundred-thousandth: the program rounds exact
// halves to even, the bare statement away from zero.
template <class Programma, class Nudo>
Coppia misura(Programma programma, Nudo nudo)
{
    Coppia c;
    std::vector<double> nude, rapporti;
    for (int i = 0; i < 4; ++i) {
        const Nuda n = nudo();
        const Nuda p = programma();
        c.concordano = c.concordano && p.ms >= 0 && std::abs(p.somma - n.somma) < 1e-5 * std::max(1.0, n.somma);
        if (i == 0)
            continue;
        nude.push_back(n.ms);
        rapporti.push_back(p.ms / n.ms);
    }
    c.nuda = mediana(nude);
    c.programma = c.nuda * mediana(rapporti);
    return c;
}

const Coppia &coppiaClienti()
{
    static const Coppia c = misura([] { return finestra<sta01>(); }, [] { return nuda(NudaClienti, 2); });
    return c;
}
const Coppia &coppiaArticoli()
{
    static const Coppia c = misura([] { return finestra<sta10>(); }, [] { return nuda(NudaArticoli, 2); });
    return c;
}
const Coppia &coppiaUltimeVendite()
{
    static const Coppia c = misura(ultimeVendite, ultimeVenditeNude);
    return c;
}

void riporta(benchmark::State &state, const Coppia &c, double ms)
{
    if (!c.concordano)
        state.SkipWithError("the run and the bare statement do not agree");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
    state.counters["rapporto"] = c.programma / c.nuda;
}

void BM_Sta01(benchmark::State &s) { riporta(s, coppiaClienti(), coppiaClienti().programma); }
void BM_Sta01Nuda(benchmark::State &s) { riporta(s, coppiaClienti(), coppiaClienti().nuda); }
void BM_Sta10(benchmark::State &s) { riporta(s, coppiaArticoli(), coppiaArticoli().programma); }
void BM_Sta10Nuda(benchmark::State &s) { riporta(s, coppiaArticoli(), coppiaArticoli().nuda); }
void BM_UltimeVendite(benchmark::State &s) { riporta(s, coppiaUltimeVendite(), coppiaUltimeVendite().programma); }
void BM_UltimeVenditeNuda(benchmark::State &s) { riporta(s, coppiaUltimeVendite(), coppiaUltimeVendite().nuda); }
BENCHMARK(BM_Sta01)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta01Nuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta10)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta10Nuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UltimeVendite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UltimeVenditeNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
