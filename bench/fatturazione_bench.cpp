// Deferred invoicing of 10,000 delivery notes of 10 lines for 500
// customers (20 notes each), every line with the barcode of an item and
// its stock posting in the journal, against hand-written statements
// through the raw SQLite C API doing the same reads and writes with the
// same transaction per invoice.  The run is called as "Crea Fatture" calls
// it, its progress feeding a progress bar on the offscreen platform.  Both
// report the delivery-note lines invoiced per second.  Every run starts
// from a fresh copy of the same database, whose notes were made from
// orders by the program's own conversion, so the journal rows the run
// moves are the ones the program writes.  Three runs of each, in turn,
// each program run set against the hand-written run just before it.

#include "copie_banco.h"
#include "schema_banco.h"
#include "admin/admin.h"
#include "commissions/commissions.h"
#include "customers/customers.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <vector>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Clienti = 500;
constexpr int BolleCliente = 20;
constexpr int Bolle = Clienti * BolleCliente;
constexpr int Righe = 10;
constexpr int Articoli = 10000;

QByteArray codice(int i) { return QByteArray("ART") + QByteArray::number(i).rightJustified(7, '0'); }
QByteArray ean(int i) { return QByteArray("80") + QByteArray::number(i).rightJustified(11, '0'); }
int articolo(int d, int r) { return int((qint64(d) * Righe + r) * 7919 % Articoli); }
double quantita(int r) { return 1 + r % 3; }
double prezzo(int r) { return 15 + r % 4 * 2.5; }
const char *iva(int r) { return r % 3 == 0 ? "10" : "22"; }
// Each customer's notes are spread over the run, as days of deliveries are.
int cliente(int d) { return d % Clienti + 1; }

documents::DatiTrasporto trasporto()
{
    documents::DatiTrasporto d;
    d.data = QDate(2026, 3, 10);
    d.uscita = QDate(2026, 3, 11);
    d.ora = QTime(8, 30);
    d.colli = 4;
    d.peso = 12.5;
    d.aspetto = QStringLiteral("A VISTA");
    d.porto = QStringLiteral("FRANCO");
    d.acura = QStringLiteral("MITTENTE");
    d.causa = QStringLiteral("VENDITA");
    d.gestione = QStringLiteral("B");
    return d;
}

// The model: items and barcodes, customers, the orders written by hand,
// then each order made into its delivery note by the program's conversion
// (lines copied, stock unloaded, journal written).
struct Modello {
    QTemporaryDir dir;
    QString path;
    Modello()
    {
        QElapsedTimer orologio;
        orologio.start();
        path = dir.path() + QStringLiteral("/modello.db");
        {
            (void)banco::creaArchivioDocumenti(path);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        esegui(db, "BEGIN IMMEDIATE");
        sqlite3_stmt *a = prepara(db, "INSERT INTO articoli (codart, desart, prisec, qven, qgia, valgia, cosmp, cofart) "
                                      "VALUES (?, 'ARTICOLO', 1, 0, 1000000, 10000000, 10, 9)");
        sqlite3_stmt *e = prepara(db, "INSERT INTO codean (eanare, codare, desfor, econv, even, egia) "
                                      "VALUES (?, ?, 'FORNITORE', 0, 0, 1000000)");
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
        sqlite3_stmt *c = prepara(db, "INSERT INTO clienti (codcliente, dsccliente, stato, codlis) "
                                      "VALUES (?1, 'CLIENTE ' || ?1, 'A', '001')");
        for (int k = 1; k <= Clienti; ++k) {
            sqlite3_bind_int(c, 1, k);
            sqlite3_step(c);
            sqlite3_reset(c);
        }
        sqlite3_finalize(c);
        sqlite3_stmt *t = prepara(db, "INSERT INTO testa (codutente, anno, numero, dataor, cliente, dsccliente, codsede, "
                                      "codlis, agente, commesso, codpagamento, codrep, flagfa) "
                                      "VALUES (1, 2026, ?1, '2026-03-01', ?2, 'CLIENTE ' || ?2, 0, '001', 3, 2, 4, 9, 'L')");
        sqlite3_stmt *m = prepara(db, "INSERT INTO movimenti (codute, bannoc, bnumer, bns, tipmov, articoli, eanrig, "
                                      "unitam, quantita, prezzo, sconto, totrig, iva, descrizione, bflag1, taglia) "
                                      "VALUES (1, 2026, ?, ?, 'AR', ?, ?, 'PZ', ?, ?, 0, ?, ?, 'RIGA', 'V', '')");
        for (int d = 0; d < Bolle; ++d) {
            sqlite3_bind_int(t, 1, d + 1);
            sqlite3_bind_int(t, 2, cliente(d));
            sqlite3_step(t);
            sqlite3_reset(t);
            for (int r = 0; r < Righe; ++r) {
                const int i = articolo(d, r);
                sqlite3_bind_int(m, 1, d + 1);
                sqlite3_bind_int(m, 2, r + 1);
                testo(m, 3, codice(i));
                testo(m, 4, ean(i));
                sqlite3_bind_double(m, 5, quantita(r));
                sqlite3_bind_double(m, 6, prezzo(r));
                sqlite3_bind_double(m, 7, quantita(r) * prezzo(r));
                testo(m, 8, iva(r));
                sqlite3_step(m);
                sqlite3_reset(m);
            }
        }
        sqlite3_finalize(t);
        sqlite3_finalize(m);
        esegui(db, "INSERT INTO listini (codlis, dsclistino) VALUES ('001', 'BASE')");
        esegui(db, "INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22), "
                   "('10', 'IVA 10', 10)");
        esegui(db, "DELETE FROM numeri");
        esegui(db, "INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2026, 0), (1, 'FA', 2026, 0)");
        esegui(db, "COMMIT");
        sqlite3_close(db);

        auto lavoro = Database::openSeparate(path, OpenMode::Existing);
        if (!lavoro) {
            std::fprintf(stderr, "%s\n", qPrintable(lavoro.error()));
            std::abort();
        }
        sales::delivery::CreazioneBolla b;
        b.anno = 2026;
        b.serie = QStringLiteral("BO");
        b.trasporto = trasporto();
        b.oggi = QDate(2026, 3, 10);
        // The conversions join one transaction per thousand notes: the
        // model is built once, and its disk writes are not what is timed.
        std::optional<Transaction> blocco;
        for (int d = 0; d < Bolle; ++d) {
            if (d % 1000 == 0)
                blocco.emplace(*lavoro);
            b.ordine = {1, 2026, d + 1};
            if (auto fatta = sales::delivery::creaBollaDaOrdine(*lavoro, b); !fatta) {
                std::fprintf(stderr, "order %d: %s\n", d + 1, qPrintable(fatta.error()));
                std::abort();
            }
            if (d % 1000 == 999 && !blocco->commit().ok()) {
                std::fprintf(stderr, "commit failed\n");
                std::abort();
            }
        }
        std::fprintf(stderr, "model: %d delivery notes made in %.1f s\n", Bolle, double(orologio.elapsed()) / 1000);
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

sales::invoicing::SelezioneFatturazione selezione()
{
    sales::invoicing::SelezioneFatturazione s;
    s.societa = 1;
    s.dal = QDate(2026, 3, 1);
    s.al = QDate(2026, 3, 31);
    s.dataFattura = QDate(2026, 3, 31);
    s.anno = 2026;
    return s;
}

// Both runs must leave the same work done: an invoice per customer, a
// reference line and the copied lines of every note, every posting moved
// to an invoice line with its conversion, every note invoiced.
// True when the run left the expected work done; what differs is printed.
bool controllaLavoro(const QByteArray &path)
{
    bool ok = true;
    sqlite3 *db = nullptr;
    sqlite3_open(path.constData(), &db);
    const std::pair<const char *, qint64> attesi[] = {
        {"SELECT COUNT(*) FROM fatte", Clienti},
        {"SELECT COUNT(*) FROM fatmo", qint64(Bolle) * (Righe + 1)},
        {"SELECT COUNT(*) FROM movimag WHERE tabdoc = 'fatmo' AND COALESCE(stornata, '') <> 'S' AND quantita <> 0",
         qint64(Bolle) * Righe},
        // The reference lines' postings of nothing.
        {"SELECT COUNT(*) FROM movimag WHERE tabdoc = 'fatmo'", qint64(Bolle) * (Righe + 1)},
        {"SELECT COUNT(*) FROM movimag WHERE tabdoc = 'bolmo' AND COALESCE(stornata, '') <> 'S'", 0},
        {"SELECT COUNT(*) FROM conversioni WHERE tabdst = 'fatmo' AND spostata = 'S'", qint64(Bolle) * Righe},
        {"SELECT COUNT(*) FROM bolte WHERE flagfa = 'F'", Bolle},
        {"SELECT COUNT(*) FROM fatte WHERE totimp <= 0 OR totiva <= 0", 0},
    };
    for (const auto &[sql, atteso] : attesi) {
        sqlite3_stmt *st = prepara(db, sql);
        const qint64 n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        if (n != atteso) {
            std::fprintf(stderr, "%s: %lld, expected %lld\n", sql, static_cast<long long>(n), static_cast<long long>(atteso));
            ok = false;
        }
    }
    sqlite3_close(db);
    return ok;
}

void righeAlSecondo(benchmark::State &state)
{
    // Per second of wall-clock time, as the run is timed.
    state.counters["righe/s"] =
        benchmark::Counter(double(state.iterations()) * Bolle * Righe, benchmark::Counter::kIsRate);
}

// Hand-written, per customer in one transaction: the customer read, the
// number read from the series and raised, the header copied from its first
// note; per note its state read, the reference line, its lines copied by
// one INSERT ... SELECT, its journal rows moved to the invoice lines by one
// UPDATE with the mark left on each note line (as the program leaves it),
// the reference line's posting of nothing (as the program records it),
// its conversion rows, its mark; then one GROUP BY over the invoice lines
// for the VAT summary and the header's update with slots and totals.
struct Nuda {
    sqlite3 *db;
    sqlite3_stmt *bolle, *aliquote, *ditta, *cliente, *bolla, *leggiNumero, *scriviNumero, *testata, *riferimento,
        *nulla, *righe, *sposta, *segni, *conversioni, *stato, *riepilogo, *totali;
    QHash<QByteArray, double> perce;
    qint64 parte = 0;       // the invoice's customer

    explicit Nuda(sqlite3 *d) : db(d)
    {
        bolle = prepara(db, "SELECT cliente, anno, numero FROM bolte WHERE codutente = 1 AND flagfa = 'B' "
                            "AND dataor >= '2026-03-01' AND dataor <= '2026-03-31' ORDER BY cliente, anno, numero");
        aliquote = prepara(db, "SELECT codali, perce FROM aliquote");
        ditta = prepara(db, "SELECT ivabol FROM utenti WHERE codutente = 1");
        cliente = prepara(db, "SELECT dsccliente, bolli, impbol, unica FROM clienti WHERE codcliente = ?");
        bolla = prepara(db, "SELECT flagfa, dataor FROM bolte WHERE codutente = 1 AND anno = ? AND numero = ?");
        leggiNumero = prepara(db, "SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'FA' AND anno = 2026");
        scriviNumero = prepara(db, "UPDATE numeri SET ultnum = ? WHERE codutente = 1 AND tipo = 'FA' AND anno = 2026");
        testata = prepara(db, "INSERT INTO fatte (codutente, anno, numero, dataor, tipodoc, causa, fl1ts, bolli, ivabol, "
                              "imsbol, dsccliente, cliente, codsede, dscsede, regis, commesso, codlis, agente, "
                              "codpagamento) SELECT 1, 2026, ?1, '2026-03-31', 'FATTDIFF     ', 'Vendita', 'F', 0, '', "
                              "0, dsccliente, cliente, codsede, dscsede, regis, commesso, codlis, agente, codpagamento "
                              "FROM bolte WHERE codutente = 1 AND anno = ?2 AND numero = ?3");
        riferimento = prepara(db, "INSERT INTO fatmo (codute, bannoc, bnumer, bns, bdator, tipmov, descrizione, articoli, "
                                  "unitam, iva, annobo, numbo, databo) VALUES (1, 2026, ?1, ?2, '2026-03-31', 'NO', ?3, "
                                  "' ', '  ', '0', ?4, ?5, ?6)");
        // The program records a posting of nothing for a line that moves
        // nothing, so that taking it back later moves nothing either.
        nulla = prepara(db, "INSERT INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, fattore, "
                            "variante, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, eres, even, "
                            "egia, datadoc, tipodoc, parte, stornata) VALUES ('fatmo', 1, 2026, ?1, ?2, 'Q', '', 0, 1, "
                            "'', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '2026-03-31', 'EditorFatture', ?3, '')");
        righe = prepara(db, "INSERT INTO fatmo (codute, bannoc, bnumer, bns, bdator, tipmov, bflag1, articoli, "
                            "descrizione, unitam, iva, imballo, prezzo, costof, cosmp, quantita, bflag2, totrig, eanrig, "
                            "colli, codafo, scopro, przpro, sconto, commesso, dsccolore, taglia, desfor, desgru, annobo, "
                            "numbo, databo) SELECT 1, 2026, ?1, bns + ?2, '2026-03-31', 'AR', 'V', articoli, "
                            "descrizione, unitam, iva, imballo, prezzo, costof, cosmp, quantita, bflag2, totrig, eanrig, "
                            "colli, codafo, scopro, przpro, sconto, commesso, dsccolore, taglia, desfor, desgru, ?3, ?4, "
                            "?5 FROM bolmo WHERE codute = 1 AND bannoc = ?3 AND bnumer = ?4 ORDER BY bns");
        sposta = prepara(db, "UPDATE movimag SET tabdoc = 'fatmo', anno = 2026, numero = ?1, riga = riga + ?2 "
                             "WHERE tabdoc = 'bolmo' AND codute = 1 AND anno = ?3 AND numero = ?4 "
                             "AND COALESCE(stornata, '') <> 'S'");
        segni = prepara(db, "INSERT INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, fattore, "
                            "variante, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, eres, even, "
                            "egia, datadoc, tipodoc, parte, stornata) SELECT 'bolmo', 1, ?3, ?4, riga - ?2, 'Q', '', 0, "
                            "1, '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, datadoc, tipodoc, parte, 'S' FROM movimag "
                            "WHERE tabdoc = 'fatmo' AND codute = 1 AND anno = 2026 AND numero = ?1 AND riga > ?2 "
                            "AND voce = 'Q'");
        conversioni = prepara(db, "INSERT INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, annodst, "
                                  "numdst, rigadst, spostata) SELECT 'bolmo', 1, ?3, ?4, bns, 'fatmo', 2026, ?1, "
                                  "bns + ?2, 'S' FROM bolmo WHERE codute = 1 AND bannoc = ?3 AND bnumer = ?4");
        stato = prepara(db, "UPDATE bolte SET flagfa = 'F' WHERE codutente = 1 AND anno = ? AND numero = ? "
                            "AND flagfa = 'B'");
        riepilogo = prepara(db, "SELECT iva, SUM(totrig) FROM fatmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? "
                                "AND tipmov = 'AR' GROUP BY iva ORDER BY MIN(bns)");
        totali = prepara(db, "UPDATE fatte SET iva01 = ?1, iva02 = ?2, iva03 = ?3, iva04 = ?4, iva05 = ?5, iva06 = ?6, "
                             "iva07 = ?7, imp01 = ?8, imp02 = ?9, imp03 = ?10, imp04 = ?11, imp05 = ?12, imp06 = ?13, "
                             "imp07 = ?14, ims01 = ?15, ims02 = ?16, ims03 = ?17, ims04 = ?18, ims05 = ?19, "
                             "ims06 = ?20, ims07 = ?21, totimp = ?22, totiva = ?23, totale = ?24 "
                             "WHERE codutente = 1 AND anno = 2026 AND numero = ?25");
    }
    ~Nuda()
    {
        for (sqlite3_stmt *st : {bolle, aliquote, ditta, cliente, bolla, leggiNumero, scriviNumero, testata, riferimento,
                                 nulla, righe, sposta, segni, conversioni, stato, riepilogo, totali})
            sqlite3_finalize(st);
    }
    Nuda(const Nuda &) = delete;
    Nuda &operator=(const Nuda &) = delete;

    static bool fatto(sqlite3_stmt *st)
    {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    static double arrotonda(double v, double scala) { return std::nearbyint(v * scala) / scala; }

    // The note's reference line at `riga`, its lines after it; the answer
    // is how many lines it had (-1: a failure).
    int nota(qint64 numero, int riga, int anno, qint64 bollaNr)
    {
        sqlite3_bind_int(bolla, 1, anno);
        sqlite3_bind_int64(bolla, 2, bollaNr);
        if (sqlite3_step(bolla) != SQLITE_ROW) {
            sqlite3_reset(bolla);
            return -1;
        }
        const QByteArray data(reinterpret_cast<const char *>(sqlite3_column_text(bolla, 1)));
        const bool daFatturare = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(bolla, 0)), "B") == 0;
        sqlite3_reset(bolla);
        if (!daFatturare)
            return -1;
        const QDate giorno = QDate::fromString(QString::fromLatin1(data.left(10)), Qt::ISODate);
        const QByteArray testoRif = "Rif. DDT N\xc2\xb0 " + QByteArray::number(bollaNr) + "  Del  " +
                                    giorno.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        sqlite3_bind_int64(riferimento, 1, numero);
        sqlite3_bind_int(riferimento, 2, riga);
        testo(riferimento, 3, testoRif);
        sqlite3_bind_int(riferimento, 4, anno);
        sqlite3_bind_int64(riferimento, 5, bollaNr);
        testo(riferimento, 6, data);
        if (!fatto(riferimento))
            return -1;
        sqlite3_bind_int64(nulla, 1, numero);
        sqlite3_bind_int(nulla, 2, riga);
        sqlite3_bind_int64(nulla, 3, parte);
        if (!fatto(nulla))
            return -1;
        for (sqlite3_stmt *st : {righe, sposta, segni, conversioni}) {
            sqlite3_bind_int64(st, 1, numero);
            sqlite3_bind_int(st, 2, riga);
            sqlite3_bind_int(st, 3, anno);
            sqlite3_bind_int64(st, 4, bollaNr);
        }
        testo(righe, 5, data);
        if (!fatto(righe))
            return -1;
        const int copiate = sqlite3_changes(db);
        if (!fatto(sposta) || !fatto(segni) || !fatto(conversioni))
            return -1;
        sqlite3_bind_int(stato, 1, anno);
        sqlite3_bind_int64(stato, 2, bollaNr);
        return fatto(stato) ? copiate : -1;
    }

    bool fattura(qint64 cli, const std::vector<std::pair<int, qint64>> &note)
    {
        sqlite3_bind_int64(cliente, 1, cli);
        if (sqlite3_step(cliente) != SQLITE_ROW) {
            sqlite3_reset(cliente);
            return false;
        }
        sqlite3_reset(cliente);
        parte = cli;
        if (sqlite3_step(leggiNumero) != SQLITE_ROW) {
            sqlite3_reset(leggiNumero);
            return false;
        }
        const qint64 numero = sqlite3_column_int64(leggiNumero, 0) + 1;
        sqlite3_reset(leggiNumero);
        sqlite3_bind_int64(scriviNumero, 1, numero);
        if (!fatto(scriviNumero))
            return false;
        sqlite3_bind_int64(testata, 1, numero);
        sqlite3_bind_int(testata, 2, note.front().first);
        sqlite3_bind_int64(testata, 3, note.front().second);
        if (!fatto(testata))
            return false;
        int riga = 0;
        for (const auto &[anno, bollaNr] : note) {
            const int copiate = nota(numero, ++riga, anno, bollaNr);
            if (copiate < 0)
                return false;
            riga += copiate;
        }
        // The VAT summary in slots of 4 decimals; the totals to the cent.
        sqlite3_bind_int64(riepilogo, 1, numero);
        int slot = 0;
        double totimp = 0, totiva = 0;
        for (int k = 1; k <= 21; ++k)
            sqlite3_bind_null(totali, k);
        while (sqlite3_step(riepilogo) == SQLITE_ROW && slot < 7) {
            const QByteArray codiceIva(reinterpret_cast<const char *>(sqlite3_column_text(riepilogo, 0)));
            const double imponibile = arrotonda(sqlite3_column_double(riepilogo, 1), 1e4);
            const double imposta = arrotonda(imponibile * perce.value(codiceIva) / 100, 1e4);
            testo(totali, slot + 1, codiceIva);
            sqlite3_bind_double(totali, slot + 8, imponibile);
            sqlite3_bind_double(totali, slot + 15, imposta);
            totimp += imponibile;
            totiva += imposta;
            ++slot;
        }
        sqlite3_reset(riepilogo);
        for (; slot < 7; ++slot) {
            testo(totali, slot + 1, "  ");
            sqlite3_bind_double(totali, slot + 8, 0);
            sqlite3_bind_double(totali, slot + 15, 0);
        }
        totimp = arrotonda(totimp, 100);
        totiva = arrotonda(totiva, 100);
        sqlite3_bind_double(totali, 22, totimp);
        sqlite3_bind_double(totali, 23, totiva);
        sqlite3_bind_double(totali, 24, totimp + totiva);
        sqlite3_bind_int64(totali, 25, numero);
        return fatto(totali);
    }

    bool tutte()
    {
        while (sqlite3_step(aliquote) == SQLITE_ROW)
            perce.insert(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(aliquote, 0))),
                         sqlite3_column_double(aliquote, 1));
        sqlite3_reset(aliquote);
        sqlite3_step(ditta);
        sqlite3_reset(ditta);
        std::map<qint64, std::vector<std::pair<int, qint64>>> perCliente;
        while (sqlite3_step(bolle) == SQLITE_ROW)
            perCliente[sqlite3_column_int64(bolle, 0)].emplace_back(sqlite3_column_int(bolle, 1),
                                                                     sqlite3_column_int64(bolle, 2));
        sqlite3_reset(bolle);
        int note = 0;
        for (const auto &[cli, elenco] : perCliente) {
            esegui(db, "BEGIN IMMEDIATE");
            if (!fattura(cli, elenco)) {
                std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
                esegui(db, "ROLLBACK");
                return false;
            }
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                return false;
            note += int(elenco.size());
        }
        return note == Bolle;
    }
};

// One run of the program's deferred invoicing on a fresh copy; its time in
// milliseconds, negative when it failed or left other work done.
double corsaProgramma(QProgressBar &barra)
{
    const QString path = modello().copia();
    bool riuscita = false;
    double ms = 0;
    {
        data::Database db = *data::Database::open(path);
        QElapsedTimer t;
        t.start();
        auto esito = sales::invoicing::fatturaBolle(db, selezione(), [&barra](int fatte, int totale) {
            barra.setMaximum(totale);
            barra.setValue(fatte);
        });
        ms = double(t.nsecsElapsed()) / 1e6;
        riuscita = esito && esito->bolle == Bolle && esito->interrotta.isEmpty();
        if (!riuscita)
            std::fprintf(stderr, "%s\n", esito ? qPrintable(esito->interrotta) : qPrintable(esito.error()));
    }
    data::Database::closeAll();
    return riuscita && controllaLavoro(QFile::encodeName(path)) ? ms : -1;
}

// The hand-written run on a fresh copy; its time in milliseconds,
// negative when it failed or left other work done.
double corsaNuda()
{
    const QString path = modello().copia();
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    QElapsedTimer t;
    t.start();
    const bool riuscita = Nuda(db).tutte();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return riuscita && controllaLavoro(QFile::encodeName(path)) ? ms : -1;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two figures, measured once for both entries.  The machine's speed
// drifts over a run (other work, its clock): each run of the program is
// set against the hand-written run just before it, and the program's
// figure is the median of those ratios times the hand-written median, so
// a slow spell weighs on both sides of a pair alike.
struct Coppie {
    double nuda = 0;
    double programma = 0;
    bool valide = true;
};

const Coppie &coppie()
{
    static const Coppie c = [] {
        Coppie r;
        QProgressBar barra;
        barra.show();
        std::vector<double> nude, rapporti;
        for (int i = 0; i < 3; ++i) {
            const double n = corsaNuda();
            const double p = corsaProgramma(barra);
            r.valide = r.valide && n > 0 && p > 0;
            nude.push_back(n);
            rapporti.push_back(p / n);
        }
        r.nuda = mediana(nude);
        r.programma = r.nuda * mediana(rapporti);
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, double ms)
{
    if (!coppie().valide)
        state.SkipWithError("a run failed or left different work done");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
    righeAlSecondo(state);
}

void BM_FatturazioneDifferitaNuda(benchmark::State &state) { riporta(state, coppie().nuda); }
void BM_FatturazioneDifferita(benchmark::State &state) { riporta(state, coppie().programma); }

} // namespace

BENCHMARK(BM_FatturazioneDifferitaNuda)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_FatturazioneDifferita)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    modello();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    data::Database::closeAll();
    return 0;
}
