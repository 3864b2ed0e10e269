// Storing one more line on an inventory of 15,000 lines as the user does
// it: the line typed in the inventory editor and stored with Enter in the
// cost (the header, the line and the totals written in one save), then the
// totals shown and the grid read again and placed on its last line.
// Against it, through the raw SQLite C API on the same database: the
// insert, one GROUP BY of the totals by VAT code and one header update.
// The line added by each step is taken away again outside the timing, so
// the inventory keeps its size; each editor step is measured beside a bare
// step.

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
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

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

// The statements of the bare step, prepared once.
struct Nudo {
    sqlite3 *db = nullptr;
    sqlite3_stmt *inserisci = nullptr;
    sqlite3_stmt *somme = nullptr;
    sqlite3_stmt *testata = nullptr;

    Nudo()
    {
        sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_prepare_v2(db,
                           "INSERT INTO invmo (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, quantita, "
                           "colli, prezzo, totrig, iva, unitam, numbo, bflag1) VALUES (1, ?1, 1, ?2, 'AR', ?3, "
                           "'ARTICOLO', 4, 4, 2.5, 10, '22', 'PZ', 0, 'V')",
                           -1, &inserisci, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT iva, SUM(totrig), SUM(quantita) FROM invmo WHERE codute = 1 AND bannoc = ?1 "
                           "AND bnumer = 1 AND totrig <> 0 GROUP BY iva",
                           -1, &somme, nullptr);
        sqlite3_prepare_v2(db,
                           "UPDATE invte SET totimp = ?2, totiva = ?3, totale = ?4, dataor = '2026-12-31' "
                           "WHERE codutente = 1 AND anno = ?1 AND numero = 1",
                           -1, &testata, nullptr);
    }
    ~Nudo()
    {
        for (sqlite3_stmt *st : {inserisci, somme, testata})
            sqlite3_finalize(st);
        sqlite3_close(db);
    }

    // The insert, the totals by VAT code and the header update in one
    // transaction; its time in milliseconds.
    double passo(int i)
    {
        QElapsedTimer t;
        t.start();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const QByteArray codice = QStringLiteral("ART%1").arg(i % 50).toUtf8();
        sqlite3_bind_int(inserisci, 1, Anno);
        sqlite3_bind_int(inserisci, 2, Righe + 1);
        sqlite3_bind_text(inserisci, 3, codice.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(inserisci);
        sqlite3_reset(inserisci);
        double imponibile = 0, imposta = 0;
        sqlite3_bind_int(somme, 1, Anno);
        while (sqlite3_step(somme) == SQLITE_ROW) {
            const double v = sqlite3_column_double(somme, 1);
            imponibile += v;
            imposta += v * atof(reinterpret_cast<const char *>(sqlite3_column_text(somme, 0))) / 100;
        }
        sqlite3_reset(somme);
        sqlite3_bind_int(testata, 1, Anno);
        sqlite3_bind_double(testata, 2, imponibile);
        sqlite3_bind_double(testata, 3, imposta);
        sqlite3_bind_double(testata, 4, imponibile + imposta);
        sqlite3_step(testata);
        sqlite3_reset(testata);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return double(t.nsecsElapsed()) / 1e6;
    }
};

// The line typed in the editor and stored with its header and totals, the
// grid read again and placed on its last line; its time in milliseconds
// (negative when the line was not stored or not shown).
double passoFinestra(inv02 *w, int i)
{
    QElapsedTimer t;
    t.start();
    w->codarw->setText(QStringLiteral("ART%1").arg(i % 50));
    w->quanw->setText(QStringLiteral("4"));
    w->prezzow->setText(QStringLiteral("2,5"));
    w->Ivaw->setText(QStringLiteral("22"));
    const bool salvata = w->salvaRiga();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return salvata && w->DBGrid1->righe() == Righe + 1 ? ms : -1;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two figures, measured once for both entries.  The machine's speed
// drifts over a run (other work, its clock): each line stored through the
// editor is set against the bare step run just before it, and the
// editor's figure is the median of those ratios times the bare median, so
// a slow spell weighs on both sides of a pair alike.
struct Coppie {
    double nuda = 0;
    double finestra = 0;
    bool valide = true;
};

const Coppie &coppie()
{
    static const Coppie c = [] {
        Coppie r;
        auto *w = registro().mostra<inv02>(nullptr, stock::AperturaInventario{{1, Anno, 1}});
        if (!w) {
            r.valide = false;
            return r;
        }
        Nudo nudo;
        std::vector<double> nude, rapporti;
        constexpr int Riscaldamento = 2;
        constexpr int Coppie = 25;
        for (int i = 0; i < Riscaldamento + Coppie; ++i) {
            const double n = nudo.passo(i);
            togliAggiunte(nudo.db);
            const double f = passoFinestra(w, i);
            togliAggiunte(nudo.db);
            r.valide = r.valide && f >= 0;
            if (i < Riscaldamento)
                continue;
            nude.push_back(n);
            rapporti.push_back(f / n);
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        r.nuda = mediana(nude);
        r.finestra = r.nuda * mediana(rapporti);
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, double ms)
{
    if (!coppie().valide)
        state.SkipWithError("the editor did not store or show the line");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_RigaInventario(benchmark::State &state) { riporta(state, coppie().finestra); }
BENCHMARK(BM_RigaInventario)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RigaInventarioNuda(benchmark::State &state) { riporta(state, coppie().nuda); }
BENCHMARK(BM_RigaInventarioNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaInventario); }
