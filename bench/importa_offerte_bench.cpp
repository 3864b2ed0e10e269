// The import of an agents' order file of 100,000 lines (5,000 orders of
// 20 lines) as the import runs it: the file read and checked, each order
// priced from its customer's list and written by the orders' own save, the
// whole file in one write transaction with its row of the import register.
// Against it, through the raw SQLite C API on the same database: the same
// header, line and register rows inserted by prepared statements in one
// transaction.  The rows the bare side inserts are those the import wrote
// on its first run, read back once, so both sides write exactly the same.
// Between runs the rows written (and the register row, so the same file is
// imported again) are taken away with the clock stopped.  Import and bare
// inserts run in turn, and each import is set against the bare run just
// before it.

#include "app/registrazione.h"
#include "copie_banco.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "exchange/importa_offerte.h"

#include <QApplication>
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
constexpr int Agenti = 10;
constexpr int Listini = 5;
constexpr int Articoli = 5000;
constexpr int Anno = 2026;

QString codice(int i) { return QStringLiteral("ART%1").arg(i, 7, 10, QLatin1Char('0')); }
QString ean(int i) { return QStringLiteral("80%1").arg(i, 11, 10, QLatin1Char('0')); }
QString listino(int i) { return QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')); }
int agente(int cliente) { return 1 + cliente % Agenti; }
int articolo(int o, int r) { return int((qint64(o) * RighePerOrdine + r) * 7919 % Articoli); }

// One line of the file, its 21 fields as the agents' terminals write them.
QByteArray rigaFile(int o, int r)
{
    const int cliente = 1 + o % Clienti;
    const int i = articolo(o, r);
    // Most lines carry the item's barcode, some none, a few one not on file.
    const QString barcode = r % 5 == 0 ? QStringLiteral("0000000000000")
                            : r % 7 == 0 ? QStringLiteral("81%1").arg(i, 11, 10, QLatin1Char('0'))
                                         : ean(i);
    const QStringList campi = {QStringLiteral("AGE%1").arg(agente(cliente), 3, 10, QLatin1Char('0')),
                               QString::number(Anno),
                               QString::number(cliente),
                               QString::number(o % 3 == 0 ? 1 : 0),
                               QString::number(o + 1),
                               QStringLiteral("WEB"),
                               QStringLiteral("10:15"),
                               QStringLiteral("10/03/2026"),
                               QStringLiteral("N"),
                               codice(i),
                               barcode,
                               QStringLiteral("ARTICOLO %1 CONFEZIONE DA 6").arg(i),
                               QStringLiteral("0"),
                               QString::number(1000 * (1 + (o + r) % 12)),
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               QString::number(1 + o % 4),
                               r % 9 == 0 ? QStringLiteral("KG") : QStringLiteral("PZ"),
                               QString::number(1 + r % 3)};
    return campi.join(QLatin1Char(';')).toLatin1() + "\r\n";
}

struct Archivio {
    QTemporaryDir dir;
    QString path, file;

    Archivio()
    {
        path = dir.path() + QStringLiteral("/azienda1.db");
        file = dir.path() + QStringLiteral("/ORD202603101015.txt");
        registraTutto();
        auto db = *Database::open(path, OpenMode::Create);
        (void)bringUpToDate(db, schemaProgramma(), Store::Company);
        Transaction tx(db);
        for (int a = 1; a <= Agenti; ++a)
            (void)db.insert(QStringLiteral("agenti"), {{QStringLiteral("codage"), a}, {QStringLiteral("stato"), QStringLiteral("0")}});
        for (int l = 0; l < Listini; ++l)
            (void)db.insert(QStringLiteral("listini"), {{QStringLiteral("codlis"), listino(l)}});
        for (int c = 1; c <= Clienti; ++c) {
            (void)db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), c},
                                                        {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 SRL").arg(c)},
                                                        {QStringLiteral("codlis"), listino(c % Listini)},
                                                        {QStringLiteral("agente"), agente(c)},
                                                        {QStringLiteral("stato"), QStringLiteral("A")}});
            (void)db.insert(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), c},
                                                     {QStringLiteral("codsed"), 1},
                                                     {QStringLiteral("desede"), QStringLiteral("MAGAZZINO %1").arg(c)}});
        }
        for (int i = 0; i < Articoli; ++i) {
            (void)db.insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), codice(i)},
                                                         {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1").arg(i)},
                                                         {QStringLiteral("imbart"), 6},
                                                         {QStringLiteral("desgru"), QStringLiteral("GRUPPO %1").arg(i % 40)},
                                                         {QStringLiteral("Ivart"), i % 4 == 0 ? 10 : 22},
                                                         {QStringLiteral("qgia"), 100}});
            (void)db.insert(QStringLiteral("codean"), {{QStringLiteral("eanare"), ean(i)}, {QStringLiteral("codare"), codice(i)}});
            // Every list holds every item but the last few of each
            // hundred, whose lines are priced zero with a warning; two rows
            // of each, the later one in force at the orders' date.
            if (i % 100 >= 97)
                continue;
            for (int l = 0; l < Listini; ++l)
                for (const char *data : {"2025-01-01", "2026-02-01"})
                    (void)db.insert(QStringLiteral("listi01"),
                                    {{QStringLiteral("codlis"), listino(l)},
                                     {QStringLiteral("codart"), codice(i)},
                                     {QStringLiteral("przart"), 1.25 + (i % 50) * 0.5 + l * 0.1},
                                     {QStringLiteral("ivart"), i % 4 == 0 ? QStringLiteral("10") : QStringLiteral("22")},
                                     {QStringLiteral("datval"), QString::fromLatin1(data)}});
        }
        if (!tx.commit())
            std::abort();
        QByteArray contenuto;
        for (int o = 0; o < Ordini; ++o)
            for (int r = 1; r <= RighePerOrdine; ++r)
                contenuto += rigaFile(o, r);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
            std::abort();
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

// The import through the program; its time in milliseconds, negative when
// it failed or wrote other than the whole file.
double importa()
{
    auto db = Database::open(archivio().path);
    if (!db)
        return -1;
    QElapsedTimer t;
    t.start();
    auto esito = exchange::importaOfferte(*db, 1, archivio().file, {});
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!esito) {
        std::fprintf(stderr, "%s\n", qPrintable(esito.error()));
        return -1;
    }
    return !esito->giaImportato && esito->ordini == Ordini && esito->righe == Ordini * RighePerOrdine ? ms : -1;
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

const Coppie &coppie()
{
    static const Coppie c = [] {
        Coppie r;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(archivio().path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        // The first import, whose rows the bare side will write.
        r.valide = importa() >= 0;
        leggiScritte(db);
        r.valide = r.valide && Scritte[0].righe.size() == Ordini && Scritte[1].righe.size() == Ordini * RighePerOrdine &&
                   Scritte[2].righe.size() == 1;
        togli(db);
        std::vector<double> nude, rapporti;
        constexpr int Coppie = 5;
        for (int i = 0; i < Coppie && r.valide; ++i) {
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

void riporta(benchmark::State &state, double ms)
{
    if (!coppie().valide)
        state.SkipWithError("the import failed or wrote other rows than the file's");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_ImportaOfferte(benchmark::State &state) { riporta(state, coppie().programma); }
BENCHMARK(BM_ImportaOfferte)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ImportaOfferteNuda(benchmark::State &state) { riporta(state, coppie().nuda); }
BENCHMARK(BM_ImportaOfferteNuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
