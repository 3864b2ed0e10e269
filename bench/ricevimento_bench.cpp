// The receipt of supplier orders into delivery notes against hand-written
// statements through the raw SQLite C API doing the same reads and writes,
// on the same data: 2,000 open orders of 10 lines each, every line with
// an item and its barcode.  Each order is received in one transaction:
// the order read and checked open, the supplier's note number checked
// unused that year, the note type's stock flag, the header rewritten as
// the note, each line dated, the item's counters, last costs and average
// cost, the barcode's counters and the journal row.  Every run starts from
// a fresh copy of the same database.  VESK_BANCO_ORDINI sets fewer orders
// (a run under the sanitizers).

#include "copie_banco.h"
#include "schema_banco.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/orders/orders.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Righe = 10;
constexpr int Articoli = 10000;
constexpr int Fornitori = 50;

int ordini()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VESK_BANCO_ORDINI", &ok);
    return ok && n > 0 ? n : 2000;
}

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }
QByteArray ean(int i) { return QByteArray("80") + QByteArray::number(i).rightJustified(11, '0'); }
int articolo(int d, int r) { return int((qint64(d) * Righe + r) * 7919 % Articoli); }
double quantita(int r) { return 1 + r % 3; }
double costo(int r) { return 4 + r % 5; }
QByteArray numeroBolla(int d) { return QByteArray("B") + QByteArray::number(d + 1); }
int fornitore(int d) { return d % Fornitori + 1; }

struct Modello {
    QTemporaryDir dir;
    QString path;
    Modello()
    {
        path = dir.path() + QStringLiteral("/modello.db");
        {
            auto db = Database::openSeparate(path, OpenMode::Create);
            Schema schema = banco::schemaDocumenti();
            purchases::orders::registerTables(schema);
            (void)bringUpToDate(*db, schema, Store::Company);
        }
        Database::closeAll();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        esegui(db, "BEGIN IMMEDIATE");
        sqlite3_stmt *a = prepara(db, "INSERT INTO articoli (codart, desart, prisec, qacq, qgia, valgia, cosmp) "
                                      "VALUES (?, 'ARTICOLO', 1, 0, 100, 1000, 10)");
        sqlite3_stmt *e = prepara(db, "INSERT INTO codean (eanare, codare, desfor, eacq, egia) "
                                      "VALUES (?, ?, 'FORNITORE', 0, 100)");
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
        sqlite3_stmt *t = prepara(db, "INSERT INTO testao (codutente, anno, numero, dataor, codfor, dscfornitore, "
                                      "tipodoc, fl1ts, fl2ts) VALUES (1, 2026, ?, '2026-03-01', ?, 'FORNITORE SRL', "
                                      "'ORDFOR', ' ', 'O')");
        sqlite3_stmt *m = prepara(db, "INSERT INTO ordini (codutente, bannoc, bnumer, bns, tipmov, articoli, eanrig, "
                                      "descrizione, quantita, quanci, costob, sc1ord, sc2ord, sc3ord, conai, costof, "
                                      "bflag2, iva) VALUES (1, 2026, ?1, ?2, 'AR', ?3, ?4, 'RIGA', ?5, ?5, ?6, 10, 0, 0, "
                                      "0.1, ?7, '', '22')");
        const int n = ordini();
        for (int d = 0; d < n; ++d) {
            sqlite3_bind_int(t, 1, d + 1);
            sqlite3_bind_int(t, 2, fornitore(d));
            sqlite3_step(t);
            sqlite3_reset(t);
            for (int r = 0; r < Righe; ++r) {
                const int i = articolo(d, r);
                sqlite3_bind_int(m, 1, d + 1);
                sqlite3_bind_int(m, 2, r + 1);
                testo(m, 3, codice(i));
                testo(m, 4, ean(i));
                sqlite3_bind_double(m, 5, quantita(r));
                sqlite3_bind_double(m, 6, costo(r) + 1);
                sqlite3_bind_double(m, 7, costo(r));
                sqlite3_step(m);
                sqlite3_reset(m);
            }
        }
        sqlite3_finalize(t);
        sqlite3_finalize(m);
        esegui(db, "COMMIT");
        sqlite3_close(db);
    }
    QString copia() const
    {
        const QString lavoro = dir.path() + QStringLiteral("/lavoro.db");
        (void)vesk::data::eliminaDatabase(lavoro);
        (void)vesk::data::copiaDatabase(path, lavoro);
        return lavoro;
    }
};

Modello &modello()
{
    static Modello m;
    return m;
}

purchases::delivery::DatiBolla bolla(int d)
{
    purchases::delivery::DatiBolla b;
    b.numero = QString::fromLatin1(numeroBolla(d));
    b.data = QDate(2026, 3, 15);
    b.trasporto.colli = 4;
    b.trasporto.peso = 12.5;
    b.trasporto.spese = Decimal::fromInt(7);
    b.trasporto.note = QStringLiteral("CONSEGNA");
    b.trasporto.causa = QStringLiteral("ACQUISTO");
    return b;
}

bool ricevimenti(const Database &db)
{
    const QStringList campi = {QStringLiteral("colli"), QStringLiteral("peso"), QStringLiteral("spese"),
                               QStringLiteral("causa"), QStringLiteral("note")};
    const int n = ordini();
    for (int d = 0; d < n; ++d) {
        auto e = purchases::delivery::riceviOrdine(db, {1, 2026, d + 1}, bolla(d), campi);
        if (!e) {
            std::fprintf(stderr, "%s\n", e.error().toUtf8().constData());
            return false;
        }
    }
    return true;
}

void BM_Ricevimenti(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(); }, ricevimenti);
}

// Hand-written: per order the header read and checked open, the note
// number looked up among the supplier's notes of the year, the type's
// stock flag, the header rewritten; per line the date, the journal row it
// may already have, the item's counters and costs, the barcode's counters
// and the journal row.
struct Nude {
    sqlite3 *db;
    sqlite3_stmt *ordine, *doppia, *tipo, *testata, *righe, *data, *giornaleLetto, *art, *bar, *giornale;

    explicit Nude(sqlite3 *d) : db(d)
    {
        ordine = prepara(db, "SELECT fl1ts, fl2ts, codfor FROM testao WHERE codutente = 1 AND anno = 2026 AND numero = ?");
        doppia = prepara(db, "SELECT anno, numero FROM testao WHERE codutente = 1 AND codfor = ?1 AND numbol = ?2 "
                             "AND datbol >= '2026-01-01' AND datbol <= '2026-12-31' AND NOT (anno = 2026 AND numero = ?3) "
                             "LIMIT 1");
        tipo = prepara(db, "SELECT maga FROM tipodoc WHERE coddoc = 'DDTACQ'");
        testata = prepara(db, "UPDATE testao SET datbol = '2026-03-15', numbol = ?2, colli = 4, peso = 12.5, spese = 7, "
                              "causa = 'ACQUISTO', note = 'CONSEGNA', fl1ts = 'E', fl2ts = 'B', tipodoc = 'DDTACQ' "
                              "WHERE codutente = 1 AND anno = 2026 AND numero = ?1");
        righe = prepara(db, "SELECT bns, quanci, articoli, eanrig, costof, costob, sc1ord, sc2ord, sc3ord, conai, bflag2 "
                            "FROM ordini WHERE codutente = 1 AND bannoc = 2026 AND bnumer = ? ORDER BY bns");
        data = prepara(db, "UPDATE ordini SET bdator = '2026-03-15' WHERE codutente = 1 AND bannoc = 2026 AND "
                           "bnumer = ? AND bns = ?");
        giornaleLetto = prepara(db, "SELECT rowid FROM movimag WHERE tabdoc = 'ordini' AND codute = 1 AND anno = 2026 "
                                    "AND numero = ? AND riga = ?");
        art = prepara(db, "UPDATE articoli SET qacq = qacq + ?1, qgia = qgia + ?1, valgia = valgia + ?2, cobart = ?3, "
                          "cofart = ?4, sc1art = ?5, sc2art = ?6, sc3art = ?7, conai = ?8, scomag = ?9, "
                          "cosmp = CASE WHEN qgia + ?1 <> 0 THEN (valgia + ?2) / (qgia + ?1) ELSE cosmp END "
                          "WHERE codart = ?10");
        bar = prepara(db, "UPDATE codean SET eacq = eacq + ?1, egia = egia + ?1, flagean = 'S' WHERE eanare = ?2");
        giornale = prepara(db, "INSERT INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, "
                               "fattore, variante, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, "
                               "eres, even, egia, datadoc, tipodoc, parte, stornata) "
                               "VALUES ('ordini', 1, 2026, ?1, ?2, 'Q', 'carico_acquisto', ?3, 1, '', ?4, ?5, 0, ?3, "
                               "0, 0, ?3, ?6, 0, ?3, 0, 0, ?3, '2026-03-01', 'OrdineInBollaFornitore', ?7, '')");
    }
    ~Nude()
    {
        for (sqlite3_stmt *st : {ordine, doppia, tipo, testata, righe, data, giornaleLetto, art, bar, giornale})
            sqlite3_finalize(st);
    }
    Nude(const Nude &) = delete;
    Nude &operator=(const Nude &) = delete;

    static bool fatto(sqlite3_stmt *st)
    {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    bool riga(qint64 numero, int parte)
    {
        const int bns = sqlite3_column_int(righe, 0);
        const double q = sqlite3_column_double(righe, 1);
        if (q == 0)
            return true;
        sqlite3_bind_int64(data, 1, numero);
        sqlite3_bind_int(data, 2, bns);
        if (!fatto(data))
            return false;
        sqlite3_bind_int64(giornaleLetto, 1, numero);
        sqlite3_bind_int(giornaleLetto, 2, bns);
        if (sqlite3_step(giornaleLetto) == SQLITE_ERROR)
            return false;
        sqlite3_reset(giornaleLetto);
        const double c = sqlite3_column_double(righe, 4);
        const double valore = c > 0 ? c * q : 0;
        if (c > 0) {
            sqlite3_bind_double(art, 1, q);
            sqlite3_bind_double(art, 2, valore);
            sqlite3_bind_value(art, 3, sqlite3_column_value(righe, 5));
            sqlite3_bind_double(art, 4, c);
            // The discounts, the levy and the goods-discount mark.
            for (int k = 6; k <= 10; ++k)
                sqlite3_bind_value(art, k - 1, sqlite3_column_value(righe, k));
            sqlite3_bind_value(art, 10, sqlite3_column_value(righe, 2));
            if (!fatto(art))
                return false;
        }
        sqlite3_bind_double(bar, 1, q);
        sqlite3_bind_value(bar, 2, sqlite3_column_value(righe, 3));
        if (!fatto(bar))
            return false;
        sqlite3_bind_int64(giornale, 1, numero);
        sqlite3_bind_int(giornale, 2, bns);
        sqlite3_bind_double(giornale, 3, q);
        sqlite3_bind_value(giornale, 4, sqlite3_column_value(righe, 2));
        sqlite3_bind_value(giornale, 5, sqlite3_column_value(righe, 3));
        sqlite3_bind_double(giornale, 6, valore);
        sqlite3_bind_int(giornale, 7, parte);
        return fatto(giornale);
    }

    bool ricevi(int d)
    {
        const qint64 numero = d + 1;
        sqlite3_bind_int64(ordine, 1, numero);
        if (sqlite3_step(ordine) != SQLITE_ROW)
            return false;
        const QByteArray fl1ts = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(ordine, 0))).trimmed();
        const QByteArray fl2ts = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(ordine, 1))).trimmed();
        const int parte = sqlite3_column_int(ordine, 2);
        sqlite3_reset(ordine);
        if (fl1ts == "E" || fl2ts != "O")
            return false;
        sqlite3_bind_int(doppia, 1, parte);
        testo(doppia, 2, numeroBolla(d));
        sqlite3_bind_int64(doppia, 3, numero);
        const bool usata = sqlite3_step(doppia) == SQLITE_ROW;
        sqlite3_reset(doppia);
        if (usata || sqlite3_step(tipo) != SQLITE_ROW)
            return false;
        const bool movimenta = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(tipo, 0)), "SI") == 0;
        sqlite3_reset(tipo);
        sqlite3_bind_int64(testata, 1, numero);
        testo(testata, 2, numeroBolla(d));
        if (!fatto(testata))
            return false;
        if (!movimenta)
            return true;
        sqlite3_bind_int64(righe, 1, numero);
        bool ok = true;
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(righe)) == SQLITE_ROW)
            ok = riga(numero, parte);
        sqlite3_reset(righe);
        return ok && rc == SQLITE_DONE;
    }

    bool tutti()
    {
        const int n = ordini();
        for (int d = 0; d < n; ++d) {
            esegui(db, "BEGIN IMMEDIATE");
            if (!ricevi(d)) {
                std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
                esegui(db, "ROLLBACK");
                return false;
            }
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                return false;
        }
        return true;
    }
};

void BM_RicevimentiNudi(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(); }, [&state](sqlite3 *db) {
        if (!Nude(db).tutti())
            state.SkipWithError("the hand-written run failed");
    });
}

} // namespace

BENCHMARK(BM_RicevimentiNudi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Ricevimenti)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
