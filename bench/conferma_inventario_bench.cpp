// Confirming an inventory of 15,000 lines over a file of 100,000 items
// and 200,000 barcodes through the confirmation window, and deleting the
// confirmed inventory again through the editor's delete button, journal
// included; against them, through the raw SQLite C API on the same
// database, the set-based updates of the same counters and marks in one
// transaction.  Each window step is measured beside its bare step, three
// pairs, and the counters both leave are compared.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "stock/inv02.h"
#include "stock/inv04.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vesk;

namespace {

constexpr int Articoli = 100000;
constexpr int Righe = 15000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void esegui(sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

void creaArchivio()
{
    registraTutto();
    {
        auto db = data::Database::open(archivio(), data::OpenMode::Create);
        (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    esegui(db, "BEGIN");
    esegui(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
               "INSERT INTO articoli (codart, desart, cofart, qinv, qgia, valgia) "
               "SELECT 'ART' || i, 'ARTICOLO ' || i, 2.5, 0, 0, 0 FROM n");
    esegui(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
               "INSERT INTO codean (eanare, codare, einv, egia) "
               "SELECT printf('80%011d', i), 'ART' || ((i - 1) / 2 + 1), 0, 0 FROM n");
    esegui(db, "INSERT INTO invte (codutente, anno, numero, dataor, tipodoc, regis) "
               "VALUES (1, 2026, 1, '2026-12-31', 'INVENTARIO', '')");
    // The lines: every sixth item, its first barcode; a copy to start each pair from.
    esegui(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15000) "
               "INSERT INTO invmo (codute, bannoc, bnumer, bns, tipmov, articoli, eanrig, descrizione, quantita, "
               "colli, prezzo, costof, totrig, iva, unitam, numbo, bflag1) "
               "SELECT 1, 2026, 1, i, 'AR', 'ART' || (i * 6), printf('80%011d', i * 12 - 1), 'ARTICOLO', 1 + i % 7, "
               "1 + i % 7, 2.5, 2.5, 2.5 * (1 + i % 7), '22', 'PZ', 0, 'V' FROM n");
    esegui(db, "CREATE TABLE copia_invmo AS SELECT * FROM invmo");
    esegui(db, "CREATE TABLE copia_invte AS SELECT * FROM invte");
    esegui(db, "COMMIT");
    sqlite3_close(db);
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
    // The deletion's question is answered Yes.
    impostaRisponditore({[](const Messaggio &) { return Risposta::Si; }, {}});
}

struct Banco {
    sqlite3 *db = nullptr;
    Banco()
    {
        sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
    }
    ~Banco() { sqlite3_close(db); }

    // The unconfirmed inventory back, every counter and the journal empty.
    void riparti()
    {
        esegui(db, "BEGIN");
        esegui(db, "DELETE FROM invmo; DELETE FROM invte; DELETE FROM movimag");
        esegui(db, "INSERT INTO invmo SELECT * FROM copia_invmo; INSERT INTO invte SELECT * FROM copia_invte");
        esegui(db, "UPDATE articoli SET qinv = 0, qgia = 0, valgia = 0 WHERE qinv <> 0 OR qgia <> 0 OR valgia <> 0");
        esegui(db, "UPDATE codean SET einv = 0, egia = 0, flagean = NULL WHERE einv <> 0 OR egia <> 0 "
                   "OR flagean IS NOT NULL");
        esegui(db, "COMMIT");
    }

    QString contatori()
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT (SELECT TOTAL(qinv) || '/' || TOTAL(qgia) || '/' || ROUND(TOTAL(valgia), 2) FROM "
                           "articoli) || '/' || (SELECT TOTAL(einv) || '/' || TOTAL(egia) FROM codean)",
                           -1, &st, nullptr);
        QString r;
        if (sqlite3_step(st) == SQLITE_ROW)
            r = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return r;
    }

    double conferma()
    {
        QElapsedTimer t;
        t.start();
        esegui(db, "BEGIN IMMEDIATE");
        esegui(db, "CREATE TEMP TABLE q AS SELECT articoli, eanrig, quantita, prezzo FROM invmo "
                   "WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1 AND tipmov = 'AR' AND bflag1 <> 'E'");
        esegui(db, "UPDATE articoli SET qinv = qinv + s.q, qgia = qgia + s.q, valgia = valgia + s.v FROM "
                   "(SELECT articoli, SUM(quantita) AS q, SUM(quantita * prezzo) AS v FROM temp.q GROUP BY articoli) "
                   "AS s WHERE articoli.codart = s.articoli");
        esegui(db, "UPDATE codean SET einv = einv + s.q, egia = egia + s.q FROM "
                   "(SELECT eanrig, SUM(quantita) AS q FROM temp.q GROUP BY eanrig) AS s WHERE codean.eanare = s.eanrig");
        esegui(db, "UPDATE invmo SET bflag1 = 'E' WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1");
        esegui(db, "UPDATE invte SET regis = 'R' WHERE codutente = 1 AND anno = 2026 AND numero = 1");
        esegui(db, "DROP TABLE temp.q");
        esegui(db, "COMMIT");
        return double(t.nsecsElapsed()) / 1e6;
    }

    double cancella()
    {
        QElapsedTimer t;
        t.start();
        esegui(db, "BEGIN IMMEDIATE");
        esegui(db, "CREATE TEMP TABLE q AS SELECT articoli, eanrig, quantita, prezzo FROM invmo "
                   "WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1 AND tipmov = 'AR' AND bflag1 = 'E'");
        esegui(db, "UPDATE articoli SET qinv = qinv - s.q, qgia = qgia - s.q, valgia = valgia - s.v FROM "
                   "(SELECT articoli, SUM(quantita) AS q, SUM(quantita * prezzo) AS v FROM temp.q GROUP BY articoli) "
                   "AS s WHERE articoli.codart = s.articoli");
        esegui(db, "UPDATE codean SET einv = einv - s.q, egia = egia - s.q, flagean = 'S' FROM "
                   "(SELECT eanrig, SUM(quantita) AS q FROM temp.q GROUP BY eanrig) AS s WHERE codean.eanare = s.eanrig");
        esegui(db, "DELETE FROM invmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1");
        esegui(db, "DELETE FROM invte WHERE codutente = 1 AND anno = 2026 AND numero = 1");
        esegui(db, "DROP TABLE temp.q");
        esegui(db, "COMMIT");
        return double(t.nsecsElapsed()) / 1e6;
    }
};

void svuotaEventi()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The confirmation window's run on the inventory, in milliseconds.
double confermaFinestra()
{
    auto *w = registro().mostra<inv04>(nullptr, stock::AperturaInventario{{1, Anno, 1}});
    if (!w)
        return -1;
    QElapsedTimer t;
    t.start();
    w->Command3->click();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    registro().chiudiTutte();
    svuotaEventi();
    return ms;
}

// The editor's delete button on the inventory, in milliseconds.
double cancellaFinestra()
{
    auto *w = registro().mostra<inv02>(nullptr, stock::AperturaInventario{{1, Anno, 1}});
    if (!w)
        return -1;
    QElapsedTimer t;
    t.start();
    w->Command6->click();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    registro().chiudiTutte();
    svuotaEventi();
    return ms;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Esito {
    double conferma = 0, confermaNuda = 0, cancella = 0, cancellaNuda = 0;
    bool valido = true;
};

const Esito &esito()
{
    static const Esito e = [] {
        Esito r;
        Banco b;
        std::vector<double> nc, nd, rc, rd;
        for (int i = 0; i < 3; ++i) {
            b.riparti();
            const double fc = confermaFinestra();
            const QString dopoFinestra = b.contatori();
            const double fd = cancellaFinestra();
            const QString cancellataFinestra = b.contatori();
            b.riparti();
            const double c = b.conferma();
            const QString dopoNuda = b.contatori();
            const double d = b.cancella();
            const QString cancellataNuda = b.contatori();
            if (fc < 0 || fd < 0 || dopoFinestra != dopoNuda || cancellataFinestra != cancellataNuda) {
                std::fprintf(stderr, "counters differ: %s / %s, %s / %s\n", qPrintable(dopoFinestra),
                             qPrintable(dopoNuda), qPrintable(cancellataFinestra), qPrintable(cancellataNuda));
                r.valido = false;
            }
            nc.push_back(c);
            nd.push_back(d);
            rc.push_back(fc / c);
            rd.push_back(fd / d);
        }
        r.confermaNuda = mediana(nc);
        r.cancellaNuda = mediana(nd);
        r.conferma = r.confermaNuda * mediana(rc);
        r.cancella = r.cancellaNuda * mediana(rd);
        std::fprintf(stderr, "confirmation ratio %.2f, deletion ratio %.2f\n", mediana(rc), mediana(rd));
        return r;
    }();
    return e;
}

void riporta(benchmark::State &state, double ms)
{
    if (!esito().valido)
        state.SkipWithError("the window and the bare statements left different counters");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_ConfermaInventario(benchmark::State &state) { riporta(state, esito().conferma); }
BENCHMARK(BM_ConfermaInventario)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ConfermaInventarioNuda(benchmark::State &state) { riporta(state, esito().confermaNuda); }
BENCHMARK(BM_ConfermaInventarioNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_CancellaInventario(benchmark::State &state) { riporta(state, esito().cancella); }
BENCHMARK(BM_CancellaInventario)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_CancellaInventarioNuda(benchmark::State &state) { riporta(state, esito().cancellaNuda); }
BENCHMARK(BM_CancellaInventarioNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
