// The whole road of the goods sold, timed stage by stage: orders of 10
// lines for 50 customers entered through the order's save (the header,
// then its lines by one save of the order), each order made into
// its delivery note by the conversion (stock unloaded, journal written),
// then every note invoiced by the deferred run.  The road is run at 500
// and at 2,000 orders on a fresh database each; the tool prints seconds
// and lines per second per stage, the totals and the growth from 500 to
// 2,000 orders, which should stay linear.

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
#include "sales/orders/righe_ordine.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <cstdlib>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Clienti = 50;
constexpr int Righe = 10;
constexpr int Articoli = 10000;

QString codice(int i) { return QStringLiteral("ART") + QString::number(i).rightJustified(7, QLatin1Char('0')); }
QString ean(int i) { return QStringLiteral("80") + QString::number(i).rightJustified(11, QLatin1Char('0')); }
int articolo(int d, int r) { return int((qint64(d) * Righe + r) * 7919 % Articoli); }
double quantita(int r) { return 1 + r % 3; }
double prezzo(int r) { return 15 + r % 4 * 2.5; }
QString iva(int r) { return r % 3 == 0 ? QStringLiteral("10") : QStringLiteral("22"); }

[[noreturn]] void ferma(const char *dove, const QString &errore)
{
    std::fprintf(stderr, "%s: %s\n", dove, qPrintable(errore));
    std::exit(2);
}

// A company database with items and barcodes, customers, the list, the
// VAT codes and the series of notes and invoices.
void preparaArchivio(const QString &path)
{
    auto db = Database::openSeparate(path, OpenMode::Create);
    if (!db)
        ferma("archive", db.error());
    if (auto s = bringUpToDate(*db, banco::schemaDocumenti(), Store::Company); !s)
        ferma("schema", s.error());
    Transaction tx(*db);
    for (int i = 0; i < Articoli; ++i) {
        (void)db->exec(QStringLiteral("INSERT INTO articoli (codart, desart, prisec, qven, qgia, valgia, cosmp, cofart) "
                                      "VALUES (?, 'ARTICOLO', 1, 0, 1000000, 10000000, 10, 9)"),
                       {codice(i)});
        (void)db->exec(QStringLiteral("INSERT INTO codean (eanare, codare, desfor, econv, even, egia) "
                                      "VALUES (?, ?, 'FORNITORE', 0, 0, 1000000)"),
                       {ean(i), codice(i)});
    }
    for (int k = 1; k <= Clienti; ++k)
        (void)db->exec(QStringLiteral("INSERT INTO clienti (codcliente, dsccliente, stato, codlis) VALUES (?, ?, 'A', '001')"),
                       {k, QStringLiteral("CLIENTE %1").arg(k)});
    (void)db->exec(QStringLiteral("INSERT INTO listini (codlis, dsclistino) VALUES ('001', 'BASE')"));
    (void)db->exec(QStringLiteral("INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22), "
                                  "('10', 'IVA 10', 10)"));
    (void)db->exec(QStringLiteral("DELETE FROM numeri"));
    (void)db->exec(QStringLiteral("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2026, 0), "
                                  "(1, 'FA', 2026, 0)"));
    if (auto c = tx.commit(); !c)
        ferma("archive", c.error());
}

// Each order as it is entered: the header's save, then its lines stored
// by one save of the order, as the quick-entry windows store them.
void inserisciOrdini(const Database &db, int ordini)
{
    for (int d = 0; d < ordini; ++d) {
        const int cliente = d % Clienti + 1;
        sales::orders::TestataOrdine t;
        t.chiave = {1, 2026, 0};
        t.data = QStringLiteral("01/03/2026");
        t.cliente = cliente;
        t.dsccliente = QStringLiteral("CLIENTE %1").arg(cliente);
        t.codlis = QStringLiteral("001");
        t.agente = 3;
        t.commesso = 2;
        t.codpagamento = 4;
        auto chiave = sales::orders::salvaTestata(db, t);
        if (!chiave)
            ferma("order", chiave.error());
        QList<sales::orders::RigaDaSalvare> righe;
        for (int r = 0; r < Righe; ++r) {
            const int i = articolo(d, r);
            sales::orders::RigaDaSalvare riga;
            riga.ordine = *chiave;
            riga.quantita = Decimal::fromDouble(quantita(r));
            riga.prezzo = Decimal::fromDouble(prezzo(r));
            riga.campi = {{QStringLiteral("articoli"), codice(i)},
                          {QStringLiteral("eanrig"), ean(i)},
                          {QStringLiteral("descrizione"), QStringLiteral("ARTICOLO")},
                          {QStringLiteral("iva"), iva(r)},
                          {QStringLiteral("unitam"), QStringLiteral("PZ")},
                          {QStringLiteral("bflag1"), QStringLiteral("V")}};
            righe.append(riga);
        }
        if (auto s = sales::orders::salvaRighe(db, *chiave, righe); !s)
            ferma("order lines", s.error());
    }
}

void bolleDaOrdini(const Database &db, int ordini)
{
    sales::delivery::CreazioneBolla c;
    c.anno = 2026;
    c.serie = QStringLiteral("BO");
    c.trasporto.data = QDate(2026, 3, 10);
    c.trasporto.uscita = QDate(2026, 3, 11);
    c.trasporto.ora = QTime(8, 30);
    c.trasporto.colli = 4;
    c.trasporto.causa = QStringLiteral("VENDITA");
    c.trasporto.gestione = QStringLiteral("B");
    c.oggi = QDate(2026, 3, 10);
    for (int d = 0; d < ordini; ++d) {
        c.ordine = {1, 2026, d + 1};
        if (auto b = sales::delivery::creaBollaDaOrdine(db, c); !b)
            ferma("delivery note", b.error());
    }
}

void fatture(const Database &db, int ordini)
{
    sales::invoicing::SelezioneFatturazione s;
    s.societa = 1;
    s.dal = QDate(2026, 3, 1);
    s.al = QDate(2026, 3, 31);
    s.dataFattura = QDate(2026, 3, 31);
    s.anno = 2026;
    auto e = sales::invoicing::fatturaBolle(db, s);
    if (!e)
        ferma("invoicing", e.error());
    if (!e->interrotta.isEmpty() || e->bolle != ordini)
        ferma("invoicing", e->interrotta.isEmpty() ? QStringLiteral("notes left out") : e->interrotta);
}

// Runs the road at `ordini` orders and prints its stages; the answer is
// the road's seconds.
double percorso(const QString &cartella, int ordini)
{
    const QString path = cartella + QStringLiteral("/percorso%1.db").arg(ordini);
    (void)vesk::data::eliminaDatabase(path);
    preparaArchivio(path);
    auto db = Database::openSeparate(path, OpenMode::Existing);
    if (!db)
        ferma("open", db.error());
    const double righe = double(ordini) * Righe;
    double totale = 0;
    double cpuTotale = 0;
    // Wall-clock seconds, and the processor's: the rest is the wait for
    // the disk at each commit.
    auto tappa = [&](const char *nome, auto &&lavoro) {
        QElapsedTimer t;
        t.start();
        const std::clock_t c = std::clock();
        lavoro(*db, ordini);
        const double s = double(t.nsecsElapsed()) / 1e9;
        const double cpu = double(std::clock() - c) / CLOCKS_PER_SEC;
        totale += s;
        cpuTotale += cpu;
        std::printf("percorso %5d ordini  %-8s %8.2f s  %9.0f righe/s  (cpu %.2f s)\n", ordini, nome, s, righe / s, cpu);
        std::fflush(stdout);
    };
    tappa("ordini", inserisciOrdini);
    tappa("bolle", bolleDaOrdini);
    tappa("fatture", fatture);
    std::printf("percorso %5d ordini  %-8s %8.2f s  %9.0f righe/s  (cpu %.2f s)\n", ordini, "totale", totale,
                righe / totale, cpuTotale);
    std::fflush(stdout);
    return totale;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cartella;
    // Each size three times, the best of each kept: one run of the small
    // road lasts a few seconds, and a single slow commit moved its figure,
    // and with it the growth, by a fifth.
    double piccolo = 0, grande = 0;
    for (int giro = 0; giro < 3; ++giro) {
        const double p = percorso(cartella.path(), 500);
        const double g = percorso(cartella.path(), 2000);
        piccolo = giro == 0 ? p : std::min(piccolo, p);
        grande = giro == 0 ? g : std::min(grande, g);
    }
    std::printf("percorso crescita 2000/500 ordini  %.2f\n", grande / piccolo);
    data::Database::closeAll();
    return 0;
}
