// The price of a document line through prezzoArticolo against one
// hand-written statement doing the same lookup through the raw SQLite C
// API, prepared once and stepped per line: 100,000 lines over a list of
// 500,000 rows (100,000 items with five validity dates each, one barcode
// each), once by barcode and once by item code.  Both sides read the same
// columns into the same values: the barcode's data, the item card's and
// the list row's in force at the line's date.

#include "data/database.h"
#include "data/schema.h"
#include "items/items.h"
#include "pricelists/prezzo_riga.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Articoli = 100000;
constexpr int Date = 5;
constexpr int Righe = 100000;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }
QByteArray ean(int i) { return QByteArray("80") + QByteArray::number(i).rightJustified(11, '0'); }

void testo(sqlite3_stmt *st, int n, const QByteArray &t)
{
    sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// The company database, made once for every measure.
const QString &archivio()
{
    static QTemporaryDir dir;
    static const QString percorso = [] {
        const QString p = dir.path() + QStringLiteral("/azienda.db");
        {
            data::Schema schema;
            tables::registerTables(schema);
            items::registerTables(schema);
            pricelists::registerTables(schema);
            auto db = data::Database::openSeparate(p, data::OpenMode::Create);
            (void)data::bringUpToDate(*db, schema, data::Store::Company);
        }
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(p).constData(), &raw);
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *a = nullptr, *e = nullptr, *l = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO articoli (codart, desart, ivart, umart, prisec, cofart, cosmp) "
                                "VALUES (?, ?, '22', 'PZ', 1, ?, ?)", -1, &a, nullptr);
        sqlite3_prepare_v2(raw, "INSERT INTO codean (eanare, codare, desart, desfor, colare, tagliare) "
                                "VALUES (?, ?, ?, 'FORNITORE', 'ROSSO', 'M')", -1, &e, nullptr);
        sqlite3_prepare_v2(raw, "INSERT INTO listi01 (codlis, codart, desart, datval, przart, scopro, przpro, FConv, "
                                "ivart, umart) VALUES ('001', ?, ?, ?, ?, 5, 0, 1, '22', 'PZ')", -1, &l, nullptr);
        for (int i = 0; i < Articoli; ++i) {
            const QByteArray c = codice(i);
            const QByteArray d = "ARTICOLO " + c;
            testo(a, 1, c);
            testo(a, 2, d);
            sqlite3_bind_double(a, 3, 1.5 + i % 100);
            sqlite3_bind_double(a, 4, 1.25 + i % 100);
            sqlite3_step(a);
            sqlite3_reset(a);
            testo(e, 1, ean(i));
            testo(e, 2, c);
            testo(e, 3, d);
            sqlite3_step(e);
            sqlite3_reset(e);
            for (int k = 0; k < Date; ++k) {
                testo(l, 1, c);
                testo(l, 2, d);
                testo(l, 3, QDate(2022 + k, 1, 1).toString(Qt::ISODate).toLatin1());
                sqlite3_bind_double(l, 4, i * 0.01 + k);
                sqlite3_step(l);
                sqlite3_reset(l);
            }
        }
        for (sqlite3_stmt *st : {a, e, l})
            sqlite3_finalize(st);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return p;
    }();
    return percorso;
}

// The item and date of line i, spread over the items and their dates.
int articolo(int i) { return (i * 7919) % Articoli; }
QDate giorno(int i) { return QDate(2021, 6, 1).addDays((i * 37) % ((Date + 1) * 365)); }

// What a line gets, as the hand-written side reads it.
struct Letto {
    QString codart, ean, colore, taglia, fornitore, descrizione, iva, um;
    bool inListino = false;
    double prezzo = 0, sconto = 0, promo = 0, fconv = 0, costo = 0, costoMedio = 0;
    QDate validita;
};

QString colonnaTesto(sqlite3_stmt *st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

// The columns both statements give: barcode, item card, list row.
constexpr const char *Colonne =
    "SELECT e.codare, e.eanare, e.colare, e.tagliare, e.desfor, a.codart IS NOT NULL, a.desart, a.ivart, a.umart, "
    "a.cofart, a.cosmp, l.rowid IS NOT NULL, l.desart, l.ivart, l.umart, l.przart, l.scopro, l.przpro, l.FConv, "
    "l.datval ";
constexpr const char *RigaInVigore =
    "(SELECT rowid FROM listi01 WHERE codlis = ? AND codart = %1 AND (datval IS NULL OR datval <= ?) "
    "ORDER BY COALESCE(datval, '') DESC, rowid DESC LIMIT 1) ";

Letto leggi(sqlite3_stmt *st, const QString &codart)
{
    Letto r;
    r.codart = codart.isEmpty() ? colonnaTesto(st, 0) : codart;
    r.ean = colonnaTesto(st, 1);
    r.colore = colonnaTesto(st, 2);
    r.taglia = colonnaTesto(st, 3);
    r.fornitore = colonnaTesto(st, 4);
    r.inListino = sqlite3_column_int(st, 11) != 0;
    const int base = r.inListino ? 12 : 6;
    r.descrizione = colonnaTesto(st, base);
    r.iva = colonnaTesto(st, base + 1);
    r.um = colonnaTesto(st, base + 2);
    r.costo = sqlite3_column_double(st, 9);
    r.costoMedio = sqlite3_column_double(st, 10);
    r.prezzo = sqlite3_column_double(st, 15);
    r.sconto = sqlite3_column_double(st, 16);
    r.promo = sqlite3_column_double(st, 17);
    r.fconv = sqlite3_column_double(st, 18);
    r.validita = QDate::fromString(colonnaTesto(st, 19), Qt::ISODate);
    return r;
}

void nudo(benchmark::State &state, bool perBarcode)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(archivio()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QByteArray sql = Colonne;
    if (perBarcode)
        sql += "FROM codean e LEFT JOIN articoli a ON a.codart = e.codare LEFT JOIN listi01 l ON l.rowid = " +
               QString::fromLatin1(RigaInVigore).arg(QStringLiteral("e.codare")).toLatin1() + "WHERE e.eanare = ?";
    else
        sql += "FROM (SELECT 1) LEFT JOIN codean e ON e.rowid = (SELECT rowid FROM codean WHERE codare = ? "
               "ORDER BY rowid LIMIT 1) LEFT JOIN articoli a ON a.codart = ? LEFT JOIN listi01 l ON l.rowid = " +
               QString::fromLatin1(RigaInVigore).arg(QStringLiteral("?")).toLatin1();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    double somma = 0;
    for (auto _ : state) {
        for (int i = 0; i < Righe; ++i) {
            const int n = articolo(i);
            const QByteArray d = giorno(i).toString(Qt::ISODate).toLatin1();
            if (perBarcode) {
                sqlite3_bind_text(st, 1, "001", 3, SQLITE_STATIC);
                testo(st, 2, d);
                testo(st, 3, ean(n));
            } else {
                const QByteArray c = codice(n);
                testo(st, 1, c);
                testo(st, 2, c);
                sqlite3_bind_text(st, 3, "001", 3, SQLITE_STATIC);
                testo(st, 4, c);
                testo(st, 5, d);
            }
            if (sqlite3_step(st) == SQLITE_ROW) {
                const Letto r = leggi(st, perBarcode ? QString() : QString::fromLatin1(codice(n)));
                somma += r.prezzo + r.costo;
                benchmark::DoNotOptimize(r);
            }
            sqlite3_reset(st);
        }
    }
    benchmark::DoNotOptimize(somma);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void strato(benchmark::State &state, bool perBarcode)
{
    data::Database db = *data::Database::open(archivio());
    double somma = 0;
    for (auto _ : state) {
        for (int i = 0; i < Righe; ++i) {
            const int n = articolo(i);
            pricelists::RichiestaPrezzo richiesta;
            if (perBarcode)
                richiesta.ean = QString::fromLatin1(ean(n));
            else
                richiesta.codart = QString::fromLatin1(codice(n));
            richiesta.codlis = QStringLiteral("001");
            richiesta.data = giorno(i);
            auto r = pricelists::prezzoArticolo(db, richiesta);
            if (r) {
                somma += r->prezzo.toDouble() + r->costo.toDouble();
                benchmark::DoNotOptimize(*r);
            }
        }
    }
    benchmark::DoNotOptimize(somma);
}

void BM_PrezzoRigaBarcodeNudo(benchmark::State &state) { nudo(state, true); }
void BM_PrezzoRigaBarcode(benchmark::State &state) { strato(state, true); }
void BM_PrezzoRigaCodiceNudo(benchmark::State &state) { nudo(state, false); }
void BM_PrezzoRigaCodice(benchmark::State &state) { strato(state, false); }

} // namespace

BENCHMARK(BM_PrezzoRigaBarcodeNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrezzoRigaBarcode)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrezzoRigaCodiceNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrezzoRigaCodice)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
