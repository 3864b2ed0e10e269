// The purchase statistics over 200,000 supplier invoices with 3,000,000
// lines, run as the user runs them: sta03 over every supplier, sta03 in
// item-range mode, and sta11 (each through its window's run button, the
// result window opening at the end).  Against each, one hand-written
// query through the raw SQLite C API on the same database that computes
// the same figures: the sums per supplier and month, the same in the item
// range, and the sums per item.  Program and bare query run in turn, and
// each run of the program is set against the bare run just before it;
// both sides' grand totals must agree.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "statistics/sta03.h"
#include "statistics/sta11.h"

#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vesk;

namespace {

constexpr int Fatture = 200000;
constexpr int RighePerFattura = 15;
constexpr int Fornitori = 500;
constexpr int Articoli = 5000;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

QByteArray codiceArticolo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8(); }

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
    sqlite3_stmt *testa = nullptr;
    sqlite3_stmt *riga = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO testaof (codutente, anno, numero, dataor, datafa, codfor, dscfornitore, "
                       "tipodoc, totimp) VALUES (1, ?1, ?2, ?3, ?3, ?4, ?5, 'FATTACQIMM', ?6)",
                       -1, &testa, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, tipmov, articoli, descrizione, "
                       "unitam, desgru, quantita, costof, totrig, iva) VALUES (1, ?1, ?2, ?3, 'AR', ?4, "
                       "'ARTICOLO', 'PZ', 'GRUPPO', ?5, ?6, ?7, '22')",
                       -1, &riga, nullptr);
    for (int f = 1; f <= Fatture; ++f) {
        const int anno = 2025 + f % 2;
        const QByteArray data =
            QStringLiteral("%1-%2-%3").arg(anno).arg(1 + f % 12, 2, 10, QLatin1Char('0')).arg(1 + f % 28, 2, 10,
                                                                                             QLatin1Char('0'))
                .toUtf8();
        const int fornitore = 1 + f % Fornitori;
        const QByteArray nome = QStringLiteral("FORNITORE %1").arg(fornitore).toUtf8();
        double totale = 0;
        for (int r = 1; r <= RighePerFattura; ++r) {
            const int articolo = (f * 7 + r * 13) % Articoli;
            const double quantita = 1 + (f + r) % 9;
            const double costo = 0.25 * (1 + articolo % 40);
            const double totrig = quantita * costo;
            totale += totrig;
            const QByteArray codice = codiceArticolo(articolo);
            sqlite3_bind_int(riga, 1, anno);
            sqlite3_bind_int(riga, 2, f);
            sqlite3_bind_int(riga, 3, r);
            sqlite3_bind_text(riga, 4, codice.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(riga, 5, quantita);
            sqlite3_bind_double(riga, 6, costo);
            sqlite3_bind_double(riga, 7, totrig);
            sqlite3_step(riga);
            sqlite3_reset(riga);
        }
        sqlite3_bind_int(testa, 1, anno);
        sqlite3_bind_int(testa, 2, f);
        sqlite3_bind_text(testa, 3, data.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(testa, 4, fornitore);
        sqlite3_bind_text(testa, 5, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(testa, 6, totale);
        sqlite3_step(testa);
        sqlite3_reset(testa);
    }
    sqlite3_finalize(testa);
    sqlite3_finalize(riga);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = 2026;
    contesto().commesso_attivo = 1;
}

// A bare query read to its end: its time in milliseconds and the sum of
// its column `colonna`.
struct Nuda {
    double ms = 0;
    double somma = 0;
};

Nuda nuda(const char *sql, int colonna, const QList<QByteArray> &valori = {})
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    for (int i = 0; i < valori.size(); ++i)
        sqlite3_bind_text(st, i + 1, valori.at(i).constData(), -1, SQLITE_TRANSIENT);
    Nuda n;
    while (sqlite3_step(st) == SQLITE_ROW)
        n.somma += sqlite3_column_double(st, colonna);
    sqlite3_finalize(st);
    n.ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return n;
}

// The grand total a run left in the work table `sql` names.
double totaleLasciato(const char *sql)
{
    auto db = data::Database::open(archivio());
    auto r = db->first(QString::fromUtf8(sql));
    return r && *r ? (**r).real(QStringLiteral("t")) : -1;
}

const QByteArray Dal = codiceArticolo(1000);
const QByteArray Al = codiceArticolo(1499);

// The three runs through their windows; each returns its time in
// milliseconds and the total it left.
Nuda fornitori(bool perArticoli)
{
    auto *w = registro().mostra<sta03>(sta03::nome);
    if (!w)
        return {-1, 0};
    w->codar1w->setText(perArticoli ? QString::fromUtf8(Dal) : QString());
    w->codar2w->setText(perArticoli ? QString::fromUtf8(Al) : QString());
    QElapsedTimer t;
    t.start();
    w->Command1->click();
    Nuda n{double(t.nsecsElapsed()) / 1e6, 0};
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    n.somma = totaleLasciato("SELECT SUM(tota) AS t FROM stafo01 WHERE codcom = 1");
    return n;
}

Nuda articoli()
{
    auto *w = registro().mostra<sta11>(sta11::nome);
    if (!w)
        return {-1, 0};
    w->data1w->clear();
    QElapsedTimer t;
    t.start();
    w->Command2->click();
    Nuda n{double(t.nsecsElapsed()) / 1e6, 0};
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    n.somma = totaleLasciato("SELECT SUM(valven) AS t FROM stati03 WHERE codcom = 1");
    return n;
}

const char *const NudaFornitori =
    "SELECT codfor, substr(datafa, 6, 2) AS mese, SUM(totimp) FROM testaof WHERE codutente = 1 "
    "AND datafa IS NOT NULL AND datafa <> '' GROUP BY codfor, mese";
const char *const NudaFornitoriArticoli =
    "SELECT codfor, substr(datafa, 6, 2) AS mese, SUM(totimp) FROM testaof t WHERE codutente = 1 "
    "AND datafa IS NOT NULL AND datafa <> '' AND EXISTS (SELECT 1 FROM ordinif r WHERE r.codutente = 1 "
    "AND r.bannoc = t.anno AND r.bnumer = t.numero AND r.articoli >= ?1 AND r.articoli <= ?2 "
    "AND r.totrig <> 0) GROUP BY codfor, mese";
const char *const NudaArticoli =
    "SELECT r.articoli, SUM(r.quantita), SUM(r.totrig), SUM(r.quantita * r.costof) FROM testaof t "
    "JOIN ordinif r ON r.codutente = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero "
    "WHERE t.codutente = 1 GROUP BY r.articoli";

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

// Three turns of bare query then program, after one turn to warm up.
template <class Programma, class Nudo>
Coppia misura(Programma programma, Nudo nudo)
{
    Coppia c;
    std::vector<double> nude, rapporti;
    for (int i = 0; i < 4; ++i) {
        const Nuda n = nudo();
        const Nuda p = programma();
        c.concordano = c.concordano && p.ms >= 0 && std::abs(p.somma - n.somma) < 0.01 * std::max(1.0, n.somma);
        if (i == 0)
            continue;
        nude.push_back(n.ms);
        rapporti.push_back(p.ms / n.ms);
    }
    c.nuda = mediana(nude);
    c.programma = c.nuda * mediana(rapporti);
    return c;
}

const Coppia &coppiaFornitori()
{
    static const Coppia c = misura([] { return fornitori(false); }, [] { return nuda(NudaFornitori, 2); });
    return c;
}
const Coppia &coppiaFornitoriArticoli()
{
    static const Coppia c = misura([] { return fornitori(true); },
                                   [] { return nuda(NudaFornitoriArticoli, 2, {Dal, Al}); });
    return c;
}
const Coppia &coppiaArticoli()
{
    static const Coppia c = misura([] { return articoli(); }, [] { return nuda(NudaArticoli, 2); });
    return c;
}

void riporta(benchmark::State &state, const Coppia &c, double ms)
{
    if (!c.concordano)
        state.SkipWithError("the run and the bare query do not agree");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
    state.counters["rapporto"] = c.programma / c.nuda;
}

void BM_Sta03(benchmark::State &s) { riporta(s, coppiaFornitori(), coppiaFornitori().programma); }
void BM_Sta03Nuda(benchmark::State &s) { riporta(s, coppiaFornitori(), coppiaFornitori().nuda); }
void BM_Sta03Articoli(benchmark::State &s) { riporta(s, coppiaFornitoriArticoli(), coppiaFornitoriArticoli().programma); }
void BM_Sta03ArticoliNuda(benchmark::State &s) { riporta(s, coppiaFornitoriArticoli(), coppiaFornitoriArticoli().nuda); }
void BM_Sta11(benchmark::State &s) { riporta(s, coppiaArticoli(), coppiaArticoli().programma); }
void BM_Sta11Nuda(benchmark::State &s) { riporta(s, coppiaArticoli(), coppiaArticoli().nuda); }
BENCHMARK(BM_Sta03)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta03Nuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta03Articoli)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta03ArticoliNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta11)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta11Nuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
