// The delivery note made from an order against hand-written statements
// through the raw SQLite C API doing the same reads and writes, on the same
// data: 2,000 open orders of 10 lines each, every line with the barcode of
// an item, all of one customer and one price list.  Each order becomes one
// note in one transaction: the order and its customer checked, the number
// from the series, the header and the lines copied, the stock of items and
// barcodes unloaded with the barcode's factor, the journal, each line
// linked to its order line, the order delivered and the note's own number.
// Every run starts from a fresh copy of the same database.

#include "copie_banco.h"
#include "schema_banco.h"
#include "admin/admin.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/delivery.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Ordini = 2000;
constexpr int Righe = 10;
constexpr int Articoli = 10000;
constexpr int Cliente = 7;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }
QByteArray ean(int i) { return QByteArray("80") + QByteArray::number(i).rightJustified(11, '0'); }
int articolo(int d, int r) { return int((qint64(d) * Righe + r) * 7919 % Articoli); }
double quantita(int r) { return 1 + r % 3; }
// One barcode in four is a pack of 6; the others count one piece.
double econv(int i) { return i % 4 == 0 ? 6 : 0; }

struct Modello {
    QTemporaryDir dir;
    QString path;
    Modello()
    {
        path = dir.path() + QStringLiteral("/modello.db");
        (void)banco::creaArchivioDocumenti(path);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        esegui(db, "BEGIN IMMEDIATE");
        sqlite3_stmt *a = prepara(db, "INSERT INTO articoli (codart, desart, prisec, qven, qgia, valgia, cosmp, cofart) "
                                      "VALUES (?, 'ARTICOLO', 1, 0, 1000000, 10000000, 10, 9)");
        sqlite3_stmt *e = prepara(db, "INSERT INTO codean (eanare, codare, desfor, econv, even, egia) "
                                      "VALUES (?, ?, 'FORNITORE', ?, 0, 1000000)");
        for (int i = 0; i < Articoli; ++i) {
            testo(a, 1, codice(i));
            sqlite3_step(a);
            sqlite3_reset(a);
            testo(e, 1, ean(i));
            testo(e, 2, codice(i));
            sqlite3_bind_double(e, 3, econv(i));
            sqlite3_step(e);
            sqlite3_reset(e);
        }
        sqlite3_finalize(a);
        sqlite3_finalize(e);
        sqlite3_stmt *t = prepara(db, "INSERT INTO testa (codutente, anno, numero, dataor, cliente, dsccliente, codsede, "
                                      "codlis, agente, commesso, codpagamento, codrep, flagfa) "
                                      "VALUES (1, 2026, ?, '2026-03-01', 7, 'CLIENTE SRL', 0, '001', 3, 2, 4, 9, 'L')");
        sqlite3_stmt *m = prepara(db, "INSERT INTO movimenti (codute, bannoc, bnumer, bns, tipmov, articoli, eanrig, "
                                      "unitam, quantita, prezzo, sconto, totrig, iva, descrizione, bflag1, taglia) "
                                      "VALUES (1, 2026, ?, ?, 'AR', ?, ?, 'PZ', ?, 15, 0, ?, '22', 'RIGA', 'V', '')");
        for (int d = 0; d < Ordini; ++d) {
            sqlite3_bind_int(t, 1, d + 1);
            sqlite3_step(t);
            sqlite3_reset(t);
            for (int r = 0; r < Righe; ++r) {
                const int i = articolo(d, r);
                sqlite3_bind_int(m, 1, d + 1);
                sqlite3_bind_int(m, 2, r + 1);
                testo(m, 3, codice(i));
                testo(m, 4, ean(i));
                sqlite3_bind_double(m, 5, quantita(r));
                sqlite3_bind_double(m, 6, quantita(r) * 15);
                sqlite3_step(m);
                sqlite3_reset(m);
            }
        }
        sqlite3_finalize(t);
        sqlite3_finalize(m);
        esegui(db, "INSERT INTO clienti (codcliente, dsccliente, stato, codlis) VALUES (7, 'CLIENTE SRL', 'A', '001')");
        esegui(db, "INSERT INTO listini (codlis, dsclistino) VALUES ('001', 'BASE')");
        esegui(db, "DELETE FROM numeri");
        esegui(db, "INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2026, 0)");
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

documents::DatiTrasporto trasporto()
{
    documents::DatiTrasporto d;
    d.data = QDate(2026, 3, 10);
    d.uscita = QDate(2026, 3, 11);
    d.ora = QTime(8, 30);
    d.colli = 4;
    d.peso = 12.5;
    d.spese = Decimal::fromInt(7);
    d.aspetto = QStringLiteral("A VISTA");
    d.porto = QStringLiteral("FRANCO");
    d.acura = QStringLiteral("MITTENTE");
    d.causa = QStringLiteral("VENDITA");
    d.gestione = QStringLiteral("B");
    d.note = QStringLiteral("CONSEGNA");
    return d;
}

bool bolleDaOrdini(const Database &db)
{
    sales::delivery::CreazioneBolla c;
    c.anno = 2026;
    c.serie = QStringLiteral("BO");
    c.trasporto = trasporto();
    c.oggi = QDate(2026, 3, 10);
    for (int d = 0; d < Ordini; ++d) {
        c.ordine = {1, 2026, d + 1};
        if (!sales::delivery::creaBollaDaOrdine(db, c))
            return false;
    }
    return true;
}

void BM_BolleDaOrdini(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(); }, bolleDaOrdini);
}

// Hand-written: per order the header and the customer read and checked,
// the number from the series, the header copied, each line copied with its
// list and barcode factors read, the counters of its item and barcode
// moved, its journal row and its link to the order line written; then the
// order delivered and the note's own number.
struct Nude {
    sqlite3 *db;
    sqlite3_stmt *ordine, *cliente, *scadenze, *righe, *num, *testata, *listino, *riga, *fattore, *vigore, *art, *bar,
        *giornale, *conversione, *stato, *numbo;

    explicit Nude(sqlite3 *d) : db(d)
    {
        ordine = prepara(db, "SELECT flagfa, dsccliente, cliente, codsede, dscsede, regis, commesso, codlis, codrep, "
                             "agente, codpagamento FROM testa WHERE codutente = 1 AND anno = 2026 AND numero = ?");
        cliente = prepara(db, "SELECT stato FROM clienti WHERE codcliente = ?");
        scadenze = prepara(db, "SELECT MIN(datascadenza) FROM scadenze WHERE codutente = 1 AND tipmov = 'C' "
                               "AND codclifor = ? AND saldare <> 0 AND datascadenza IS NOT NULL");
        righe = prepara(db, "SELECT bns, articoli, unitam, imballo, prezzo, costof, cosmp, quantita, bflag2, descrizione, "
                            "iva, totrig, eanrig, colli, codafo, scopro, przpro, sconto, commesso, dsccolore, desfor, "
                            "desgru, tipmov, taglia FROM movimenti WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? "
                            "ORDER BY bns");
        num = prepara(db, "UPDATE numeri SET ultnum = ultnum + 1 WHERE codutente = 1 AND tipo = 'BO' AND anno = 2026 "
                          "RETURNING ultnum");
        testata = prepara(db, "INSERT INTO bolte (codutente, anno, numero, dataor, annobo, databo, tipodoc, dsccliente, "
                              "cliente, codsede, dscsede, regis, commesso, codlis, codrep, agente, codpagamento, dataus, "
                              "oraus, colli, peso, spese, aspetto, porto, acura, causa, note, flagfa) "
                              "VALUES (1, 2026, ?1, '2026-03-10', 2026, '2026-03-10', 'DDTVEN', ?2, ?3, ?4, ?5, "
                              "?6, ?7, ?8, ?9, ?10, ?11, '2026-03-11', '08:30:00', 4, 12.5, 7, 'A VISTA', 'FRANCO', "
                              "'MITTENTE', 'VENDITA', 'CONSEGNA', 'B')");
        listino = prepara(db, "SELECT 1 FROM listini WHERE codlis = ?");
        riga = prepara(db, "INSERT INTO bolmo (codute, bannoc, bnumer, bns, bdator, articoli, unitam, imballo, prezzo, "
                           "costof, cosmp, quantita, bflag2, descrizione, iva, totrig, eanrig, colli, codafo, scopro, "
                           "przpro, sconto, commesso, dsccolore, desfor, desgru, tipmov, taglia, bflag1) "
                           "VALUES (1, 2026, ?1, ?2, '2026-03-10', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                           "?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, 'V')");
        fattore = prepara(db, "SELECT e.econv, a.cosmp FROM codean e JOIN articoli a ON a.codart = ?1 "
                              "WHERE e.eanare = ?2");
        vigore = prepara(db, "SELECT fconv FROM listi01 WHERE codlis = ? AND codart = ? AND (datval IS NULL OR "
                             "datval <= '2026-03-10') ORDER BY COALESCE(datval, '') DESC, rowid DESC LIMIT 1");
        art = prepara(db, "UPDATE articoli SET qven = qven + ?1, qgia = qgia - ?1, valgia = valgia - ?2 "
                          "WHERE codart = ?3");
        bar = prepara(db, "UPDATE codean SET even = even + ?1, egia = egia - ?1 WHERE eanare = ?2");
        giornale = prepara(db, "INSERT INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, "
                               "fattore, variante, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, "
                               "eres, even, egia, datadoc, tipodoc, parte, stornata) "
                               "VALUES ('bolmo', 1, 2026, ?1, ?2, 'Q', 'scarico_vendita', ?3, ?4, '', ?5, ?6, 0, 0, "
                               "?7, 0, -?7, -?8, 0, 0, 0, ?7, -?7, '2026-03-10', 'BollaDaOrdine', ?9, '')");
        conversione = prepara(db, "INSERT INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, annodst, "
                                  "numdst, rigadst, spostata) VALUES ('movimenti', 1, 2026, ?1, ?2, 'bolmo', 2026, ?3, "
                                  "?2, 'N')");
        stato = prepara(db, "UPDATE testa SET flagfa = 'B' WHERE codutente = 1 AND anno = 2026 AND numero = ?");
        numbo = prepara(db, "UPDATE bolte SET numbo = ?1 WHERE codutente = 1 AND anno = 2026 AND numero = ?1");
    }
    ~Nude()
    {
        for (sqlite3_stmt *st : {ordine, cliente, scadenze, righe, num, testata, listino, riga, fattore, vigore, art, bar,
                                 giornale, conversione, stato, numbo})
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

    // The stock of one line: the factor of its barcode, replaced by the
    // list's when the list has one; the value at the item's average cost
    // rounded to 4 decimals.
    bool magazzino(qint64 ordineNr, qint64 numero, int bns, sqlite3_value *codart, sqlite3_value *eanrig,
                   sqlite3_value *codlis, double q)
    {
        sqlite3_bind_value(fattore, 1, codart);
        sqlite3_bind_value(fattore, 2, eanrig);
        if (sqlite3_step(fattore) != SQLITE_ROW) {
            sqlite3_reset(fattore);
            return false;
        }
        double f = sqlite3_column_double(fattore, 0);
        const double cosmp = sqlite3_column_double(fattore, 1);
        sqlite3_reset(fattore);
        sqlite3_bind_value(vigore, 1, codlis);
        sqlite3_bind_value(vigore, 2, codart);
        if (sqlite3_step(vigore) == SQLITE_ROW && sqlite3_column_double(vigore, 0) != 0)
            f = sqlite3_column_double(vigore, 0);
        sqlite3_reset(vigore);
        const float fattoreRiga = f != 0 ? float(f) : 1.0f;
        const double qf = q * double(fattoreRiga);
        const double valore = std::round(cosmp * qf * 10000) / 10000;
        sqlite3_bind_double(art, 1, qf);
        sqlite3_bind_double(art, 2, valore);
        sqlite3_bind_value(art, 3, codart);
        sqlite3_bind_double(bar, 1, qf);
        sqlite3_bind_value(bar, 2, eanrig);
        if (!fatto(art) || !fatto(bar))
            return false;
        sqlite3_bind_int64(giornale, 1, numero);
        sqlite3_bind_int(giornale, 2, bns);
        sqlite3_bind_double(giornale, 3, q);
        sqlite3_bind_double(giornale, 4, double(fattoreRiga));
        sqlite3_bind_value(giornale, 5, codart);
        sqlite3_bind_value(giornale, 6, eanrig);
        sqlite3_bind_double(giornale, 7, qf);
        sqlite3_bind_double(giornale, 8, valore);
        sqlite3_bind_int(giornale, 9, Cliente);
        sqlite3_bind_int64(conversione, 1, ordineNr);
        sqlite3_bind_int(conversione, 2, bns);
        sqlite3_bind_int64(conversione, 3, numero);
        return fatto(giornale) && fatto(conversione);
    }

    // The order's lines copied into note `numero`, each posted to stock.
    bool righeBolla(qint64 ordineNr, qint64 numero, sqlite3_value *codlis)
    {
        sqlite3_bind_int64(righe, 1, ordineNr);
        bool ok = true;
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(righe)) == SQLITE_ROW) {
            const int bns = sqlite3_column_int(righe, 0);
            sqlite3_bind_int64(riga, 1, numero);
            sqlite3_bind_int(riga, 2, bns);
            for (int k = 1; k <= 22; ++k)
                sqlite3_bind_value(riga, k + 2, sqlite3_column_value(righe, k));
            const char *taglia = reinterpret_cast<const char *>(sqlite3_column_text(righe, 23));
            const QByteArray t = QByteArray(taglia ? taglia : "").trimmed();
            testo(riga, 25, t.isEmpty() ? QByteArray(".") : t);
            ok = fatto(riga);
            const char *e = reinterpret_cast<const char *>(sqlite3_column_text(righe, 12));
            if (ok && e && !QByteArray(e).trimmed().isEmpty())
                ok = magazzino(ordineNr, numero, bns, sqlite3_column_value(righe, 1), sqlite3_column_value(righe, 12),
                               codlis, sqlite3_column_double(righe, 7));
        }
        sqlite3_reset(righe);
        return ok && rc == SQLITE_DONE;
    }

    bool bolla(qint64 ordineNr)
    {
        sqlite3_bind_int64(ordine, 1, ordineNr);
        if (sqlite3_step(ordine) != SQLITE_ROW)
            return false;
        const QByteArray flagfa = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(ordine, 0))).trimmed();
        const qint64 cli = sqlite3_column_int64(ordine, 2);
        if (flagfa == "B" || flagfa == "F" || flagfa == "A" || cli == 0)
            return false;
        sqlite3_bind_int64(cliente, 1, cli);
        if (sqlite3_step(cliente) != SQLITE_ROW || qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(cliente, 0)), "S") == 0)
            return false;
        sqlite3_reset(cliente);
        sqlite3_bind_int64(scadenze, 1, cli);
        if (sqlite3_step(scadenze) != SQLITE_ROW || sqlite3_column_type(scadenze, 0) != SQLITE_NULL)
            return false;
        sqlite3_reset(scadenze);
        if (sqlite3_step(num) != SQLITE_ROW)
            return false;
        const qint64 numero = sqlite3_column_int64(num, 0);
        sqlite3_reset(num);
        sqlite3_bind_int64(testata, 1, numero);
        for (int k = 2; k <= 11; ++k)
            sqlite3_bind_value(testata, k, sqlite3_column_value(ordine, k - 1));
        if (!fatto(testata))
            return false;
        sqlite3_value *codlis = sqlite3_column_value(ordine, 7);
        sqlite3_bind_value(listino, 1, codlis);
        if (sqlite3_step(listino) != SQLITE_ROW)
            return false;
        sqlite3_reset(listino);
        if (!righeBolla(ordineNr, numero, codlis))
            return false;
        sqlite3_reset(ordine);
        sqlite3_bind_int64(stato, 1, ordineNr);
        sqlite3_bind_int64(numbo, 1, numero);
        return fatto(stato) && fatto(numbo);
    }

    bool tutte()
    {
        for (int d = 0; d < Ordini; ++d) {
            esegui(db, "BEGIN IMMEDIATE");
            const bool ok = bolla(d + 1);
            sqlite3_reset(ordine);
            if (!ok) {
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

void BM_BolleDaOrdiniNude(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(); }, [&state](sqlite3 *db) {
        if (!Nude(db).tutte())
            state.SkipWithError("the hand-written run failed");
    });
}

} // namespace

BENCHMARK(BM_BolleDaOrdiniNude)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BolleDaOrdini)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
