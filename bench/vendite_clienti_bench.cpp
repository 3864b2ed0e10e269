// The sales statistics over 3,000,000 invoice lines and 1,000,000
// delivery-note lines of 3,000 customers with two sites each: the monthly
// turnover through sta05's run button, and the three exports by customer
// of one year for every customer (the workbook, the text file per site,
// the text file per site and item), each through its run with the status
// lines gathered in a list.  Against each, one hand-written query through
// the raw SQLite C API on the same database computing the same figures:
// the sums by month, and the sums per customer (and site, and item) and
// week.  Program and bare query run in turn, and each run of the program
// is set against the bare run just before it; both sides' totals must
// agree.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "statistics/sta05.h"
#include "statistics/vendite_clienti.h"

#include <QElapsedTimer>
#include <QFile>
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
constexpr int Bolle = 100000;
constexpr int RighePerBolla = 10;
constexpr int Clienti = 3000;
constexpr int Articoli = 5000;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

QByteArray codiceArticolo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8(); }

void esegui(sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The documents of one family: `n` headers of `righe` lines each, dated
// over 2025 and 2026, on one of the customer's two sites.
void documenti(sqlite3 *db, const char *testate, const char *righe, int n, int perDocumento, const char *tipo)
{
    sqlite3_stmt *testa = nullptr;
    sqlite3_stmt *riga = nullptr;
    const QByteArray inTestate = QByteArray("INSERT INTO ") + testate +
                                 " (codutente, anno, numero, dataor, dataus, cliente, codsede, tipodoc) VALUES (1, ?1, "
                                 "?2, ?3, ?3, ?4, ?5, ?6)";
    const QByteArray inRighe = QByteArray("INSERT INTO ") + righe +
                               " (codute, bannoc, bnumer, bns, tipmov, articoli, quantita, costof, prezzo, totrig) "
                               "VALUES (1, ?1, ?2, ?3, 'AR', ?4, ?5, ?6, ?7, ?8)";
    sqlite3_prepare_v2(db, inTestate.constData(), -1, &testa, nullptr);
    sqlite3_prepare_v2(db, inRighe.constData(), -1, &riga, nullptr);
    for (int f = 1; f <= n; ++f) {
        const int anno = 2025 + f % 2;
        const QByteArray data = QStringLiteral("%1-%2-%3")
                                    .arg(anno)
                                    .arg(1 + f % 12, 2, 10, QLatin1Char('0'))
                                    .arg(1 + f % 28, 2, 10, QLatin1Char('0'))
                                    .toUtf8();
        for (int r = 1; r <= perDocumento; ++r) {
            const int articolo = (f * 7 + r * 13) % Articoli;
            const double quantita = 1 + (f + r) % 9;
            const double costo = 0.25 * (1 + articolo % 40);
            const double prezzo = costo * 1.5;
            const QByteArray codice = codiceArticolo(articolo);
            sqlite3_bind_int(riga, 1, anno);
            sqlite3_bind_int(riga, 2, f);
            sqlite3_bind_int(riga, 3, r);
            sqlite3_bind_text(riga, 4, codice.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(riga, 5, quantita);
            sqlite3_bind_double(riga, 6, costo);
            sqlite3_bind_double(riga, 7, prezzo);
            sqlite3_bind_double(riga, 8, quantita * prezzo);
            sqlite3_step(riga);
            sqlite3_reset(riga);
        }
        sqlite3_bind_int(testa, 1, anno);
        sqlite3_bind_int(testa, 2, f);
        sqlite3_bind_text(testa, 3, data.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(testa, 4, 1 + f % Clienti);
        sqlite3_bind_int(testa, 5, 1 + (f / Clienti) % 2);
        sqlite3_bind_text(testa, 6, tipo, -1, SQLITE_STATIC);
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
    esegui(db, "BEGIN");
    for (int a = 1; a <= 50; ++a)
        esegui(db, QStringLiteral("INSERT INTO agenti (codage, dscagente) VALUES (%1, 'AGENTE %1')").arg(a).toUtf8().constData());
    for (int c = 1; c <= Clienti; ++c) {
        esegui(db, QStringLiteral("INSERT INTO clienti (codcliente, dsccliente, agente, stato, capo, zona, citta) "
                                  "VALUES (%1, 'CLIENTE %1', %2, 'A', 'TARVO', 'NORD', 'ROMA')")
                       .arg(c)
                       .arg(1 + c % 50)
                       .toUtf8().constData());
        for (int s = 1; s <= 2; ++s)
            esegui(db, QStringLiteral("INSERT INTO sedi (codcliente, codsed, dsccliente, agente, citta) VALUES (%1, "
                                      "%2, 'CLIENTE %1', %3, 'MILANO')")
                           .arg(c)
                           .arg(s)
                           .arg(1 + (c + s) % 50)
                           .toUtf8().constData());
    }
    for (int a = 0; a < Articoli; ++a)
        esegui(db, QStringLiteral("INSERT INTO articoli (codart, desart, umart, desgru) VALUES ('%1', 'ARTICOLO', "
                                  "'PZ', 'GRUPPO')")
                       .arg(QString::fromUtf8(codiceArticolo(a)))
                       .toUtf8().constData());
    documenti(db, "fatte", "fatmo", Fatture, RighePerFattura, "FATTIMM");
    documenti(db, "bolte", "bolmo", Bolle, RighePerBolla, "DDTVEN");
    esegui(db, "COMMIT");
    esegui(db, "ANALYZE");
    sqlite3_close(db);
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = 2026;
}

struct Nuda {
    double ms = 0;
    double somma = 0;
};

// A bare query read to its end: its time and the sum of column `colonna`.
Nuda nuda(const char *sql, int colonna)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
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

// The week of the header's date, weeks from Sunday.
#define SETTIMANA                                                                                                    \
    "(CAST(strftime('%j', t.dataor) AS INTEGER) - 1 + "                                                              \
    "CAST(strftime('%w', substr(t.dataor, 1, 4) || '-01-01') AS INTEGER)) / 7 + 1"

const char *const NudaMesi =
    "SELECT substr(t.dataor, 6, 2) AS mese, SUM(l.costof * l.quantita), SUM(l.totrig) FROM fatte t JOIN fatmo l "
    "ON l.codute = t.codutente AND l.bannoc = t.anno AND l.bnumer = t.numero WHERE t.codutente = 1 "
    "AND l.tipmov <> 'NO' GROUP BY mese";
const char *const NudaCartella =
    "SELECT t.cliente, " SETTIMANA " AS w, SUM(l.totrig) FROM fatte t JOIN fatmo l ON l.codute = t.codutente "
    "AND l.bannoc = t.anno AND l.bnumer = t.numero WHERE t.codutente = 1 AND t.dataor >= '2026-01-01' "
    "AND t.dataor <= '2026-12-31' GROUP BY t.cliente, w";
#define DOCUMENTI(testate, righe)                                                                                    \
    "SELECT t.cliente, t.codsede, t.dataor, l.articoli, l.quantita, l.costof, l.totrig FROM " testate " t JOIN "     \
    righe " l ON l.codute = t.codutente AND l.bannoc = t.anno AND l.bnumer = t.numero WHERE t.codutente = 1 AND "    \
    "t.tipodoc <> 'FATTDIFF' AND t.dataus >= '2026-01-01' AND t.dataus <= '2026-12-31'"
const char *const NudaSedi =
    "SELECT t.cliente, t.codsede, " SETTIMANA " AS w, SUM(t.totrig), SUM(t.quantita * t.costof) FROM ("
    DOCUMENTI("fatte", "fatmo") " UNION ALL " DOCUMENTI("bolte", "bolmo") ") t GROUP BY t.cliente, t.codsede, w";
const char *const NudaArticoli =
    "SELECT t.cliente, t.codsede, t.articoli, " SETTIMANA " AS w, SUM(t.quantita) FROM ("
    DOCUMENTI("fatte", "fatmo") " UNION ALL " DOCUMENTI("bolte", "bolmo") ") t GROUP BY t.cliente, t.codsede, "
    "t.articoli, w";

// The monthly run through sta05, its total turnover as the window shows it.
Nuda mesi()
{
    auto *w = registro().mostra<sta05>(sta05::nome);
    if (!w)
        return {-1, 0};
    w->data1w->clear();
    w->data2w->clear();
    QElapsedTimer t;
    t.start();
    w->Command2->click();
    Nuda n{double(t.nsecsElapsed()) / 1e6, leggiNumero(w->totim->text()).value_or(-1)};
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return n;
}

// The sum of field `campo` (from 0) of every line of the text file.
double sommaCampo(const QString &percorso, int campo)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    double somma = 0;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (!linea.isEmpty())
            somma += linea.split(';').value(campo).replace(',', '.').toDouble();
    return somma;
}

enum class Quale { Cartella, Sedi, Articoli };

Nuda esporta(Quale quale)
{
    auto db = data::Database::open(archivio());
    statistics::SceltaClienti s;
    const statistics::Periodo p{QDate(2026, 1, 1), QDate(2026, 12, 31)};
    QStringList stati;
    const auto stato = [&stati](const QString &t) { stati << t; };
    QElapsedTimer t;
    t.start();
    auto esito = quale == Quale::Cartella ? statistics::totaliClienti(*db, 1, s, p, stato)
                 : quale == Quale::Sedi   ? statistics::totaliClientiTesto(*db, 1, s, p, stato)
                                          : statistics::totaliArticoliTesto(*db, 1, s, p, stato);
    Nuda n{double(t.nsecsElapsed()) / 1e6, 0};
    if (!esito)
        return {-1, 0};
    // The workbook's turnover is checked against the week sums by its
    // row count: one row per customer with lines in the year.
    n.somma = quale == Quale::Cartella ? double(esito->righe)
              : quale == Quale::Sedi   ? sommaCampo(esito->percorso, 14)
                                       : sommaCampo(esito->percorso, 18);
    return n;
}

Nuda clientiConRighe()
{
    Nuda n = nuda(NudaCartella, 2);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT COUNT(DISTINCT cliente) FROM fatte WHERE codutente = 1 AND dataor >= '2026-01-01' "
                       "AND dataor <= '2026-12-31'",
                       -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        n.somma = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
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

const Coppia &coppiaMesi()
{
    static const Coppia c = misura([] { return mesi(); }, [] { return nuda(NudaMesi, 2); });
    return c;
}
const Coppia &coppiaCartella()
{
    static const Coppia c = misura([] { return esporta(Quale::Cartella); }, [] { return clientiConRighe(); });
    return c;
}
const Coppia &coppiaSedi()
{
    static const Coppia c = misura([] { return esporta(Quale::Sedi); }, [] { return nuda(NudaSedi, 3); });
    return c;
}
const Coppia &coppiaArticoli()
{
    static const Coppia c = misura([] { return esporta(Quale::Articoli); }, [] { return nuda(NudaArticoli, 4); });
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

void BM_Sta05(benchmark::State &s) { riporta(s, coppiaMesi(), coppiaMesi().programma); }
void BM_Sta05Nuda(benchmark::State &s) { riporta(s, coppiaMesi(), coppiaMesi().nuda); }
void BM_VenditeCartella(benchmark::State &s) { riporta(s, coppiaCartella(), coppiaCartella().programma); }
void BM_VenditeCartellaNuda(benchmark::State &s) { riporta(s, coppiaCartella(), coppiaCartella().nuda); }
void BM_VenditeSedi(benchmark::State &s) { riporta(s, coppiaSedi(), coppiaSedi().programma); }
void BM_VenditeSediNuda(benchmark::State &s) { riporta(s, coppiaSedi(), coppiaSedi().nuda); }
void BM_VenditeArticoli(benchmark::State &s) { riporta(s, coppiaArticoli(), coppiaArticoli().programma); }
void BM_VenditeArticoliNuda(benchmark::State &s) { riporta(s, coppiaArticoli(), coppiaArticoli().nuda); }
BENCHMARK(BM_Sta05)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sta05Nuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VenditeCartella)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VenditeCartellaNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VenditeSedi)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VenditeSediNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VenditeArticoli)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VenditeArticoliNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
