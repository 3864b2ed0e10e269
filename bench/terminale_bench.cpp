// The handheld terminal's two speed figures, each against a bare
// hand-written baseline on the same database, run in turn and set pair by
// pair (the median ratio is reported):
//
// - "Crea nuovo Ordine" on an order file of 100,000 lines (5,000 orders of
//   20 lines): the file read and checked, every line priced from its
//   customer's list, each order written by the orders' own save, all in
//   one transaction with its register row.  Against it, through the raw
//   SQLite C API: the same header, line and register rows (read back from
//   the first run) inserted by prepared statements in one transaction.
//   Between runs the rows written are taken away with the clock stopped.
// - The item file for 15,000 terminal items with 30,000 barcodes, against
//   one hand-written join that builds the same bytes.

#include "app/registrazione.h"
#include "copie_banco.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "exchange/file_terminale.h"
#include "exchange/terminale.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Ordini = 5000;
constexpr int RighePerOrdine = 20;
constexpr int Clienti = 500;
constexpr int Listini = 5;
constexpr int Articoli = 15000;
constexpr int Anno = 2026;

QString codice(int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); }
QString ean(int i, int k) { return k == 0 ? QStringLiteral("80%1").arg(i, 11, 10, QLatin1Char('0')) : QStringLiteral("%1").arg(20000000 + i); }
QString listino(int i) { return QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')); }
int articolo(int o, int r) { return int((qint64(o) * RighePerOrdine + r) * 7919 % Articoli); }

// One line of the order file: customer runs of 20 lines, company "B".
QByteArray rigaFile(int o, int r)
{
    const int cliente = 1 + o % Clienti;
    const int i = articolo(o, r);
    // Most lines carry an item's barcode (some its 8-digit one), a few one not on file.
    const QString barcode = r % 7 == 0 ? QStringLiteral("81%1").arg(i, 11, 10, QLatin1Char('0')) : ean(i, r % 3 == 0);
    QByteArray b = QByteArray("    B") + QByteArray::number(cliente).rightJustified(4, '0');
    b += barcode.toLatin1().leftJustified(13, ' ');
    b += QByteArray(30, 'x');
    b += QByteArray::number(1 + (o + r) % 12).rightJustified(5, '0');
    return b + "\r\n";
}

struct Archivio {
    QTemporaryDir dir;
    QString path;
    QByteArray ordini;

    Archivio()
    {
        path = dir.path() + QStringLiteral("/azienda1.db");
        registraTutto();
        auto db = *Database::open(path, OpenMode::Create);
        (void)bringUpToDate(db, schemaProgramma(), Store::Company);
        Transaction tx(db);
        for (int l = 0; l < Listini; ++l)
            (void)db.insert(QStringLiteral("listini"), {{QStringLiteral("codlis"), listino(l)}});
        for (int c = 1; c <= Clienti; ++c)
            (void)db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), c},
                                                        {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 SRL").arg(c)},
                                                        {QStringLiteral("codlis"), listino(c % Listini)},
                                                        {QStringLiteral("stato"), QStringLiteral("A")}});
        for (int i = 0; i < Articoli; ++i) {
            (void)db.insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), codice(i)},
                                                         {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1 CONFEZIONE DA SEI PEZZI").arg(i)},
                                                         {QStringLiteral("imbart"), 6},
                                                         {QStringLiteral("umart"), QStringLiteral("PZ")},
                                                         {QStringLiteral("tipges"), QStringLiteral("M")},
                                                         {QStringLiteral("Ivart"), i % 4 == 0 ? 10 : 22},
                                                         {QStringLiteral("qgia"), 100}});
            for (int k = 0; k < 2; ++k)
                (void)db.insert(QStringLiteral("codean"), {{QStringLiteral("eanare"), ean(i, k)}, {QStringLiteral("codare"), codice(i)}});
            if (i % 100 >= 97 || i >= 5000)
                continue;
            for (int l = 0; l < Listini; ++l)
                (void)db.insert(QStringLiteral("listi01"),
                                {{QStringLiteral("codlis"), listino(l)},
                                 {QStringLiteral("codart"), codice(i)},
                                 {QStringLiteral("przart"), 1.25 + (i % 50) * 0.5 + l * 0.1},
                                 {QStringLiteral("ivart"), i % 4 == 0 ? QStringLiteral("10") : QStringLiteral("22")},
                                 {QStringLiteral("datval"), QStringLiteral("2026-01-01")}});
        }
        if (!tx.commit())
            std::abort();
        for (int o = 0; o < Ordini; ++o)
            for (int r = 1; r <= RighePerOrdine; ++r)
                ordini += rigaFile(o, r);
    }
};

Archivio &archivio()
{
    static Archivio a;
    return a;
}

// The rows one run writes, as the bare side inserts them: the table, its
// column names and each row's values.
struct Tabella {
    const char *nome;
    const char *condizione;
    std::vector<QByteArray> colonne;
    std::vector<std::vector<sqlite3_value *>> righe;
};

Tabella Scritte[] = {
    {"testa", "codutente = 1 AND anno = 2026", {}, {}},
    {"movimenti", "codute = 1 AND bannoc = 2026", {}, {}},
    {"importazioni", "codutente = 1", {}, {}},
};

// Takes away what a run wrote.
void togli(sqlite3 *db)
{
    esegui(db, "BEGIN IMMEDIATE");
    for (const Tabella &t : Scritte)
        esegui(db, QByteArray(QByteArray("DELETE FROM ") + t.nome + " WHERE " + t.condizione).constData());
    esegui(db, "COMMIT");
}

// Reads back, once, the rows the import wrote.
void leggiScritte(sqlite3 *db)
{
    for (Tabella &t : Scritte) {
        const QByteArray sql = QByteArray("SELECT * FROM ") + t.nome + " WHERE " + t.condizione + " ORDER BY rowid";
        sqlite3_stmt *st = prepara(db, sql.constData());
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            t.colonne.emplace_back(sqlite3_column_name(st, c));
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<sqlite3_value *> riga;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                riga.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
            t.righe.push_back(std::move(riga));
        }
        sqlite3_finalize(st);
    }
}

qint64 conta(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = prepara(db, sql);
    const qint64 n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
}

// The new-order run through the program; its time in milliseconds,
// negative when it failed or wrote other than the whole file.
double importa()
{
    auto db = Database::open(archivio().path);
    if (!db)
        return -1;
    QElapsedTimer t;
    t.start();
    exchange::RichiestaTerminale r;
    r.societa = 1;
    r.anno = Anno;
    r.data = QDate(Anno, 3, 10);
    r.numero = 1;
    r.nome = QStringLiteral("ordini.dat");
    auto esito = exchange::importaTerminale(*db, r, archivio().ordini);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!esito) {
        std::fprintf(stderr, "%s\n", qPrintable(esito.error()));
        return -1;
    }
    return esito->ordini == Ordini && esito->righe == Ordini * RighePerOrdine ? ms : -1;
}

// The same rows by hand: one prepared insert per table, every row bound
// and stepped, in one transaction; its time in milliseconds.
double inserisciNudo(sqlite3 *db)
{
    QElapsedTimer t;
    t.start();
    esegui(db, "BEGIN IMMEDIATE");
    for (const Tabella &tab : Scritte) {
        QByteArray sql = QByteArray("INSERT INTO ") + tab.nome + " (";
        QByteArray valori;
        for (std::size_t c = 0; c < tab.colonne.size(); ++c) {
            sql += (c ? ", " : "") + tab.colonne[c];
            valori += c ? ", ?" : "?";
        }
        sql += ") VALUES (" + valori + ")";
        sqlite3_stmt *st = prepara(db, sql.constData());
        for (const auto &riga : tab.righe) {
            for (std::size_t c = 0; c < riga.size(); ++c)
                sqlite3_bind_value(st, int(c + 1), riga[c]);
            if (sqlite3_step(st) != SQLITE_DONE)
                std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    esegui(db, "COMMIT");
    return double(t.nsecsElapsed()) / 1e6;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Coppie {
    double nuda = 0;
    double programma = 0;
    bool valide = true;
};

const Coppie &coppieOrdini()
{
    static const Coppie c = [] {
        Coppie r;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(archivio().path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        r.valide = importa() >= 0;
        leggiScritte(db);
        r.valide = r.valide && Scritte[0].righe.size() == Ordini && Scritte[1].righe.size() == Ordini * RighePerOrdine &&
                   Scritte[2].righe.size() == 1;
        togli(db);
        std::vector<double> nude, rapporti;
        for (int i = 0; i < 5 && r.valide; ++i) {
            const double n = inserisciNudo(db);
            r.valide = conta(db, "SELECT COUNT(*) FROM movimenti WHERE codute = 1 AND bannoc = 2026") ==
                       Ordini * RighePerOrdine;
            togli(db);
            const double p = importa();
            togli(db);
            r.valide = r.valide && p >= 0;
            nude.push_back(n);
            rapporti.push_back(p / n);
        }
        sqlite3_close(db);
        if (!r.valide)
            return r;
        r.nuda = mediana(nude);
        r.programma = r.nuda * mediana(rapporti);
        return r;
    }();
    return c;
}

// The item file by hand: one join, each line built from its three values.
QByteArray articoliNudi(sqlite3 *db)
{
    QByteArray file;
    file.reserve(Articoli * 2 * 51);
    sqlite3_stmt *st = prepara(db, "SELECT a.codart, a.desart, c.eanare FROM articoli a JOIN codean c ON c.codare = a.codart "
                                   "WHERE a.tipges = 'M' ORDER BY a.codart, c.rowid");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto col = [st](int c) {
            return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
        };
        QByteArray e = col(2).left(13).leftJustified(13, ' ');
        const qsizetype k = e.indexOf(' ');
        if (k > 0)
            e = QByteArray(13 - k, '0') + e.left(k);
        file += col(0).left(6).leftJustified(6, ' ') + e + col(1).left(30).leftJustified(30, ' ') + "\r\n";
    }
    sqlite3_finalize(st);
    return file;
}

const Coppie &coppieArticoli()
{
    static const Coppie c = [] {
        Coppie r;
        sqlite3 *nudo = nullptr;
        sqlite3_open_v2(QFile::encodeName(archivio().path).constData(), &nudo, SQLITE_OPEN_READWRITE, nullptr);
        auto db = *Database::open(archivio().path);
        std::vector<double> nude, rapporti;
        for (int i = 0; i < 7 && r.valide; ++i) {
            QElapsedTimer t;
            t.start();
            const QByteArray a = articoliNudi(nudo);
            const double n = double(t.nsecsElapsed()) / 1e6;
            t.restart();
            auto b = exchange::articoliTerminale(db);
            const double p = double(t.nsecsElapsed()) / 1e6;
            r.valide = b.ok() && *b == a && a.size() == Articoli * 2 * 51;
            nude.push_back(n);
            rapporti.push_back(p / n);
        }
        sqlite3_close(nudo);
        if (!r.valide)
            return r;
        r.nuda = mediana(nude);
        r.programma = r.nuda * mediana(rapporti);
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, const Coppie &c, double ms)
{
    if (!c.valide)
        state.SkipWithError("the run failed or wrote other than the bare run");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_TerminaleOrdini(benchmark::State &state) { riporta(state, coppieOrdini(), coppieOrdini().programma); }
BENCHMARK(BM_TerminaleOrdini)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TerminaleOrdiniNudo(benchmark::State &state) { riporta(state, coppieOrdini(), coppieOrdini().nuda); }
BENCHMARK(BM_TerminaleOrdiniNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TerminaleArticoli(benchmark::State &state) { riporta(state, coppieArticoli(), coppieArticoli().programma); }
BENCHMARK(BM_TerminaleArticoli)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TerminaleArticoliNudo(benchmark::State &state) { riporta(state, coppieArticoli(), coppieArticoli().nuda); }
BENCHMARK(BM_TerminaleArticoliNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("VESK_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Database::closeAll();
    return 0;
}
