// Supplier orders made into supplier invoices by the rule of the window
// "Carico Fornitori" against hand-written statements through the raw
// SQLite C API doing the same reads and writes, on the same data: 2,000
// open orders of 10 lines each, every line with an item and its barcode.
// Each order is made into its invoice in one transaction: the order read
// and checked open, the invoice type and its series, the number checked
// unused, the invoice header, the reference line and the ten lines, each
// line's item counters, last costs and average cost, barcode counters,
// journal row and link to its order line, the totals and VAT summary on
// the header, the order marked invoiced and the series raised.  Every run
// starts from a fresh copy of the same database.  VESK_BANCO_ORDINI sets
// fewer orders (a run under the sanitizers).

#include "copie_banco.h"
#include "schema_banco.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/invoices.h"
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
            purchases::invoices::registerTables(schema);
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
                                      "bflag2, iva, totrig) VALUES (1, 2026, ?1, ?2, 'AR', ?3, ?4, 'RIGA', ?5, ?5, ?6, 10, 0, 0, "
                                      "0.1, ?7, '', '22', ?5 * ?7)");
        esegui(db, "INSERT OR REPLACE INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FF', 2026, 0)");
        // The company's transport VAT code, which the invoice's totals take.
        esegui(db, "INSERT OR IGNORE INTO utenti (codutente) VALUES (1)");
        esegui(db, "UPDATE utenti SET ivatra = '22' WHERE codutente = 1");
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

purchases::invoices::DatiControfattura dati(int d)
{
    purchases::invoices::DatiControfattura f;
    f.numero = d + 1;
    f.data = QDate(2026, 3, 20);
    f.numeroFornitore = d + 1;
    f.dataFornitore = QDate(2026, 3, 15);
    f.trasporto.colli = 4;
    f.trasporto.peso = 12.5;
    f.trasporto.spese = Decimal::fromInt(7);
    f.trasporto.note = QStringLiteral("CONSEGNA");
    f.trasporto.causa = QStringLiteral("ACQUISTO");
    f.sconto1 = Decimal::fromInt(5);
    return f;
}

bool fatture(const Database &db)
{
    const int n = ordini();
    for (int d = 0; d < n; ++d) {
        auto e = purchases::invoices::creaControfattura(db, {1, 2026, d + 1}, dati(d));
        if (!e) {
            std::fprintf(stderr, "%s\n", e.error().toUtf8().constData());
            return false;
        }
    }
    return true;
}

void BM_FattureDaOrdini(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(); }, fatture);
}

// Hand-written: per order the header read and checked open, the type's
// series and stock flag, the series' last number, the number looked up
// among the invoices, the header inserted, the reference line, then per
// line the copy, the item's counters and costs, the barcode's counters,
// the journal row and the link; the totals summed per VAT code and written
// on the header, the order marked and the series raised.
struct Nude {
    sqlite3 *db;
    sqlite3_stmt *ordine, *tipo, *serie, *usato, *testata, *riferimento, *righe, *copia, *giornaleLetto, *art, *bar,
        *giornale, *legame, *totali, *marca, *alza;

    explicit Nude(sqlite3 *d) : db(d)
    {
        ordine = prepara(db, "SELECT fl1ts, fl2ts, codfor, dscfornitore, numero, dataor, numbol, datbol FROM testao "
                             "WHERE codutente = 1 AND anno = 2026 AND numero = ?");
        tipo = prepara(db, "SELECT numeratore, maga FROM tipodoc WHERE coddoc = 'FATTACQIMM'");
        serie = prepara(db, "SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'FF' AND anno = 2026");
        usato = prepara(db, "SELECT 1 FROM testaof WHERE codutente = 1 AND anno = 2026 AND numero = ?");
        testata = prepara(db, "INSERT INTO testaof (codutente, anno, numero, dataor, codfor, dscfornitore, annofa, "
                              "datafa, numfa, tipodoc, fl1ts, fl2ts, annord, numord, colli, peso, spese, note, causa) "
                              "VALUES (1, 2026, ?1, '2026-03-20', ?2, ?3, 2026, '2026-03-15', ?1, 'FATTACQIMM   ', 'E', "
                              "'F', 2026, ?1, 4, 12.5, 7, 'CONSEGNA', 'ACQUISTO')");
        riferimento = prepara(db, "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, descrizione, unitam, "
                                  "bflag2, costob, sc1ord, sc2ord, sc3ord, costof, conai, quantita, quanci, iva, tipmov) "
                                  "VALUES (1, 2026, ?1, 1, ' ', ?2, '  ', '  ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'NO')");
        righe = prepara(db, "SELECT bns, quanci, articoli, eanrig, costof, costob, sc1ord, sc2ord, sc3ord, conai, bflag2, "
                            "unitam, imballo, quantita, descrizione, iva, codafo, bflag1, bflag3, desgru, totrig, tipmov, "
                            "collic FROM ordini WHERE codutente = 1 AND bannoc = 2026 AND bnumer = ? ORDER BY bns");
        copia = prepara(db, "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, quanci, articoli, eanrig, costof, "
                            "costob, sc1ord, sc2ord, sc3ord, conai, bflag2, unitam, imballo, quantita, descrizione, iva, "
                            "codafo, bflag1, bflag3, desgru, totrig, tipmov, collic) VALUES (1, 2026, ?1, ?2, ?3, ?4, "
                            "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, "
                            "?24)");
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
                               "VALUES ('ordinif', 1, 2026, ?1, ?2, 'Q', 'carico_acquisto', ?3, 1, '', ?4, ?5, 0, ?3, "
                               "0, 0, ?3, ?6, 0, ?3, 0, 0, ?3, '2026-03-20', 'InFatturaFornitore', ?7, '')");
        legame = prepara(db, "INSERT OR REPLACE INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, "
                             "annodst, numdst, rigadst, spostata) VALUES ('ordini', 1, 2026, ?1, ?2, 'ordinif', 2026, "
                             "?1, ?3, 'N')");
        totali = prepara(db, "UPDATE testaof SET iva01 = '22', imp01 = ?2, ims01 = ?3, iva02 = '22', imp02 = 0, "
                             "ims02 = 0, iva03 = '  ', imp03 = 0, ims03 = 0, iva04 = '  ', imp04 = 0, ims04 = 0, "
                             "iva05 = '  ', imp05 = 0, ims05 = 0, iva06 = '  ', imp06 = 0, ims06 = 0, iva07 = '  ', "
                             "imp07 = 0, ims07 = 0, totimp = ?4, totiva = ?5, totale = ?4 + ?5, sconto1 = 5, "
                             "sconto2 = 0, spese = 7 WHERE codutente = 1 AND anno = 2026 AND numero = ?1");
        marca = prepara(db, "UPDATE testao SET fl2ts = 'F', tipodoc = 'FATTACQIMM   ', annofa = 2026, "
                            "datafa = '2026-03-15', numfa = ?1, fl1ts = 'E', fl3ts = 'F' WHERE codutente = 1 AND "
                            "anno = 2026 AND numero = ?1");
        alza = prepara(db, "UPDATE numeri SET ultnum = ?1 WHERE codutente = 1 AND tipo = 'FF' AND anno = 2026 AND "
                           "ultnum < ?1");
    }
    ~Nude()
    {
        for (sqlite3_stmt *st : {ordine, tipo, serie, usato, testata, riferimento, righe, copia, giornaleLetto, art, bar,
                                 giornale, legame, totali, marca, alza})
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

    bool riga(qint64 numero, int bns, int parte, bool movimenta, double &imponibile)
    {
        const int origine = sqlite3_column_int(righe, 0);
        const double q = sqlite3_column_double(righe, 1);
        if (q == 0)
            return true;
        sqlite3_bind_int64(copia, 1, numero);
        sqlite3_bind_int(copia, 2, bns);
        for (int k = 1; k <= 22; ++k)
            sqlite3_bind_value(copia, k + 2, sqlite3_column_value(righe, k));
        if (!fatto(copia))
            return false;
        imponibile += sqlite3_column_double(righe, 20);
        sqlite3_bind_int64(legame, 1, numero);
        sqlite3_bind_int(legame, 2, origine);
        sqlite3_bind_int(legame, 3, bns);
        if (!fatto(legame))
            return false;
        if (!movimenta)
            return true;
        sqlite3_bind_int64(giornaleLetto, 1, numero);
        sqlite3_bind_int(giornaleLetto, 2, origine);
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

    bool fattura(int d)
    {
        const qint64 numero = d + 1;
        sqlite3_bind_int64(ordine, 1, numero);
        if (sqlite3_step(ordine) != SQLITE_ROW)
            return false;
        const QByteArray fl1ts = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(ordine, 0))).trimmed();
        const QByteArray fl2ts = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(ordine, 1))).trimmed();
        const int parte = sqlite3_column_int(ordine, 2);
        const QByteArray nome(reinterpret_cast<const char *>(sqlite3_column_text(ordine, 3)));
        const QByteArray rif = "Rif.Ordine nr. " + QByteArray::number(numero) + " Del 01/03/2026";
        sqlite3_reset(ordine);
        if (fl1ts == "E" || fl2ts != "O")
            return false;
        if (sqlite3_step(tipo) != SQLITE_ROW)
            return false;
        const bool movimenta = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(tipo, 1)), "SI") == 0;
        sqlite3_reset(tipo);
        if (sqlite3_step(serie) != SQLITE_ROW)
            return false;
        sqlite3_reset(serie);
        sqlite3_bind_int64(usato, 1, numero);
        const bool preso = sqlite3_step(usato) == SQLITE_ROW;
        sqlite3_reset(usato);
        if (preso)
            return false;
        sqlite3_bind_int64(testata, 1, numero);
        sqlite3_bind_int(testata, 2, parte);
        testo(testata, 3, nome);
        if (!fatto(testata))
            return false;
        sqlite3_bind_int64(riferimento, 1, numero);
        testo(riferimento, 2, rif);
        if (!fatto(riferimento))
            return false;
        sqlite3_bind_int64(righe, 1, numero);
        bool ok = true;
        int rc = SQLITE_ROW;
        int bns = 1;
        double imponibile = 0;
        while (ok && (rc = sqlite3_step(righe)) == SQLITE_ROW)
            ok = riga(numero, ++bns, parte, movimenta, imponibile);
        sqlite3_reset(righe);
        if (!ok || rc != SQLITE_DONE)
            return false;
        const double netto = imponibile * 0.95;
        const double imposta = netto * 0.22;
        sqlite3_bind_int64(totali, 1, numero);
        sqlite3_bind_double(totali, 2, netto + 7 * 0.95);
        sqlite3_bind_double(totali, 3, imposta);
        sqlite3_bind_double(totali, 4, netto + 7 * 0.95);
        sqlite3_bind_double(totali, 5, imposta);
        if (!fatto(totali))
            return false;
        sqlite3_bind_int64(marca, 1, numero);
        if (!fatto(marca))
            return false;
        sqlite3_bind_int64(alza, 1, numero);
        return fatto(alza);
    }

    bool tutte()
    {
        const int n = ordini();
        for (int d = 0; d < n; ++d) {
            esegui(db, "BEGIN IMMEDIATE");
            if (!fattura(d)) {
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

void BM_FattureDaOrdiniNude(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(); }, [&state](sqlite3 *db) {
        if (!Nude(db).tutte())
            state.SkipWithError("the hand-written run failed");
    });
}

} // namespace

BENCHMARK(BM_FattureDaOrdiniNude)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FattureDaOrdini)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
