// The searches and the document check as the user runs them, each set
// against hand-written statements through the raw SQLite C API on the same
// database, in turn, five times; each reports the bare median and the
// program's figure as the bare median times the median ratio of the pairs.
// - Ricerca vendite: a line search over 1,000,000 sales lines (bolmo and
//   fatmo, 100,000 headers), an item range taking 100,000 of them, through
//   "Elabora" to the grid shown with its total; bare: the operator's rows
//   deleted, one INSERT ... SELECT per line table and the total's query.
// - Ricerca acquisti: the same over 1,000,000 purchase lines (ordini and
//   ordinif).
// - Controllo: a check without filters over 20,000 delivery notes of 15
//   lines and 20,000 invoices, through its run button to the list shown;
//   bare: the table emptied, one INSERT ... SELECT ... GROUP BY for the
//   notes and one INSERT ... SELECT for the invoices.
// Each pair checks that both sides wrote the same rows.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "searches/FIL01.h"
#include "searches/FIL02.h"
#include "searches/FIL04.h"
#include "searches/fil03.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace vesk;

namespace {

constexpr int Testate = 50000;          // per header table of the searches
constexpr int RighePerTestata = 10;
constexpr int Bolle = 20000;            // of the check
constexpr int RighePerBolla = 15;
constexpr int Operatore = 3;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void esegui(sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs `sql` once for each i in [0, n), binding i as ?1.
void riempi(sqlite3 *db, const char *sql, int n)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    for (int i = 0; i < n; ++i) {
        sqlite3_bind_int(st, 1, i);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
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
    esegui(db, "BEGIN");
    // Sales: notes numbered 1.., invoices numbered 1.., ten lines each; the
    // item of a line is one of a hundred, so ten of them take a tenth.
    for (const char *t : {"bolte", "fatte"}) {
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (codutente, anno, numero, dataor, cliente, dsccliente, "
                                              "tipodoc, dscsede, agente%2) VALUES (1, 2026, ?1 + 1, "
                                              "date('2026-01-01', '+' || (?1 % 360) || ' days'), ?1 % 500, 'CLIENTE', "
                                              "'%3', 'SEDE', 1%4)")
                                   .arg(QLatin1String(t), QLatin1String(*t == 'b' ? "" : ", totimp, totiva, totale"),
                                        QLatin1String(*t == 'b' ? "DDTVEN" : "FATTDIFF"),
                                        QLatin1String(*t == 'b' ? "" : ", 100, 22, 122"))
                                   .toUtf8();
        riempi(db, sql.constData(), Testate);
    }
    for (const char *t : {"bolmo", "fatmo"}) {
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (codute, bannoc, bnumer, bns, tipmov, articoli, "
                                              "descrizione, quantita, prezzo, totrig, iva, unitam) VALUES (1, 2026, "
                                              "?1 / 10 + 1, ?1 % 10 + 1, 'AR', printf('ART%05d', ?1 % 100), 'VITE', "
                                              "1 + ?1 % 7, 2.5, 2.5 * (1 + ?1 % 7), '22', 'PZ')")
                                   .arg(QLatin1String(t))
                                   .toUtf8();
        riempi(db, sql.constData(), Testate * RighePerTestata);
    }
    // Purchases: loaded supplier notes and supplier invoices.
    riempi(db,
           "INSERT INTO testao (codutente, anno, numero, dataor, codfor, dscfornitore, tipodoc, numbol, datbol, fl1ts, "
           "dataco, numfa, datafa) VALUES (1, 2026, ?1 + 1, '2026-02-01', ?1 % 300, 'FORNITORE', 'DDTACQ', ?1 + 1, "
           "'2026-02-02', 'E', '2026-02-03', 0, NULL)",
           Testate);
    riempi(db,
           "INSERT INTO testaof (codutente, anno, numero, dataor, codfor, dscfornitore, tipodoc, totale, annofa, numfa, "
           "datafa) VALUES (1, 2026, ?1 + 1, '2026-03-01', ?1 % 300, 'FORNITORE', 'FATTACQIMM', 100, 2026, ?1 + 1, "
           "'2026-03-01')",
           Testate);
    for (const char *t : {"ordini", "ordinif"}) {
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (codutente, bannoc, bnumer, bns, articoli, descrizione, "
                                              "quantita, costof, totrig, iva, unitam) VALUES (1, 2026, ?1 / 10 + 1, "
                                              "?1 % 10 + 1, printf('ART%05d', ?1 % 100), 'VITE', 1 + ?1 % 7, 2.5, "
                                              "2.5 * (1 + ?1 % 7), '22', 'PZ')")
                                   .arg(QLatin1String(t))
                                   .toUtf8();
        riempi(db, sql.constData(), Testate * RighePerTestata);
    }
    esegui(db, "COMMIT");
    sqlite3_close(db);
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().commesso_attivo = Operatore;
    contesto().descrizione_societa = QStringLiteral("DITTA");
}

// The check's own archive: 20,000 notes of 15 lines and 20,000 invoices
// of company 2, in the same file, so the searches' rows do not weigh on it.
void creaControllo(sqlite3 *db)
{
    esegui(db, "BEGIN");
    riempi(db,
           "INSERT INTO bolte (codutente, anno, numero, dataor, cliente, dsccliente, tipodoc, dscsede) "
           "VALUES (2, 2026, ?1 + 1, '2026-02-01', ?1 % 500, 'CLIENTE', 'DDTVEN', 'SEDE')",
           Bolle);
    riempi(db,
           "INSERT INTO bolmo (codute, bannoc, bnumer, bns, tipmov, articoli, quantita, prezzo, totrig) "
           "VALUES (2, 2026, ?1 / 15 + 1, ?1 % 15 + 1, 'AR', 'ART', 1, 2.5, 2.5 + ?1 % 3)",
           Bolle * RighePerBolla);
    riempi(db,
           "INSERT INTO fatte (codutente, anno, numero, dataor, cliente, dsccliente, tipodoc, dscsede, totimp, totiva, "
           "totale) VALUES (2, 2026, ?1 + 1, '2026-02-01', ?1 % 500, 'CLIENTE', 'FATTIMM', 'SEDE', 100, 22, 122)",
           Bolle);
    esegui(db, "COMMIT");
}

const char *const RigheVenditeNude[] = {
    "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desfor, desgru, qua, ivart, anno, "
    "numero, data, codutente, dsccliente, tipodoc) SELECT 3, m.bns, m.articoli, m.descrizione, m.unitam, m.prezzo, "
    "m.totrig, m.desfor, m.desgru, m.quantita, m.iva, t.anno, t.numero, t.dataor, t.codutente, t.dsccliente, "
    "t.tipodoc FROM bolmo m JOIN bolte t ON t.codutente = m.codute AND t.anno = m.bannoc AND t.numero = m.bnumer "
    "WHERE m.codute = 1 AND m.articoli >= 'ART00000' AND m.articoli <= 'ART00009' AND m.tipmov = 'AR' "
    "AND t.codutente = 1",
    "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desfor, desgru, qua, ivart, anno, "
    "numero, data, codutente, dsccliente, tipodoc) SELECT 3, m.bns, m.articoli, m.descrizione, m.unitam, m.prezzo, "
    "m.totrig, m.desfor, m.desgru, m.quantita, m.iva, t.anno, t.numero, t.dataor, t.codutente, t.dsccliente, "
    "t.tipodoc FROM fatmo m JOIN fatte t ON t.codutente = m.codute AND t.anno = m.bannoc AND t.numero = m.bnumer "
    "WHERE m.codute = 1 AND m.articoli >= 'ART00000' AND m.articoli <= 'ART00009' AND m.tipmov = 'AR' "
    "AND t.codutente = 1",
    "SELECT SUM(s.qua) FROM stati01 s JOIN tipodoc d ON d.coddoc = s.tipodoc WHERE s.codcom = 3 AND d.maga = 'SI'",
};

const char *const RigheAcquistiNude[] = {
    "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, numero, "
    "data, numfa, datafa, codutente, dsccliente, tipodoc) SELECT 3, m.bns, m.articoli, m.descrizione, m.unitam, "
    "m.costof, m.totrig, m.desgru, m.quantita, m.iva, t.anno, t.numero, t.dataor, CAST(TRIM(t.numbol) AS INTEGER), "
    "t.datbol, t.codutente, t.dscfornitore, t.tipodoc FROM ordini m JOIN testao t ON t.codutente = m.codutente "
    "AND t.anno = m.bannoc AND t.numero = m.bnumer WHERE m.codutente = 1 AND m.bannoc = 2026 "
    "AND m.articoli >= 'ART00000' AND m.articoli <= 'ART00009' AND t.codutente = 1 AND t.anno = 2026 "
    "AND m.totrig <> 0 AND t.numbol IS NOT NULL AND TRIM(t.numbol) <> '' AND t.fl1ts = 'E' "
    "AND t.dataco >= '2026-01-01'",
    "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, numero, "
    "data, codutente, dsccliente, tipodoc, annofa, numfa, datafa, numbol, datbol) SELECT 3, m.bns, m.articoli, "
    "m.descrizione, m.unitam, m.costof, m.totrig, m.desgru, m.quantita, m.iva, t.anno, t.numero, t.dataor, "
    "t.codutente, t.dscfornitore, t.tipodoc, t.annofa, t.numfa, t.datafa, t.numbol, t.datbol FROM ordinif m "
    "JOIN testaof t ON t.codutente = m.codutente AND t.anno = m.bannoc AND t.numero = m.bnumer "
    "WHERE m.codutente = 1 AND m.bannoc = 2026 AND m.articoli >= 'ART00000' AND m.articoli <= 'ART00009' "
    "AND t.codutente = 1 AND t.anno = 2026 AND m.totrig <> 0 AND t.datafa >= '2026-01-01'",
    "SELECT rowid, codart, qua, tipodoc, datafa FROM stati01 WHERE codcom = 3 ORDER BY COALESCE(qua, 0), codart, "
    "datafa, rowid",
};

const char *const ControlloNudo[] = {
    "INSERT INTO stati02 (anno, numero, dataor, codutente, cliente, dsccliente, tipodoc, dscsede, totimp) "
    "SELECT t.anno, t.numero, t.dataor, t.codutente, t.cliente, t.dsccliente, t.tipodoc, t.dscsede, "
    "ROUND(COALESCE(m.somma, 0), 4) FROM bolte t LEFT JOIN (SELECT bannoc, bnumer, SUM(totrig) AS somma FROM bolmo "
    "WHERE codute = 2 GROUP BY bannoc, bnumer) m ON m.bannoc = t.anno AND m.bnumer = t.numero WHERE t.codutente = 2",
    "INSERT INTO stati02 (anno, numero, dataor, codutente, cliente, dsccliente, tipodoc, dscsede, totimp, totiva, "
    "totale) SELECT t.anno, t.numero, t.dataor, t.codutente, t.cliente, t.dsccliente, t.tipodoc, t.dscsede, t.totimp, "
    "t.totiva, t.totale FROM fatte t WHERE t.codutente = 2",
};

// The bare side: `svuota`, then every statement (a query read whole), in
// one transaction; its time in milliseconds.
template <size_t N>
double nudo(sqlite3 *db, const char *svuota, const char *const (&istruzioni)[N])
{
    QElapsedTimer t;
    t.start();
    esegui(db, "BEGIN IMMEDIATE");
    esegui(db, svuota);
    for (const char *sql : istruzioni) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        double somma = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            somma += sqlite3_column_double(st, 0);
        benchmark::DoNotOptimize(somma);
        sqlite3_finalize(st);
    }
    esegui(db, "COMMIT");
    return double(t.nsecsElapsed()) / 1e6;
}

// What a side wrote: the rows and the sum of a field.
QString scritto(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    QString r;
    if (sqlite3_step(st) == SQLITE_ROW)
        r = QStringLiteral("%1 %2").arg(sqlite3_column_int64(st, 0)).arg(sqlite3_column_double(st, 1), 0, 'f', 4);
    sqlite3_finalize(st);
    return r;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Coppie {
    double nuda = 0;
    double finestra = 0;
    bool valide = true;
};

// Five pairs after one of warming: the window's step (its time, negative
// when it showed nothing) against the bare one, each checked to write the
// same rows as measured by `verifica`.
Coppie misura(const std::function<double()> &finestra, const std::function<double(sqlite3 *)> &bare,
              const char *verifica)
{
    Coppie r;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    std::vector<double> nude, rapporti;
    for (int i = 0; i < 6; ++i) {
        const double n = bare(db);
        const QString attesi = scritto(db, verifica);
        const double f = finestra();
        r.valide = r.valide && f >= 0 && scritto(db, verifica) == attesi;
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i == 0)
            continue;
        nude.push_back(n);
        rapporti.push_back(f / n);
    }
    sqlite3_close(db);
    r.nuda = mediana(nude);
    r.finestra = r.nuda * mediana(rapporti);
    return r;
}

// "Elabora" of a search window with an item range, to its grid shown.
template <class Finestra>
double elabora()
{
    QElapsedTimer t;
    t.start();
    auto *w = registro().mostra<Finestra>();
    if (!w)
        return -1;
    w->data1w->clear();
    w->codar1w->setText(QStringLiteral("ART00000"));
    w->codar2w->setText(QStringLiteral("ART00009"));
    w->Command1->click();
    QApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const bool griglia = registro().aperta(QStringLiteral("bol06")) || registro().aperta(QStringLiteral("bol06a"));
    return griglia ? ms : -1;
}

const Coppie &vendite()
{
    static const Coppie c = misura(elabora<FIL01>, [](sqlite3 *db) {
        return nudo(db, "DELETE FROM stati01 WHERE codcom = 3", RigheVenditeNude);
    }, "SELECT COUNT(*), SUM(valven) FROM stati01 WHERE codcom = 3");
    return c;
}

const Coppie &acquisti()
{
    static const Coppie c = misura(
        [] {
            auto *w = registro().mostra<FIL04>();
            if (w)
                w->data1w->setText(QStringLiteral("01/01/2026"));
            QElapsedTimer t;
            t.start();
            if (!w)
                return -1.0;
            w->codar1w->setText(QStringLiteral("ART00000"));
            w->codar2w->setText(QStringLiteral("ART00009"));
            w->Command1->click();
            QApplication::processEvents();
            return registro().aperta(QStringLiteral("bol06a")) ? double(t.nsecsElapsed()) / 1e6 : -1.0;
        },
        [](sqlite3 *db) { return nudo(db, "DELETE FROM stati01 WHERE codcom = 3", RigheAcquistiNude); },
        "SELECT COUNT(*), SUM(valven) FROM stati01 WHERE codcom = 3");
    return c;
}

const Coppie &controllo()
{
    static const Coppie c = [] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        creaControllo(db);
        sqlite3_close(db);
        contesto().codice_societa = 2;
        const Coppie r = misura(
            [] {
                QElapsedTimer t;
                t.start();
                auto *w = registro().mostra<FIL02>();
                if (!w)
                    return -1.0;
                w->Command1->click();
                QApplication::processEvents();
                auto *l = qobject_cast<fil03 *>(registro().aperta(fil03::nome));
                return l && l->flex1->model()->rowCount() > 0 ? double(t.nsecsElapsed()) / 1e6 : -1.0;
            },
            [](sqlite3 *db) { return nudo(db, "DELETE FROM stati02", ControlloNudo); },
            "SELECT COUNT(*), SUM(totimp) FROM stati02");
        contesto().codice_societa = 1;
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, const Coppie &c, double ms)
{
    if (!c.valide)
        state.SkipWithError("the window did not show its rows, or wrote other rows than the statements");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_RicercaVendite(benchmark::State &state) { riporta(state, vendite(), vendite().finestra); }
BENCHMARK(BM_RicercaVendite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_RicercaVenditeNuda(benchmark::State &state) { riporta(state, vendite(), vendite().nuda); }
BENCHMARK(BM_RicercaVenditeNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_RicercaAcquisti(benchmark::State &state) { riporta(state, acquisti(), acquisti().finestra); }
BENCHMARK(BM_RicercaAcquisti)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_RicercaAcquistiNuda(benchmark::State &state) { riporta(state, acquisti(), acquisti().nuda); }
BENCHMARK(BM_RicercaAcquistiNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_Controllo(benchmark::State &state) { riporta(state, controllo(), controllo().finestra); }
BENCHMARK(BM_Controllo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ControlloNudo(benchmark::State &state) { riporta(state, controllo(), controllo().nuda); }
BENCHMARK(BM_ControlloNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
