// The writing of the agents' exchange files as the transmission runs it,
// without the upload: for each of 30 active agents with 100 active
// customers each, his customer (C130), site (S020) and price-list (L130)
// files, the lists being 20 of 15,000 rows each, every agent's customers
// buying from three of them (45,000 list rows in each agent's L130).
// Against it, through the raw SQLite C API on the same database: one
// hand-written query per file that formats its records, written to the
// file in Windows-1252.  Both sides must write the same bytes.  Program
// and bare run go in turn, and each run of the program is set against the
// bare run just before it; the files written are taken away with the clock
// stopped.

#include "app/registrazione.h"
#include "copie_banco.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "exchange/file_agenti.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Agenti = 30;
constexpr int ClientiPerAgente = 100;
constexpr int Listini = 20;
constexpr int RighePerListino = 15000;
// Each agent's customers buy from this many lists.
constexpr int ListiniPerAgente = 3;

QString codice(int i) { return QStringLiteral("ART%1").arg(i, 7, 10, QLatin1Char('0')); }
QString listino(int l) { return QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0')); }

const QDateTime Adesso(QDate(2026, 3, 10), QTime(18, 30));

struct Archivio {
    QTemporaryDir dir;
    QString path, programma, nuda;

    Archivio()
    {
        path = dir.path() + QStringLiteral("/azienda1.db");
        programma = dir.path() + QStringLiteral("/programma");
        nuda = dir.path() + QStringLiteral("/nuda");
        QDir().mkpath(programma);
        QDir().mkpath(nuda);
        registraTutto();
        auto db = *Database::open(path, OpenMode::Create);
        (void)bringUpToDate(db, schemaProgramma(), Store::Company);
        Transaction tx(db);
        // A few agents more than those with files: one inactive, one
        // without customers.
        for (int a = 1; a <= Agenti + 2; ++a)
            (void)db.insert(QStringLiteral("agenti"), {{QStringLiteral("codage"), a},
                                                       {QStringLiteral("stato"), a == Agenti + 1 ? QStringLiteral("1")
                                                                                                 : QStringLiteral("0")}});
        const QString citta[] = {QStringLiteral("FORLÌ"), QStringLiteral("CESENA"), QStringLiteral("CANTÙ"),
                                 QStringLiteral("SANT'AGATA")};
        for (int a = 1; a <= Agenti; ++a)
            for (int k = 0; k < ClientiPerAgente; ++k) {
                const int c = a * 1000 + k;
                // The names sort otherwise than the codes.
                const QString nome = QStringLiteral("%1 CLIENTE %2 S.R.L.").arg(QChar(QLatin1Char('A' + (k * 7) % 26))).arg(c);
                (void)db.insert(QStringLiteral("clienti"),
                                {{QStringLiteral("codcliente"), c},
                                 {QStringLiteral("dsccliente"), nome},
                                 {QStringLiteral("indirizzo"), QStringLiteral("VIA DELLA REPUBBLICA %1").arg(k + 1)},
                                 {QStringLiteral("cap"), QStringLiteral("47121")},
                                 {QStringLiteral("citta"), citta[k % 4]},
                                 {QStringLiteral("provincia"), QStringLiteral("FC")},
                                 {QStringLiteral("piva"), QStringLiteral("0%1").arg(c, 10, 10, QLatin1Char('0'))},
                                 {QStringLiteral("codlis"), listino((a + k % ListiniPerAgente) % Listini)},
                                 {QStringLiteral("telefono1"), QStringLiteral("0543 %1").arg(100000 + c)},
                                 {QStringLiteral("telefono2"), k % 2 ? QStringLiteral("333 %1").arg(1000000 + c) : QString()},
                                 {QStringLiteral("agente"), a},
                                 {QStringLiteral("stato"), QStringLiteral("A")}});
                // Most customers one site, some two, some none.
                for (int s = 1; s <= k % 3; ++s)
                    (void)db.insert(QStringLiteral("sedi"),
                                    {{QStringLiteral("codcliente"), c},
                                     {QStringLiteral("codsed"), s},
                                     {QStringLiteral("desede"), QStringLiteral("PUNTO VENDITA %1").arg(s)},
                                     {QStringLiteral("indirizzo"), QStringLiteral("CORSO GARIBALDI %1").arg(s * 10)},
                                     {QStringLiteral("cap"), QStringLiteral("47521")},
                                     {QStringLiteral("citta"), citta[(k + s) % 4]},
                                     {QStringLiteral("provincia"), QStringLiteral("FC")},
                                     {QStringLiteral("giornov"), QStringLiteral("LUNEDÌ")},
                                     {QStringLiteral("frequenza"), QStringLiteral("SETTIMANALE")},
                                     {QStringLiteral("telefono1"), QStringLiteral("0547 %1").arg(200000 + c)},
                                     {QStringLiteral("telefono2"), QString()}});
            }
        // Inactive customers of the first agent are left out.
        for (int k = 0; k < 10; ++k)
            (void)db.insert(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), 900000 + k},
                                                        {QStringLiteral("dsccliente"), QStringLiteral("CESSATO %1").arg(k)},
                                                        {QStringLiteral("codlis"), listino(0)},
                                                        {QStringLiteral("agente"), 1},
                                                        {QStringLiteral("stato"), QStringLiteral("C")}});
        for (int i = 0; i < RighePerListino; ++i)
            (void)db.insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), codice(i)},
                                                         {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1").arg(i)},
                                                         {QStringLiteral("qgia"), (i * 37) % 5000 + 0.4}});
        for (int l = 0; l < Listini; ++l) {
            (void)db.insert(QStringLiteral("listini"), {{QStringLiteral("codlis"), listino(l)}});
            for (int i = 0; i < RighePerListino; ++i)
                (void)db.insert(QStringLiteral("listi01"),
                                {{QStringLiteral("codlis"), listino(l)},
                                 {QStringLiteral("codart"), codice(i)},
                                 {QStringLiteral("desart"), i % 9 ? QStringLiteral("ARTICOLO %1 CONF. DA 6").arg(i)
                                                                  : QStringLiteral("CAFFÈ IN GRANI %1 KG 1").arg(i)},
                                 {QStringLiteral("imbart"), 1 + i % 24},
                                 {QStringLiteral("umart"), i % 5 ? QStringLiteral("PZ") : QStringLiteral("KG")},
                                 {QStringLiteral("ivart"), i % 4 ? QStringLiteral("22") : QStringLiteral("10")},
                                 {QStringLiteral("przart"), 0.5 + (i % 400) * 0.25 + l * 0.01},
                                 {QStringLiteral("desgru"), QStringLiteral("GRUPPO %1").arg(i % 60)},
                                 {QStringLiteral("desfor"), QStringLiteral("FORNITORE %1 S.P.A.").arg(i % 150)},
                                 {QStringLiteral("datval"), QStringLiteral("2026-01-01")}});
        }
        if (!tx.commit())
            std::abort();
    }
};

Archivio &archivio()
{
    static Archivio a;
    return a;
}

void svuota(const QString &cartella)
{
    QDir d(cartella);
    for (const QString &f : d.entryList(QDir::Files))
        d.remove(f);
}

// The program's run into its folder; its time in milliseconds, negative
// when it failed.
double programma()
{
    auto db = Database::open(archivio().path);
    if (!db)
        return -1;
    QElapsedTimer t;
    t.start();
    auto scritti = exchange::clientiInternet(*db, archivio().programma, Adesso, [](const QString &) {});
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!scritti) {
        std::fprintf(stderr, "%s\n", qPrintable(scritti.error()));
        return -1;
    }
    return scritti->size() == 3 * Agenti ? ms : -1;
}

// The records of each file, formatted by the query; each agent's files
// are named as the program names them.
const char *const SqlAgenti = "SELECT codage FROM agenti WHERE stato = '0' AND EXISTS (SELECT 1 FROM clienti WHERE "
                              "stato = 'A' AND agente = codage) ORDER BY codage";
const char *const SqlClienti =
    "SELECT printf('%s;%!-15.15s;%!-30.30s;%s;%s;%s;%s;%s;;;%!-3.3s;%s;%s;', ?1, codcliente, rtrim(dsccliente), "
    "rtrim(indirizzo), rtrim(cap), rtrim(citta), rtrim(provincia), rtrim(piva), rtrim(codlis), rtrim(telefono1), "
    "rtrim(telefono2)) FROM clienti WHERE stato = 'A' AND agente = ?2 ORDER BY dsccliente, codcliente";
const char *const SqlSedi =
    "SELECT printf('%s;%!-15.15s;%03d;%!-30.30s;%s;%s;%s;%s;%s;;;%s;%s;%s;', ?1, c.codcliente, s.codsed, "
    "rtrim(s.desede), rtrim(s.indirizzo), rtrim(s.cap), rtrim(s.citta), rtrim(s.provincia), rtrim(s.giornov), "
    "rtrim(s.frequenza), rtrim(s.telefono1), rtrim(s.telefono2)) FROM clienti c JOIN sedi s ON s.codcliente = "
    "c.codcliente WHERE c.stato = 'A' AND c.agente = ?2 ORDER BY c.dsccliente, c.codcliente, s.codsed";
// Each list once, in the order its first customer comes.
const char *const SqlListini =
    "WITH c AS (SELECT rtrim(codlis) AS codlis, row_number() OVER (ORDER BY dsccliente, codcliente) AS n "
    "FROM clienti WHERE stato = 'A' AND agente = ?2 AND trim(codlis) <> ''), "
    "l AS (SELECT codlis, MIN(n) AS primo FROM c GROUP BY upper(codlis)) "
    "SELECT printf('%s;%!-15.15s;%!-30.30s;%04d;%s;%02d;%09d;%!-20.20s;%!-45.45s;%!-3.3s;%07d;', ?1, "
    "rtrim(x.codart), rtrim(x.desart), x.imbart, rtrim(x.umart), CAST(x.ivart AS INTEGER), "
    "CAST(round(x.przart * 1000) AS INTEGER), rtrim(x.desgru), rtrim(x.desfor), l.codlis, "
    "CAST(round(a.qgia) AS INTEGER)) FROM l JOIN listi01 x ON x.codlis = l.codlis JOIN articoli a ON "
    "a.codart = x.codart ORDER BY l.primo, x.rowid";

// UTF-8 text as Windows-1252: the Latin-1 letters byte for byte, the euro
// sign at 0x80 (the only characters the data hold past ASCII).
void scriviCp1252(std::FILE *f, const unsigned char *t, int n, std::vector<char> &buffer)
{
    buffer.clear();
    for (int i = 0; i < n; ++i) {
        const unsigned char b = t[i];
        if (b < 0x80) {
            buffer.push_back(char(b));
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < n) {
            buffer.push_back(char(((b & 0x03) << 6) | (t[i + 1] & 0x3F)));
            ++i;
        } else if (b == 0xE2 && i + 2 < n && t[i + 1] == 0x82 && t[i + 2] == 0xAC) {
            buffer.push_back(char(0x80));
            i += 2;
        } else {
            buffer.push_back('?');
        }
    }
    buffer.push_back('\r');
    buffer.push_back('\n');
    std::fwrite(buffer.data(), 1, buffer.size(), f);
}

// The bare run: for each agent with active customers, his three queries,
// each row written as it comes; its time in milliseconds.
double nuda(sqlite3 *db)
{
    QElapsedTimer t;
    t.start();
    esegui(db, "BEGIN");
    const QByteArray data = Adesso.date().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
    const QByteArray quando = Adesso.toString(QStringLiteral("yyyyMMddHHmm")).toLatin1();
    const QByteArray cartella = QFile::encodeName(archivio().nuda);
    sqlite3_stmt *agenti = prepara(db, SqlAgenti);
    sqlite3_stmt *file[3] = {prepara(db, SqlClienti), prepara(db, SqlSedi), prepara(db, SqlListini)};
    const char *prefissi[3] = {"C130", "S020", "L130"};
    std::vector<char> buffer;
    char nome[512];
    while (sqlite3_step(agenti) == SQLITE_ROW) {
        const int agente = sqlite3_column_int(agenti, 0);
        for (int i = 0; i < 3; ++i) {
            std::snprintf(nome, sizeof nome, "%s/%s%03d.%s.txt", cartella.constData(), prefissi[i], agente,
                          quando.constData());
            std::FILE *f = std::fopen(nome, "wb");
            if (!f)
                std::abort();
            sqlite3_bind_text(file[i], 1, data.constData(), int(data.size()), SQLITE_STATIC);
            sqlite3_bind_int(file[i], 2, agente);
            while (sqlite3_step(file[i]) == SQLITE_ROW)
                scriviCp1252(f, sqlite3_column_text(file[i], 0), sqlite3_column_bytes(file[i], 0), buffer);
            sqlite3_reset(file[i]);
            std::fclose(f);
        }
    }
    for (sqlite3_stmt *st : {agenti, file[0], file[1], file[2]})
        sqlite3_finalize(st);
    esegui(db, "COMMIT");
    return double(t.nsecsElapsed()) / 1e6;
}

// Whether the two folders hold the same files with the same bytes.
bool stessiByte()
{
    const QStringList a = QDir(archivio().programma).entryList(QDir::Files, QDir::Name);
    const QStringList b = QDir(archivio().nuda).entryList(QDir::Files, QDir::Name);
    if (a.size() != 3 * Agenti || !std::equal(a.begin(), a.end(), b.begin(), b.end()))
        return false;
    for (const QString &n : a) {
        QFile p(QDir(archivio().programma).filePath(n)), q(QDir(archivio().nuda).filePath(n));
        if (!p.open(QIODevice::ReadOnly) || !q.open(QIODevice::ReadOnly) || p.readAll() != q.readAll()) {
            std::fprintf(stderr, "%s differs\n", qPrintable(n));
            return false;
        }
    }
    return true;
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
        sqlite3_open_v2(QFile::encodeName(archivio().path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::vector<double> nude, rapporti;
        constexpr int Riscaldamento = 1;
        constexpr int Coppie = 5;
        for (int i = 0; i < Riscaldamento + Coppie && r.valide; ++i) {
            const double n = nuda(db);
            const double p = programma();
            r.valide = p >= 0 && (i > 0 || stessiByte());
            svuota(archivio().nuda);
            svuota(archivio().programma);
            if (i < Riscaldamento)
                continue;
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
        state.SkipWithError("the files were not written, or not with the same bytes");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_FileAgenti(benchmark::State &state) { riporta(state, coppie().programma); }
BENCHMARK(BM_FileAgenti)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FileAgentiNudi(benchmark::State &state) { riporta(state, coppie().nuda); }
BENCHMARK(BM_FileAgentiNudi)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
