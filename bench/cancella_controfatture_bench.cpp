// Deleting supplier invoices against hand-written statements through the
// raw SQLite C API doing the same writes, on the same data: 2,000 invoices
// of 10 lines each, every one holding a reference line naming the
// delivery note it imported, 4 lines taken over from that note and 5 lines
// of its own, and made from a supplier order.  Each invoice goes in one
// transaction: its own lines' postings taken back from the journal onto
// the item and barcode counters, the taken-over lines' postings returned
// to the note, the conversions forgotten, lines and header deleted, the
// note invoiceable again, the order open again and the series released.
// Every run starts from a fresh copy of the same database.

#include "copie_banco.h"

#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Fatture = 2000;
constexpr int Riprese = 4;
constexpr int Proprie = 5;
constexpr int Articoli = 5000;
constexpr int Anno = 2026;

QString codice(int i) { return QStringLiteral("ART%1").arg(i, 7, 10, QLatin1Char('0')); }
QString ean(int i) { return QStringLiteral("80%1").arg(i, 11, 10, QLatin1Char('0')); }
int articolo(int f, int r) { return int((qint64(f) * 10 + r) * 7919 % Articoli); }

documents::RigaDocumento rigaArticolo(int i, double quantita)
{
    documents::RigaDocumento r;
    r.campi = {{QStringLiteral("tipmov"), QStringLiteral("AR")}, {QStringLiteral("articoli"), codice(i)},
               {QStringLiteral("eanrig"), ean(i)}, {QStringLiteral("quantita"), quantita},
               {QStringLiteral("quanci"), quantita}, {QStringLiteral("costof"), 2.5}};
    return r;
}

struct Modello {
    QTemporaryDir dir;
    QString path;

    Modello()
    {
        path = dir.path() + QStringLiteral("/modello.db");
        registraTutto();
        auto db = *Database::open(path, OpenMode::Create);
        (void)bringUpToDate(db, schemaProgramma(), Store::Company);
        Transaction tx(db);
        for (int i = 0; i < Articoli; ++i) {
            (void)db.insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), codice(i)},
                                                        {QStringLiteral("desart"), QStringLiteral("ARTICOLO")},
                                                        {QStringLiteral("qgia"), 1000}, {QStringLiteral("valgia"), 10000},
                                                        {QStringLiteral("cosmp"), 10}});
            (void)db.insert(QStringLiteral("codean"), {{QStringLiteral("eanare"), ean(i)}, {QStringLiteral("codare"), codice(i)},
                                                       {QStringLiteral("egia"), 1000}});
        }
        (void)db.exec(QStringLiteral("DELETE FROM numeri WHERE tipo = 'FF' AND anno = ?"), {Anno});
        (void)db.insert(QStringLiteral("numeri"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("tipo"), QStringLiteral("FF")},
                                                   {QStringLiteral("anno"), Anno}, {QStringLiteral("ultnum"), Fatture}});
        for (int f = 0; f < Fatture; ++f) {
            notaRicevuta(db, f);
            fattura(db, f);
        }
        if (!tx.commit())
            std::abort();
    }

    // The supplier order 2f+1 received into its note; the order 2f+2
    // invoiced directly.
    static void notaRicevuta(const Database &db, int f)
    {
        for (int k = 1; k <= 2; ++k)
            (void)db.insert(QStringLiteral("testao"),
                            {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), Anno}, {QStringLiteral("numero"), 2 * f + k},
                             {QStringLiteral("dataor"), QStringLiteral("2026-03-10")}, {QStringLiteral("codfor"), 5},
                             {QStringLiteral("tipodoc"), QStringLiteral("DDTACQ")},
                             {QStringLiteral("fl2ts"), k == 1 ? QStringLiteral("O") : QStringLiteral("F")}});
        for (int r = 1; r <= Riprese; ++r) {
            const int i = articolo(f, r);
            (void)db.insert(QStringLiteral("ordini"),
                            {{QStringLiteral("codutente"), 1}, {QStringLiteral("bannoc"), Anno}, {QStringLiteral("bnumer"), 2 * f + 1},
                             {QStringLiteral("bns"), r}, {QStringLiteral("tipmov"), QStringLiteral("AR")},
                             {QStringLiteral("articoli"), codice(i)}, {QStringLiteral("eanrig"), ean(i)},
                             {QStringLiteral("quantita"), 3}, {QStringLiteral("quanci"), 0}, {QStringLiteral("costof"), 2.0}});
        }
        documents::SalvataggioDocumento s;
        documents::applica(purchases::orders::regoleOrdiniFornitori(), s);
        s.chiave = {1, Anno, 2 * f + 1};
        s.azione = documents::Azione::Ricevi;
        s.testata = Values{{QStringLiteral("numbol"), QStringLiteral("B%1").arg(f)},
                           {QStringLiteral("datbol"), QStringLiteral("2026-03-15")}};
        s.stato = {{QStringLiteral("fl2ts"), QStringLiteral("B")}};
        for (int r = 1; r <= Riprese; ++r)
            s.righe.append({r, {{QStringLiteral("quanci"), 3}}, std::nullopt});
        s.magazzino = items::Documento::OrdineInBollaFornitore;
        if (!documents::salva(db, s))
            std::abort();
    }

    // Invoice f+1: the note imported (reference line, lines taken over),
    // then lines of its own; the note marked invoiced.
    static void fattura(const Database &db, int f)
    {
        (void)db.insert(QStringLiteral("testaof"),
                        {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), Anno}, {QStringLiteral("numero"), f + 1},
                         {QStringLiteral("dataor"), QStringLiteral("2026-03-20")}, {QStringLiteral("codfor"), 5},
                         {QStringLiteral("tipodoc"), QStringLiteral("FATTACQIMM")}, {QStringLiteral("annord"), Anno},
                         {QStringLiteral("numord"), 2 * f + 2}});
        documents::SalvataggioDocumento s;
        documents::applica(purchases::invoices::regoleFattureFornitori(), s);
        s.chiave = {1, Anno, f + 1};
        documents::RigaDocumento riferimento;
        riferimento.campi = {{QStringLiteral("tipmov"), QStringLiteral("NO")}, {QStringLiteral("annobo"), Anno},
                             {QStringLiteral("numbol"), 2 * f + 1}};
        s.righe.append(riferimento);
        for (int r = 1; r <= Riprese; ++r) {
            documents::RigaDocumento l = rigaArticolo(articolo(f, r), 3);
            l.origine = documents::RigaOrigine{QStringLiteral("ordini"), Anno, 2 * f + 1, r};
            s.righe.append(l);
        }
        s.disposizioneOrigine = purchases::orders::disposizioneOrdiniFornitori();
        s.magazzino = items::Documento::ImportBolleInFattura;
        if (!documents::salva(db, s))
            std::abort();
        documents::SalvataggioDocumento p;
        documents::applica(purchases::invoices::regoleFattureFornitori(), p);
        p.chiave = {1, Anno, f + 1};
        for (int r = 0; r < Proprie; ++r)
            p.righe.append(rigaArticolo(articolo(f, Riprese + 1 + r), 1 + r % 3));
        p.magazzino = items::Documento::RigaFatturaFornitore;
        if (!documents::salva(db, p))
            std::abort();
        (void)db.exec(QStringLiteral("UPDATE testao SET fl2ts = 'F', fl3ts = 'F' WHERE codutente = 1 AND anno = ? AND numero = ?"),
                      {Anno, 2 * f + 1});
    }

    QString copia() const
    {
        const QString lavoro = dir.path() + QStringLiteral("/lavoro.db");
        (void)eliminaDatabase(lavoro);
        (void)copiaDatabase(path, lavoro);
        return lavoro;
    }
};

Modello &modello()
{
    static Modello m;
    return m;
}

// From the last number down, so each deletion releases the series.
bool cancellaFatture(const Database &db)
{
    for (int f = Fatture; f >= 1; --f)
        if (!purchases::invoices::eliminaFattura(db, {1, Anno, f}))
            return false;
    return true;
}

void BM_CancellaFatture(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(); }, cancellaFatture);
}
BENCHMARK(BM_CancellaFatture)->Unit(benchmark::kMillisecond);

// The same writes by hand.
void BM_CancellaFattureNude(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(); }, [](sqlite3 *db) {
        sqlite3_stmt *testata = prepara(db, "SELECT tipodoc, annord, numord, fl1ts FROM testaof WHERE codutente = 1 AND anno = ?1 "
                                            "AND numero = ?2");
        sqlite3_stmt *tipo = prepara(db, "SELECT maga, numeratore FROM tipodoc WHERE coddoc = ?1");
        sqlite3_stmt *riferimenti = prepara(db, "SELECT annobo, numbol FROM ordinif WHERE codutente = 1 AND bannoc = ?1 AND "
                                                "bnumer = ?2 AND tipmov = 'NO' AND COALESCE(numbol, 0) <> 0");
        sqlite3_stmt *riprese = prepara(db, "SELECT rigadst, annori, numori, rigaori FROM conversioni WHERE codute = 1 AND "
                                            "tabdst = 'ordinif' AND annodst = ?1 AND numdst = ?2");
        sqlite3_stmt *sposta = prepara(db, "UPDATE movimag SET tabdoc = 'ordini', numero = ?3, riga = ?4 WHERE tabdoc = "
                                           "'ordinif' AND codute = 1 AND anno = ?1 AND numero = ?2 AND riga = ?5");
        sqlite3_stmt *giornale = prepara(db, "SELECT riga, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, "
                                             "eres, even, egia FROM movimag WHERE tabdoc = 'ordinif' AND codute = 1 AND "
                                             "anno = ?1 AND numero = ?2 AND COALESCE(stornata, '') <> 'S'");
        sqlite3_stmt *art = prepara(db, "UPDATE articoli SET qinv = COALESCE(qinv, 0) - ?1, qacq = COALESCE(qacq, 0) - ?2, "
                                        "qven = COALESCE(qven, 0) - ?3, qres = COALESCE(qres, 0) - ?4, qgia = COALESCE(qgia, 0) - ?5, "
                                        "valgia = COALESCE(valgia, 0) - ?6, cosmp = CASE WHEN COALESCE(qgia, 0) - ?5 <> 0 THEN "
                                        "(COALESCE(valgia, 0) - ?6) / (COALESCE(qgia, 0) - ?5) ELSE cosmp END WHERE codart = ?7");
        sqlite3_stmt *bar = prepara(db, "UPDATE codean SET einv = COALESCE(einv, 0) - ?1, eacq = COALESCE(eacq, 0) - ?2, "
                                        "eres = COALESCE(eres, 0) - ?3, even = COALESCE(even, 0) - ?4, egia = COALESCE(egia, 0) - ?5 "
                                        "WHERE eanare = ?6");
        sqlite3_stmt *segna = prepara(db, "INSERT OR REPLACE INTO movimag (tabdoc, codute, anno, numero, riga, voce, "
                                          "datadoc, tipodoc, parte, stornata) VALUES ('ordinif', 1, ?1, ?2, ?3, 'Q', "
                                          "'2026-03-20', 'CancellaFatturaFornitore', 5, 'S')");
        sqlite3_stmt *togliGiornale = prepara(db, "DELETE FROM movimag WHERE tabdoc = 'ordinif' AND codute = 1 AND anno = ?1 "
                                                  "AND numero = ?2 AND riga = ?3");
        sqlite3_stmt *righe = prepara(db, "DELETE FROM ordinif WHERE codutente = 1 AND bannoc = ?1 AND bnumer = ?2");
        sqlite3_stmt *conversioni = prepara(db, "DELETE FROM conversioni WHERE codute = 1 AND tabori = 'ordinif' AND "
                                                "annori = ?1 AND numori = ?2");
        sqlite3_stmt *destinazioni = prepara(db, "DELETE FROM conversioni WHERE codute = 1 AND tabdst = 'ordinif' AND "
                                                 "annodst = ?1 AND numdst = ?2");
        sqlite3_stmt *togli = prepara(db, "DELETE FROM testaof WHERE codutente = 1 AND anno = ?1 AND numero = ?2");
        sqlite3_stmt *serie = prepara(db, "UPDATE numeri SET ultnum = ultnum - 1 WHERE codutente = 1 AND tipo = ?1 AND "
                                          "anno = ?2 AND ultnum = ?3");
        sqlite3_stmt *nota = prepara(db, "UPDATE testao SET fl2ts = ?3, fl3ts = NULL WHERE codutente = 1 AND anno = ?1 AND "
                                         "numero = ?2 AND fl2ts = 'F'");
        for (int f = Fatture; f >= 1; --f) {
            esegui(db, "BEGIN IMMEDIATE");
            sqlite3_bind_int(testata, 1, Anno);
            sqlite3_bind_int(testata, 2, f);
            int annord = 0, numord = 0;
            QByteArray tipodoc;
            if (sqlite3_step(testata) == SQLITE_ROW) {
                tipodoc = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(testata, 0)));
                annord = sqlite3_column_int(testata, 1);
                numord = sqlite3_column_int(testata, 2);
            }
            sqlite3_reset(testata);
            testo(tipo, 1, tipodoc.trimmed());
            QByteArray numeratore;
            if (sqlite3_step(tipo) == SQLITE_ROW)
                numeratore = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(tipo, 1)));
            sqlite3_reset(tipo);
            QList<std::pair<int, int>> note;
            sqlite3_bind_int(riferimenti, 1, Anno);
            sqlite3_bind_int(riferimenti, 2, f);
            while (sqlite3_step(riferimenti) == SQLITE_ROW)
                note.append({sqlite3_column_int(riferimenti, 0), sqlite3_column_int(riferimenti, 1)});
            sqlite3_reset(riferimenti);
            // The taken-over lines give their posting back to the note.
            sqlite3_bind_int(riprese, 1, Anno);
            sqlite3_bind_int(riprese, 2, f);
            QList<std::array<int, 3>> spostate;
            while (sqlite3_step(riprese) == SQLITE_ROW)
                spostate.append({sqlite3_column_int(riprese, 0), sqlite3_column_int(riprese, 2),
                                 sqlite3_column_int(riprese, 3)});
            sqlite3_reset(riprese);
            for (const auto &[riga, numori, rigaori] : spostate) {
                sqlite3_bind_int(sposta, 1, Anno);
                sqlite3_bind_int(sposta, 2, f);
                sqlite3_bind_int(sposta, 3, numori);
                sqlite3_bind_int(sposta, 4, rigaori);
                sqlite3_bind_int(sposta, 5, riga);
                sqlite3_step(sposta);
                sqlite3_reset(sposta);
                sqlite3_bind_int(segna, 1, Anno);
                sqlite3_bind_int(segna, 2, f);
                sqlite3_bind_int(segna, 3, riga);
                sqlite3_step(segna);
                sqlite3_reset(segna);
            }
            // The own lines' postings taken back.
            sqlite3_bind_int(giornale, 1, Anno);
            sqlite3_bind_int(giornale, 2, f);
            QList<int> proprie;
            while (sqlite3_step(giornale) == SQLITE_ROW) {
                proprie.append(sqlite3_column_int(giornale, 0));
                for (int c = 0; c < 6; ++c)
                    sqlite3_bind_double(art, c + 1, sqlite3_column_double(giornale, 3 + c));
                sqlite3_bind_value(art, 7, sqlite3_column_value(giornale, 1));
                sqlite3_step(art);
                sqlite3_reset(art);
                for (int c = 0; c < 5; ++c)
                    sqlite3_bind_double(bar, c + 1, sqlite3_column_double(giornale, 9 + c));
                sqlite3_bind_value(bar, 6, sqlite3_column_value(giornale, 2));
                sqlite3_step(bar);
                sqlite3_reset(bar);
            }
            sqlite3_reset(giornale);
            for (int riga : proprie) {
                sqlite3_bind_int(togliGiornale, 1, Anno);
                sqlite3_bind_int(togliGiornale, 2, f);
                sqlite3_bind_int(togliGiornale, 3, riga);
                sqlite3_step(togliGiornale);
                sqlite3_reset(togliGiornale);
                sqlite3_bind_int(segna, 1, Anno);
                sqlite3_bind_int(segna, 2, f);
                sqlite3_bind_int(segna, 3, riga);
                sqlite3_step(segna);
                sqlite3_reset(segna);
            }
            for (sqlite3_stmt *st : {righe, conversioni, destinazioni, togli}) {
                sqlite3_bind_int(st, 1, Anno);
                sqlite3_bind_int(st, 2, f);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            testo(serie, 1, numeratore.trimmed());
            sqlite3_bind_int(serie, 2, Anno);
            sqlite3_bind_int(serie, 3, f);
            sqlite3_step(serie);
            sqlite3_reset(serie);
            note.append({annord, numord});
            for (int k = 0; k < note.size(); ++k) {
                sqlite3_bind_int(nota, 1, note[k].first);
                sqlite3_bind_int(nota, 2, note[k].second);
                sqlite3_bind_text(nota, 3, k + 1 < note.size() ? "B" : "O", 1, SQLITE_STATIC);
                sqlite3_step(nota);
                sqlite3_reset(nota);
            }
            esegui(db, "COMMIT");
        }
        for (sqlite3_stmt *st : {testata, tipo, riferimenti, riprese, sposta, giornale, art, bar, segna, togliGiornale,
                                 righe, conversioni, destinazioni, togli, serie, nota})
            sqlite3_finalize(st);
    });
}
BENCHMARK(BM_CancellaFattureNude)->Unit(benchmark::kMillisecond);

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
