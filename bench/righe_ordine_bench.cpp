// Storing order lines into an order of 500 lines, as the order editor does
// at each Enter: the line store checks the open order, numbers the line
// after the highest, writes it and, in the same transaction, computes the
// order's totals and VAT summary from all its lines.  Against it, the same
// through the raw SQLite C API: the order's state, the next number, the
// insert, the VAT table and the re-read of the lines with their sums.
// Every run stores 100 lines on a fresh copy of the same order.

#include "admin/admin.h"
#include "copie_banco.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "documents/totali.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/orders/orders.h"
#include "sales/orders/righe_ordine.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int RigheOrdine = 500;
constexpr int Nuove = 100;

const char *const CodiciIva[] = {"22", "10", "04", "22", "05"};

const char *tipoRiga(int i) { return i % 11 == 0 ? "O" : "V"; }
// A document keeps at most three VAT codes among its gift lines: the gift
// lines take the first three.
const char *codiceIva(int i) { return CodiciIva[i % (*tipoRiga(i) == 'O' ? 3 : 5)]; }
double quantitaRiga(int i) { return 1 + i % 7; }
double prezzoRiga(int i) { return 2.5 + (i % 13) * 1.25; }
double colliRiga(int i) { return (i % 4) * 0.5; }

void esegui(sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

struct ModelloOrdine {
    QTemporaryDir dir;
    QString path;
    ModelloOrdine()
    {
        path = dir.path() + QStringLiteral("/ordine.db");
        Schema schema;
        admin::registerTables(schema);
        tables::registerTables(schema);
        suppliers::registerTables(schema);
        customers::registerTables(schema);
        items::registerTables(schema);
        pricelists::registerTables(schema);
        documents::registerTables(schema);
        sales::orders::registerTables(schema);
        auto db = Database::openSeparate(path, OpenMode::Create);
        (void)bringUpToDate(*db, schema, Store::Company);
        Transaction tx(*db);
        (void)db->insert(QStringLiteral("testa"), {{QStringLiteral("codutente"), 1},
                                                   {QStringLiteral("anno"), 2026},
                                                   {QStringLiteral("numero"), 1},
                                                   {QStringLiteral("cliente"), 7},
                                                   {QStringLiteral("flagfa"), QStringLiteral("L")}});
        // The items the lines sell, on file with their costs.
        for (int a = 0; a < 50; ++a)
            (void)db->insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("ART%1").arg(a)},
                                                          {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1").arg(a)},
                                                          {QStringLiteral("cofart"), 1.5},
                                                          {QStringLiteral("cosmp"), 1.25}});
        for (int i = 0; i < RigheOrdine; ++i) {
            const double totale = std::round(quantitaRiga(i) * prezzoRiga(i) * 100) / 100;
            (void)db->insert(QStringLiteral("movimenti"),
                             {{QStringLiteral("codute"), 1},
                              {QStringLiteral("bannoc"), 2026},
                              {QStringLiteral("bnumer"), 1},
                              {QStringLiteral("bns"), i + 1},
                              {QStringLiteral("tipmov"), QStringLiteral("AR")},
                              {QStringLiteral("articoli"), QStringLiteral("ART%1").arg(i % 50)},
                              {QStringLiteral("descrizione"), QStringLiteral("ARTICOLO %1").arg(i % 50)},
                              {QStringLiteral("quantita"), quantitaRiga(i)},
                              {QStringLiteral("prezzo"), prezzoRiga(i)},
                              {QStringLiteral("przpro"), 0.0},
                              {QStringLiteral("sconto"), 0.0},
                              {QStringLiteral("totrig"), totale},
                              {QStringLiteral("iva"), QString::fromLatin1(codiceIva(i))},
                              {QStringLiteral("colli"), colliRiga(i)},
                              {QStringLiteral("unitam"), QStringLiteral("PZ")},
                              {QStringLiteral("bflag1"), QString::fromLatin1(tipoRiga(i))}});
        }
        (void)tx.commit();
    }
    QString copia() const
    {
        const QString lavoro = dir.path() + QStringLiteral("/lavoro.db");
        (void)vesk::data::eliminaDatabase(lavoro);
        (void)vesk::data::copiaDatabase(path, lavoro);
        return lavoro;
    }
};

ModelloOrdine &modelloOrdine()
{
    static ModelloOrdine m;
    return m;
}

// Through the order-line store: each store answers with the order's totals.
bool salvaRighe(const Database &db)
{
    for (int n = 0; n < Nuove; ++n) {
        const int i = RigheOrdine + n;
        sales::orders::RigaDaSalvare r;
        r.ordine = {1, 2026, 1};
        r.quantita = Decimal::fromDouble(quantitaRiga(i));
        r.prezzo = Decimal::fromDouble(prezzoRiga(i));
        r.campi = {{QStringLiteral("articoli"), QStringLiteral("ART%1").arg(i % 50)},
                   {QStringLiteral("descrizione"), QStringLiteral("ARTICOLO %1").arg(i % 50)},
                   {QStringLiteral("przpro"), 0.0},
                   {QStringLiteral("iva"), QString::fromLatin1(codiceIva(i))},
                   {QStringLiteral("colli"), colliRiga(i)},
                   {QStringLiteral("unitam"), QStringLiteral("PZ")},
                   {QStringLiteral("bflag1"), QString::fromLatin1(tipoRiga(i))}};
        auto salvata = sales::orders::salvaRiga(db, r);
        if (!salvata || salvata->totali.righe != i + 1)
            return false;
        benchmark::DoNotOptimize(salvata->totali.netto);
    }
    return true;
}

void BM_SalvaRigaOrdine(benchmark::State &state)
{
    banco::suCopia(state, [] { return modelloOrdine().copia(); }, salvaRighe);
}

// Hand-written: per line one transaction with the order's state, the next
// line number, the insert, the VAT rates and the lines re-read and summed
// (gross, net, quantity, packages, taxable and tax per code).
void salvaRigheNude(sqlite3 *db)
{
    sqlite3_stmt *stato = nullptr, *prossimo = nullptr, *inserisci = nullptr, *aliquote = nullptr, *righe = nullptr,
                 *scheda = nullptr;
    // The item looked up on file, with its costs, as the line save does.
    sqlite3_prepare_v2(db, "SELECT cofart, cosmp FROM articoli WHERE codart = ?1", -1, &scheda, nullptr);
    sqlite3_prepare_v2(db, "SELECT flagfa FROM testa WHERE codutente = 1 AND anno = 2026 AND numero = 1", -1, &stato,
                       nullptr);
    sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(bns), 0) + 1 FROM movimenti WHERE codute = 1 AND bannoc = 2026 "
                           "AND bnumer = 1",
                       -1, &prossimo, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO movimenti (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, "
                           "quantita, prezzo, przpro, sconto, totrig, iva, colli, unitam, bflag1) "
                           "VALUES (1, 2026, 1, ?1, 'AR', ?2, ?3, ?4, ?5, 0, 0, ?6, ?7, ?8, 'PZ', ?9)",
                       -1, &inserisci, nullptr);
    sqlite3_prepare_v2(db, "SELECT codali, perce FROM aliquote", -1, &aliquote, nullptr);
    sqlite3_prepare_v2(db, "SELECT bns, quantita, prezzo, przpro, totrig, colli, iva, bflag1 FROM movimenti "
                           "WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1 ORDER BY bns",
                       -1, &righe, nullptr);
    for (int n = 0; n < Nuove; ++n) {
        const int i = RigheOrdine + n;
        esegui(db, "BEGIN IMMEDIATE");
        sqlite3_step(stato);
        const bool aperto = sqlite3_column_text(stato, 0) && sqlite3_column_text(stato, 0)[0] == 'L';
        sqlite3_reset(stato);
        if (!aperto) {
            esegui(db, "ROLLBACK");
            continue;
        }
        sqlite3_step(prossimo);
        const int bns = sqlite3_column_int(prossimo, 0);
        sqlite3_reset(prossimo);
        const QByteArray articolo = "ART" + QByteArray::number(i % 50);
        const QByteArray descrizione = "ARTICOLO " + QByteArray::number(i % 50);
        sqlite3_bind_text(scheda, 1, articolo.constData(), int(articolo.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(scheda) != SQLITE_ROW) {
            sqlite3_reset(scheda);
            esegui(db, "ROLLBACK");
            continue;
        }
        benchmark::DoNotOptimize(sqlite3_column_double(scheda, 0) + sqlite3_column_double(scheda, 1));
        sqlite3_reset(scheda);
        sqlite3_bind_int(inserisci, 1, bns);
        sqlite3_bind_text(inserisci, 2, articolo.constData(), int(articolo.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(inserisci, 3, descrizione.constData(), int(descrizione.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(inserisci, 4, quantitaRiga(i));
        sqlite3_bind_double(inserisci, 5, prezzoRiga(i));
        sqlite3_bind_double(inserisci, 6, std::round(quantitaRiga(i) * prezzoRiga(i) * 100) / 100);
        sqlite3_bind_text(inserisci, 7, codiceIva(i), -1, SQLITE_STATIC);
        sqlite3_bind_double(inserisci, 8, colliRiga(i));
        sqlite3_bind_text(inserisci, 9, tipoRiga(i), -1, SQLITE_STATIC);
        sqlite3_step(inserisci);
        sqlite3_reset(inserisci);

        QHash<QByteArray, double> percentuali;
        while (sqlite3_step(aliquote) == SQLITE_ROW)
            percentuali.insert(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(aliquote, 0))),
                               sqlite3_column_double(aliquote, 1));
        sqlite3_reset(aliquote);
        double lordo = 0, netto = 0, quantita = 0, colli = 0;
        QHash<QByteArray, std::pair<double, double>> perCodice;
        int contate = 0;
        while (sqlite3_step(righe) == SQLITE_ROW) {
            const double q = sqlite3_column_double(righe, 1);
            const double promozione = sqlite3_column_double(righe, 3);
            lordo += q * (promozione != 0 ? promozione : sqlite3_column_double(righe, 2));
            const double totale = sqlite3_column_double(righe, 4);
            netto += totale;
            quantita += q;
            colli += sqlite3_column_double(righe, 5);
            const QByteArray codice(reinterpret_cast<const char *>(sqlite3_column_text(righe, 6)));
            auto p = percentuali.constFind(codice);
            if (p != percentuali.constEnd()) {
                auto &voce = perCodice[codice];
                voce.first += totale;
                voce.second += std::round(totale * *p * 100) / 10000;
            }
            ++contate;
        }
        sqlite3_reset(righe);
        esegui(db, "COMMIT");
        benchmark::DoNotOptimize(lordo + netto + quantita + std::nearbyint(colli) + double(perCodice.size()));
        if (contate != i + 1)
            std::abort();
    }
    for (sqlite3_stmt *st : {stato, prossimo, inserisci, aliquote, righe, scheda})
        sqlite3_finalize(st);
}

void BM_SalvaRigaOrdineNuda(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modelloOrdine().copia(); }, salvaRigheNude);
}

} // namespace

BENCHMARK(BM_SalvaRigaOrdineNuda)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaRigaOrdine)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
