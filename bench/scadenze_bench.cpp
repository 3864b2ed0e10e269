// The due-date agenda and the bar chart on a company with 1,000,000 due
// dates over ten years and 30 categories.  The agenda's month build runs
// through its window (the month of a year chosen in the open agenda,
// cells filled and red days marked); the bar chart opens on a whole year
// (amounts summed by category, the chart drawn on its surface) and
// closes.  Against each, through the raw SQLite C API on the same
// database: the same query stepped to its last row, the days marked or
// the sums kept by hand.  Each run of a window is measured beside a bare
// run made just before it, and the window's figure is the median of those
// ratios times the bare median.

#include "app/registrazione.h"
#include "cashbook/calend.h"
#include "cashbook/contesto_scadenze.h"
#include "cashbook/gra03.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace vesk;

namespace {

constexpr int Scadenze = 1000000;
constexpr int Categorie = 30;
constexpr int PrimoAnno = 2017;
constexpr int Anni = 10;
constexpr int AnnoScelto = 2022;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// Due dates spread evenly over the ten years, both parties, a third paid,
// the categories in turn.
void creaScadenze()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int k = 1; k <= Categorie; ++k)
        (void)db->exec(QStringLiteral("INSERT OR REPLACE INTO categorie (codcategoria, dsccategoria) VALUES (?, ?)"),
                       {k, QStringLiteral("CATEGORIA %1").arg(k)});
    auto st = db->prepare(QStringLiteral(
        "INSERT INTO scadenze (codutente, codscadenza, tipmov, codclifor, codcategoria, importo, datascadenza, pagato) "
        "VALUES (1, ?, ?, ?, ?, ?, ?, ?)"));
    const QDate inizio(PrimoAnno, 1, 1);
    const int giorni = int(inizio.daysTo(QDate(PrimoAnno + Anni, 1, 1)));
    for (int i = 1; i <= Scadenze; ++i) {
        const QString data = inizio.addDays(qint64(i) * giorni / (Scadenze + 1)).toString(Qt::ISODate);
        st->bindAll({i, i % 2 == 0 ? QStringLiteral("F") : QStringLiteral("C"), i % 500, 1 + i % Categorie,
                     10.0 + i % 1000 / 100.0, data, i % 3 == 0 ? QStringLiteral("Si") : QStringLiteral("No")});
        (void)st->step();
        st->reset();
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

struct Connessione {
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;

    explicit Connessione(const char *sql)
    {
        sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    }
    ~Connessione()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    void testo(int i, const QByteArray &v) { sqlite3_bind_text(st, i, v.constData(), int(v.size()), SQLITE_TRANSIENT); }
};

// The month's unpaid supplier due dates, each day marked by hand.
struct MeseNudo : Connessione {
    MeseNudo()
        : Connessione("SELECT DISTINCT datascadenza FROM scadenze WHERE codutente = ? AND tipmov = ? AND pagato = ? "
                      "AND datascadenza >= ? AND datascadenza < ? ORDER BY datascadenza")
    {
    }
    int segnati = 0;

    double passo(int mese)
    {
        QElapsedTimer t;
        t.start();
        const QDate primo(AnnoScelto, mese, 1);
        sqlite3_bind_int(st, 1, 1);
        testo(2, "F");
        testo(3, "No");
        testo(4, primo.toString(Qt::ISODate).toUtf8());
        testo(5, primo.addMonths(1).toString(Qt::ISODate).toUtf8());
        bool giorni[32] = {};
        while (sqlite3_step(st) == SQLITE_ROW) {
            const char *d = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            giorni[(d[8] - '0') * 10 + (d[9] - '0')] = true;
        }
        sqlite3_reset(st);
        segnati = int(std::count(std::begin(giorni), std::end(giorni), true));
        return ms(t);
    }
};

// The year's amounts of the suppliers' due dates summed by category.
struct BarreNude : Connessione {
    BarreNude()
        : Connessione("SELECT COALESCE(codcategoria, 0) AS categoria, SUM(CAST(ROUND(importo * 10000) AS INTEGER)) "
                      "FROM scadenze WHERE codutente = ? AND tipmov = ? AND datascadenza >= ? AND datascadenza < ? "
                      "GROUP BY categoria ORDER BY categoria")
    {
    }
    int categorie = 0;

    double passo()
    {
        QElapsedTimer t;
        t.start();
        sqlite3_bind_int(st, 1, 1);
        testo(2, "F");
        testo(3, QByteArray::number(AnnoScelto) + "-01-01");
        testo(4, QByteArray::number(AnnoScelto + 1) + "-01-01");
        sqlite3_int64 totale = 0;
        categorie = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            totale += sqlite3_column_int64(st, 1);
            ++categorie;
        }
        sqlite3_reset(st);
        return totale > 0 ? ms(t) : -1;
    }
};

void chiudi()
{
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Coppia {
    double nuda = 0;
    double finestra = 0;
    bool valida = true;
};

// `passi` pairs of a bare run and a window run, after two of warming up.
Coppia misura(const std::function<double(int)> &nudo, const std::function<double(int)> &finestra)
{
    Coppia r;
    std::vector<double> nude, rapporti;
    constexpr int Riscaldamento = 2;
    constexpr int Passi = 15;
    for (int i = 0; i < Riscaldamento + Passi; ++i) {
        const double n = nudo(i);
        const double f = finestra(i);
        r.valida = r.valida && n >= 0 && f >= 0;
        if (i < Riscaldamento)
            continue;
        nude.push_back(n);
        rapporti.push_back(f / n);
    }
    r.nuda = mediana(nude);
    r.finestra = r.nuda * mediana(rapporti);
    return r;
}

const Coppia &agenda()
{
    static const Coppia c = [] {
        MeseNudo nudo;
        auto *w = registro().mostra<calend>();
        if (!w)
            return Coppia{0, 0, false};
        auto &contesto = vesk::contesto<cashbook::ContestoScadenze>();
        Coppia r = misura([&nudo](int i) { return nudo.passo(1 + i % 12); },
                          [&](int i) {
                              QElapsedTimer t;
                              t.start();
                              w->contro(AnnoScelto, 1 + i % 12);
                              const double tempo = ms(t);
                              int rosse = 0;
                              for (int n = 1; n <= cashbook::CelleAgenda; ++n)
                                  rosse += contesto.date_agenda[std::size_t(n)].isValid() ? 1 : 0;
                              return rosse == nudo.segnati && rosse > 0 ? tempo : -1;
                          });
        chiudi();
        return r;
    }();
    return c;
}

const Coppia &barre()
{
    static const Coppia c = [] {
        BarreNude nudo;
        cashbook::SceltaGrafico s;
        s.societa = 1;
        s.parte = cashbook::ParteFornitori;
        s.dal = QDate(AnnoScelto, 1, 1);
        s.al = QDate(AnnoScelto, 12, 31);
        Coppia r = misura([&nudo](int) { return nudo.passo(); },
                          [&](int) {
                              QElapsedTimer t;
                              t.start();
                              auto *w = registro().mostra<gra03>(nullptr, s);
                              if (!w)
                                  return -1.0;
                              QApplication::processEvents();
                              const double tempo = ms(t);
                              const bool ok = w->somme().categorie.size() == nudo.categorie && !w->totw->text().isEmpty();
                              chiudi();
                              return ok ? tempo : -1.0;
                          });
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, const Coppia &c, double tempo)
{
    if (!c.valida)
        state.SkipWithError("the window did not show what the bare query found");
    for (auto _ : state)
        state.SetIterationTime(tempo / 1000.0);
}

void BM_MeseAgenda(benchmark::State &state) { riporta(state, agenda(), agenda().finestra); }
BENCHMARK(BM_MeseAgenda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MeseAgendaNudo(benchmark::State &state) { riporta(state, agenda(), agenda().nuda); }
BENCHMARK(BM_MeseAgendaNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaricaBarre(benchmark::State &state) { riporta(state, barre(), barre().finestra); }
BENCHMARK(BM_CaricaBarre)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaricaBarreNude(benchmark::State &state) { riporta(state, barre(), barre().nuda); }
BENCHMARK(BM_CaricaBarreNude)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaScadenze); }
