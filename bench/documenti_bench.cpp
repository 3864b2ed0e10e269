// The one save of a document against hand-written statements through the
// raw SQLite C API doing the same writes, on the same data:
// - 10,000 delivery notes of 10 lines each, each one transaction: the
//   number from its series, the header, the lines, the stock of items and
//   barcodes and the journal;
// - the same 10,000 notes saved again with one line's quantity changed:
//   only the difference moves.
// Every run starts from a fresh copy of the same database.

#include "copie_banco.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "documents/salvataggio.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/delivery.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Documenti = 10000;
constexpr int Righe = 10;
constexpr int Articoli = 10000;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }
QByteArray ean(int i) { return QByteArray("80") + QByteArray::number(i).rightJustified(11, '0'); }
int articolo(int d, int r) { return int((qint64(d) * Righe + r) * 7919 % Articoli); }
double quantita(int r) { return 1 + r % 3; }

void testo(sqlite3_stmt *st, int n, const QByteArray &t)
{
    sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

void esegui(sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

struct Modello {
    QTemporaryDir dir;
    QString path, salvato;
    Modello()
    {
        path = dir.path() + QStringLiteral("/modello.db");
        {
            Schema schema;
            tables::registerTables(schema);
            items::registerTables(schema);
            pricelists::registerTables(schema);
            documents::registerTables(schema);
            schema.add(sales::delivery::tabellaBolte());
            schema.add(sales::delivery::tabellaBolmo());
            auto db = Database::openSeparate(path, OpenMode::Create);
            (void)bringUpToDate(*db, schema, Store::Company);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        esegui(db, "BEGIN IMMEDIATE");
        sqlite3_stmt *a = nullptr, *e = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO articoli (codart, desart, prisec, qven, qgia, valgia, cosmp, cofart) "
                               "VALUES (?, 'ARTICOLO', 1, 0, 1000000, 10000000, 10, 9)",
                           -1, &a, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO codean (eanare, codare, desfor, even, egia) VALUES (?, ?, 'FORNITORE', 0, "
                               "1000000)",
                           -1, &e, nullptr);
        for (int i = 0; i < Articoli; ++i) {
            testo(a, 1, codice(i));
            sqlite3_step(a);
            sqlite3_reset(a);
            testo(e, 1, ean(i));
            testo(e, 2, codice(i));
            sqlite3_step(e);
            sqlite3_reset(e);
        }
        sqlite3_finalize(a);
        sqlite3_finalize(e);
        esegui(db, "INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BV', 2026, 0)");
        esegui(db, "COMMIT");
        sqlite3_close(db);
    }
    QString copia(const QString &da) const
    {
        const QString lavoro = dir.path() + QStringLiteral("/lavoro.db");
        (void)vesk::data::eliminaDatabase(lavoro);
        (void)vesk::data::copiaDatabase(da, lavoro);
        return lavoro;
    }
};

Modello &modello()
{
    static Modello m;
    return m;
}

documents::SalvataggioDocumento salvataggio(int d, bool nuovo)
{
    static const TableDecl bolte = sales::delivery::tabellaBolte();
    static const TableDecl bolmo = sales::delivery::tabellaBolmo();
    documents::SalvataggioDocumento s;
    s.disposizione = documents::disposizione(QStringLiteral("bolte"), QStringLiteral("bolmo"));
    s.dichiarazioneTestata = &bolte;
    s.dichiarazioneRighe = &bolmo;
    s.chiave = {1, 2026, nuovo ? 0 : d + 1};
    s.nuovo = nuovo;
    s.fonte = nuovo ? documents::FonteNumero::Numeratore : documents::FonteNumero::Dato;
    s.serie = nuovo ? QStringLiteral("BV") : QString();
    s.magazzino = items::Documento::EditorBolle;
    if (nuovo) {
        s.testata = Values{{QStringLiteral("dataor"), QStringLiteral("2026-03-10")},
                           {QStringLiteral("cliente"), 1 + d % 500},
                           {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE")},
                           {QStringLiteral("flagfa"), QStringLiteral("B")}};
        for (int r = 0; r < Righe; ++r) {
            const int i = articolo(d, r);
            documents::RigaDocumento riga;
            riga.campi = {{QStringLiteral("tipmov"), QStringLiteral("AR")},
                          {QStringLiteral("articoli"), QString::fromLatin1(codice(i))},
                          {QStringLiteral("eanrig"), QString::fromLatin1(ean(i))},
                          {QStringLiteral("quantita"), quantita(r)},
                          {QStringLiteral("prezzo"), 15.0},
                          {QStringLiteral("bflag1"), QStringLiteral("V")}};
            s.righe.append(riga);
        }
    } else {
        documents::RigaDocumento riga;
        riga.numero = 1 + d % Righe;
        riga.campi = {{QStringLiteral("quantita"), quantita(d % Righe) + 2}};
        s.righe.append(riga);
    }
    return s;
}

bool salvaTutti(const Database &db, bool nuovi)
{
    for (int d = 0; d < Documenti; ++d)
        if (!documents::salva(db, salvataggio(d, nuovi)))
            return false;
    return true;
}

// The model with the 10,000 notes already saved, for the re-saves.
const QString &salvati()
{
    static const QString path = [] {
        const QString p = modello().dir.path() + QStringLiteral("/salvati.db");
        (void)vesk::data::copiaDatabase(modello().path, p);
        {
            auto db = Database::openSeparate(p);
            salvaTutti(*db, true);
        }
        return p;
    }();
    return path;
}

void BM_SalvaDocumenti(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(modello().path); },
                   [](const Database &db) { return salvaTutti(db, true); });
}

void BM_RisalvaDocumenti(benchmark::State &state)
{
    const QString origine = salvati();
    banco::suCopia(state, [&] { return modello().copia(origine); },
                   [](const Database &db) { return salvaTutti(db, false); });
}

// Hand-written: per note the numerator, the header, ten lines and ten
// journal rows, then the counters of items and barcodes set-based from the
// note's lines.
void documentiNudi(sqlite3 *db)
{
    sqlite3_stmt *num = nullptr, *testata = nullptr, *riga = nullptr, *giornale = nullptr, *art = nullptr,
                 *bar = nullptr;
    sqlite3_prepare_v2(db, "UPDATE numeri SET ultnum = ultnum + 1 WHERE codutente = 1 AND tipo = 'BV' AND anno = 2026 "
                           "RETURNING ultnum",
                       -1, &num, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO bolte (codutente, anno, numero, dataor, cliente, dsccliente, flagfa) "
                           "VALUES (1, 2026, ?, '2026-03-10', ?, 'CLIENTE', 'B')",
                       -1, &testata, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO bolmo (codute, bannoc, bnumer, bns, tipmov, articoli, eanrig, quantita, prezzo, "
                           "bflag1) VALUES (1, 2026, ?, ?, 'AR', ?, ?, ?, 15, 'V')",
                       -1, &riga, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, fattore, "
                           "codart, eanare, qven, qgia, valgia, even, egia, datadoc, tipodoc, parte) "
                           "SELECT 'bolmo', 1, 2026, ?1, ?2, 'Q', 'scarico_vendita', ?3, 1, ?4, ?5, ?3, -?3, "
                           "-?3 * cosmp, ?3, -?3, '2026-03-10', 'EditorBolle', ?6 FROM articoli WHERE codart = ?4",
                       -1, &giornale, nullptr);
    sqlite3_prepare_v2(db, "UPDATE articoli SET qven = qven + m.q, qgia = qgia - m.q, valgia = valgia - m.v "
                           "FROM (SELECT codart, SUM(qven) AS q, SUM(-valgia) AS v FROM movimag WHERE tabdoc = 'bolmo' "
                           "AND codute = 1 AND anno = 2026 AND numero = ?1 GROUP BY codart) AS m "
                           "WHERE articoli.codart = m.codart",
                       -1, &art, nullptr);
    sqlite3_prepare_v2(db, "UPDATE codean SET even = even + m.q, egia = egia - m.q "
                           "FROM (SELECT eanare, SUM(even) AS q FROM movimag WHERE tabdoc = 'bolmo' AND codute = 1 "
                           "AND anno = 2026 AND numero = ?1 GROUP BY eanare) AS m WHERE codean.eanare = m.eanare",
                       -1, &bar, nullptr);
    for (int d = 0; d < Documenti; ++d) {
        esegui(db, "BEGIN IMMEDIATE");
        sqlite3_step(num);
        const qint64 numero = sqlite3_column_int64(num, 0);
        sqlite3_reset(num);
        sqlite3_bind_int64(testata, 1, numero);
        sqlite3_bind_int(testata, 2, 1 + d % 500);
        sqlite3_step(testata);
        sqlite3_reset(testata);
        for (int r = 0; r < Righe; ++r) {
            const int i = articolo(d, r);
            sqlite3_bind_int64(riga, 1, numero);
            sqlite3_bind_int(riga, 2, r + 1);
            testo(riga, 3, codice(i));
            testo(riga, 4, ean(i));
            sqlite3_bind_double(riga, 5, quantita(r));
            sqlite3_step(riga);
            sqlite3_reset(riga);
            sqlite3_bind_int64(giornale, 1, numero);
            sqlite3_bind_int(giornale, 2, r + 1);
            sqlite3_bind_double(giornale, 3, quantita(r));
            testo(giornale, 4, codice(i));
            testo(giornale, 5, ean(i));
            sqlite3_bind_int(giornale, 6, 1 + d % 500);
            sqlite3_step(giornale);
            sqlite3_reset(giornale);
        }
        for (sqlite3_stmt *st : {art, bar}) {
            sqlite3_bind_int64(st, 1, numero);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        esegui(db, "COMMIT");
    }
    for (sqlite3_stmt *st : {num, testata, riga, giornale, art, bar})
        sqlite3_finalize(st);
}

// Hand-written re-save: the line's quantity, its journal row and the
// counters by the difference.
void risalvaNudi(sqlite3 *db)
{
    sqlite3_stmt *vecchia = nullptr, *riga = nullptr, *giornale = nullptr, *art = nullptr, *bar = nullptr;
    sqlite3_prepare_v2(db, "SELECT quantita, articoli, eanrig FROM bolmo WHERE codute = 1 AND bannoc = 2026 "
                           "AND bnumer = ?1 AND bns = ?2",
                       -1, &vecchia, nullptr);
    sqlite3_prepare_v2(db, "UPDATE bolmo SET quantita = ?3 WHERE codute = 1 AND bannoc = 2026 AND bnumer = ?1 "
                           "AND bns = ?2",
                       -1, &riga, nullptr);
    sqlite3_prepare_v2(db, "UPDATE movimag SET quantita = ?3, qven = qven + ?4, qgia = qgia - ?4, even = even + ?4, "
                           "egia = egia - ?4 WHERE tabdoc = 'bolmo' AND codute = 1 AND anno = 2026 AND numero = ?1 "
                           "AND riga = ?2 AND voce = 'Q'",
                       -1, &giornale, nullptr);
    sqlite3_prepare_v2(db, "UPDATE articoli SET qven = qven + ?1, qgia = qgia - ?1, valgia = valgia - ?1 * cosmp "
                           "WHERE codart = ?2",
                       -1, &art, nullptr);
    sqlite3_prepare_v2(db, "UPDATE codean SET even = even + ?1, egia = egia - ?1 WHERE eanare = ?2", -1, &bar, nullptr);
    for (int d = 0; d < Documenti; ++d) {
        esegui(db, "BEGIN IMMEDIATE");
        const int numero = d + 1, bns = 1 + d % Righe;
        sqlite3_bind_int(vecchia, 1, numero);
        sqlite3_bind_int(vecchia, 2, bns);
        sqlite3_step(vecchia);
        const double prima = sqlite3_column_double(vecchia, 0);
        const QByteArray cod(reinterpret_cast<const char *>(sqlite3_column_text(vecchia, 1)));
        const QByteArray e(reinterpret_cast<const char *>(sqlite3_column_text(vecchia, 2)));
        sqlite3_reset(vecchia);
        const double dopo = quantita(d % Righe) + 2;
        sqlite3_bind_int(riga, 1, numero);
        sqlite3_bind_int(riga, 2, bns);
        sqlite3_bind_double(riga, 3, dopo);
        sqlite3_step(riga);
        sqlite3_reset(riga);
        sqlite3_bind_int(giornale, 1, numero);
        sqlite3_bind_int(giornale, 2, bns);
        sqlite3_bind_double(giornale, 3, dopo);
        sqlite3_bind_double(giornale, 4, dopo - prima);
        sqlite3_step(giornale);
        sqlite3_reset(giornale);
        sqlite3_bind_double(art, 1, dopo - prima);
        testo(art, 2, cod);
        sqlite3_step(art);
        sqlite3_reset(art);
        sqlite3_bind_double(bar, 1, dopo - prima);
        testo(bar, 2, e);
        sqlite3_step(bar);
        sqlite3_reset(bar);
        esegui(db, "COMMIT");
    }
    for (sqlite3_stmt *st : {vecchia, riga, giornale, art, bar})
        sqlite3_finalize(st);
}

void BM_SalvaDocumentiNudi(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(modello().path); }, documentiNudi);
}

void BM_RisalvaDocumentiNudi(benchmark::State &state)
{
    const QString origine = salvati();
    banco::suCopiaNuda(state, [&] { return modello().copia(origine); }, risalvaNudi);
}

} // namespace

BENCHMARK(BM_SalvaDocumentiNudi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SalvaDocumenti)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RisalvaDocumentiNudi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RisalvaDocumenti)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
