// Importing supplier delivery notes into invoices against hand-written
// statements through the raw SQLite C API doing the same writes, on the
// same data: 200 invoices, each of its own supplier, whose 10 marked notes
// of 50 received lines each (100,000 note lines) go into it.  Each invoice
// goes in one transaction: the invoice read and checked, the supplier's
// marked notes read with their lines, a reference line and a copy of every
// line written after the invoice's last, each copied line taking over its
// note line's posting (the journal row moved, the conversion recorded) and
// copying its costs into its item with the journal entry of the copy, and
// every note marked invoiced.  Every run starts from a fresh copy of the
// same database.

#include "copie_banco.h"

#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"
#include "purchases/invoices/importa_bolle.h"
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

constexpr int Fatture = 200;
constexpr int Bolle = 10;
constexpr int Righe = 50;
constexpr int Articoli = 5000;
constexpr int Anno = 2026;

QString codice(int i) { return QStringLiteral("ART%1").arg(i, 7, 10, QLatin1Char('0')); }
QString ean(int i) { return QStringLiteral("80%1").arg(i, 11, 10, QLatin1Char('0')); }
int articolo(qint64 nota, int r) { return int((nota * Righe + r) * 7919 % Articoli); }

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
        for (int f = 0; f < Fatture; ++f) {
            (void)db.insert(QStringLiteral("testaof"),
                            {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), Anno}, {QStringLiteral("numero"), f + 1},
                             {QStringLiteral("dataor"), QStringLiteral("2026-03-20")}, {QStringLiteral("codfor"), f + 1},
                             {QStringLiteral("dscfornitore"), QStringLiteral("FORNITORE")},
                             {QStringLiteral("tipodoc"), QStringLiteral("FATTACQIMM   ")}});
            for (int b = 0; b < Bolle; ++b)
                notaRicevuta(db, f, f * Bolle + b + 1);
        }
        if (!tx.commit())
            std::abort();
    }

    // Order `numero` of supplier f+1 received into its note, its goods
    // posted, and marked for the import.
    static void notaRicevuta(const Database &db, int f, qint64 numero)
    {
        (void)db.insert(QStringLiteral("testao"),
                        {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), Anno}, {QStringLiteral("numero"), numero},
                         {QStringLiteral("dataor"), QStringLiteral("2026-03-10")}, {QStringLiteral("codfor"), f + 1},
                         {QStringLiteral("dscfornitore"), QStringLiteral("FORNITORE")},
                         {QStringLiteral("tipodoc"), QStringLiteral("DDTACQ       ")}, {QStringLiteral("fl2ts"), QStringLiteral("O")}});
        for (int r = 1; r <= Righe; ++r) {
            const int i = articolo(numero, r);
            (void)db.insert(QStringLiteral("ordini"),
                            {{QStringLiteral("codutente"), 1}, {QStringLiteral("bannoc"), Anno}, {QStringLiteral("bnumer"), numero},
                             {QStringLiteral("bns"), r}, {QStringLiteral("tipmov"), QStringLiteral("AR")},
                             {QStringLiteral("articoli"), codice(i)}, {QStringLiteral("eanrig"), ean(i)},
                             {QStringLiteral("descrizione"), QStringLiteral("ARTICOLO")}, {QStringLiteral("unitam"), QStringLiteral("PZ")},
                             {QStringLiteral("quantita"), 3}, {QStringLiteral("quanci"), 0}, {QStringLiteral("costob"), 3.0},
                             {QStringLiteral("sc1ord"), 5}, {QStringLiteral("costof"), 2.0}, {QStringLiteral("totrig"), 6.0},
                             {QStringLiteral("iva"), QStringLiteral("22")}});
        }
        documents::SalvataggioDocumento s;
        documents::applica(purchases::orders::regoleOrdiniFornitori(), s);
        s.chiave = {1, Anno, numero};
        s.azione = documents::Azione::Ricevi;
        s.testata = Values{{QStringLiteral("numbol"), QStringLiteral("B%1").arg(numero)},
                           {QStringLiteral("datbol"), QStringLiteral("2026-03-15")}};
        // The status fields move only through the save's states.
        s.stato = {{QStringLiteral("fl2ts"), QStringLiteral("B")}, {QStringLiteral("fl1ts"), QStringLiteral("E")},
                   {QStringLiteral("selezione"), QStringLiteral("X")}};
        for (int r = 1; r <= Righe; ++r)
            s.righe.append({r, {{QStringLiteral("quanci"), 3}}, std::nullopt});
        s.magazzino = items::Documento::OrdineInBollaFornitore;
        if (!documents::salva(db, s))
            std::abort();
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

bool importaBolle(const Database &db)
{
    for (int f = 1; f <= Fatture; ++f) {
        auto e = purchases::invoices::importaBolle(db, {1, Anno, f});
        if (!e || e->bolle != Bolle)
            return false;
    }
    return true;
}

void BM_ImportaBolle(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(); }, importaBolle);
}
BENCHMARK(BM_ImportaBolle)->Unit(benchmark::kMillisecond);

QByteArray colonna(sqlite3_stmt *st, int i)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return t ? QByteArray(t) : QByteArray();
}

// The same writes by hand.
void BM_ImportaBolleNude(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(); }, [](sqlite3 *db) {
        sqlite3_stmt *fattura = prepara(db, "SELECT fl1ts, codfor, tipodoc, dataor FROM testaof WHERE codutente = 1 AND "
                                            "anno = ?1 AND numero = ?2");
        sqlite3_stmt *tipo = prepara(db, "SELECT maga FROM tipodoc WHERE coddoc = ?1");
        sqlite3_stmt *segnate = prepara(db, "SELECT anno, numero, tipodoc, fl2ts, numbol, datbol FROM testao WHERE "
                                            "codutente = 1 AND codfor = ?1 AND selezione = 'X' ORDER BY datbol, numbol, "
                                            "anno, numero");
        sqlite3_stmt *righe = prepara(db, "SELECT bns, articoli, unitam, imballo, costob, sc1ord, sc2ord, sc3ord, conai, "
                                          "bflag2, costof, quantita, quanci, descrizione, iva, codafo, bflag1, bflag3, "
                                          "desgru, totrig, tipmov, collic, eanrig FROM ordini WHERE codutente = 1 AND "
                                          "bannoc = ?1 AND bnumer = ?2 ORDER BY bns");
        sqlite3_stmt *ultima = prepara(db, "SELECT MAX(bns) FROM ordinif WHERE codutente = 1 AND bannoc = ?1 AND bnumer = ?2");
        sqlite3_stmt *riferimento = prepara(
            db, "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, descrizione, unitam, bflag2, costob, "
                "sc1ord, sc2ord, sc3ord, costof, conai, quantita, quanci, iva, tipmov, numbol, annobo) VALUES (1, ?1, ?2, "
                "?3, ' ', ?4, '  ', '  ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'NO', ?5, ?6)");
        sqlite3_stmt *riga = prepara(
            db, "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, unitam, imballo, costob, sc1ord, sc2ord, "
                "sc3ord, conai, bflag2, costof, quantita, quanci, descrizione, iva, codafo, bflag1, bflag3, desgru, "
                "totrig, tipmov, collic, eanrig) VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                "?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25)");
        sqlite3_stmt *giaConvertita = prepara(db, "SELECT tabdst FROM conversioni WHERE tabori = 'ordini' AND codute = 1 "
                                                  "AND annori = ?1 AND numori = ?2 AND rigaori = ?3");
        sqlite3_stmt *registrata = prepara(db, "SELECT datadoc, tipodoc, parte FROM movimag WHERE tabdoc = 'ordini' AND "
                                               "codute = 1 AND anno = ?1 AND numero = ?2 AND riga = ?3 AND "
                                               "COALESCE(stornata, '') <> 'S' LIMIT 1");
        sqlite3_stmt *libera = prepara(db, "DELETE FROM movimag WHERE tabdoc = 'ordinif' AND codute = 1 AND anno = ?1 AND "
                                           "numero = ?2 AND riga = ?3");
        sqlite3_stmt *sposta = prepara(db, "UPDATE movimag SET tabdoc = 'ordinif', numero = ?4, riga = ?5 WHERE tabdoc = "
                                           "'ordini' AND codute = 1 AND anno = ?1 AND numero = ?2 AND riga = ?3");
        sqlite3_stmt *costi = prepara(db, "UPDATE articoli SET cobart = ?1, cofart = ?2, sc1art = ?3, sc2art = ?4, "
                                          "sc3art = ?5, conai = ?6, scomag = ?7 WHERE codart = ?8");
        sqlite3_stmt *giornale = prepara(
            db, "INSERT OR REPLACE INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, "
                "fattore, codart, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, eres, even, egia, datadoc, "
                "tipodoc, parte) VALUES ('ordinif', 1, ?1, ?2, ?3, 'C', 'carico_costi', ?4, 1, ?5, 0, 0, 0, 0, 0, 0, "
                "0, 0, 0, 0, 0, '2026-03-20', 'ImportBolleInFattura', ?6)");
        sqlite3_stmt *conversione = prepara(
            db, "INSERT OR REPLACE INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, annodst, numdst, "
                "rigadst, spostata) VALUES ('ordini', 1, ?1, ?2, ?3, 'ordinif', ?4, ?5, ?6, 'S')");
        sqlite3_stmt *fatturata = prepara(db, "UPDATE testao SET fl2ts = 'F', fl3ts = 'F', annofa = ?3, numfa = ?4, "
                                              "datafa = ?5, selezione = ' ' WHERE codutente = 1 AND anno = ?1 AND "
                                              "numero = ?2");
        for (int f = 1; f <= Fatture; ++f) {
            esegui(db, "BEGIN IMMEDIATE");
            sqlite3_bind_int(fattura, 1, Anno);
            sqlite3_bind_int(fattura, 2, f);
            int fornitore = 0;
            QByteArray tipodoc, data;
            if (sqlite3_step(fattura) == SQLITE_ROW) {
                if (colonna(fattura, 0).startsWith('T'))
                    std::abort();
                fornitore = sqlite3_column_int(fattura, 1);
                tipodoc = colonna(fattura, 2).trimmed();
                data = colonna(fattura, 3);
            }
            sqlite3_reset(fattura);
            testo(tipo, 1, tipodoc);
            sqlite3_step(tipo);
            sqlite3_reset(tipo);
            sqlite3_bind_int(ultima, 1, Anno);
            sqlite3_bind_int(ultima, 2, f);
            sqlite3_step(ultima);
            int bns = sqlite3_column_int(ultima, 0);
            sqlite3_reset(ultima);
            struct Nota {
                int anno;
                qint64 numero;
                QByteArray numbol, datbol;
            };
            std::vector<Nota> note;
            sqlite3_bind_int(segnate, 1, fornitore);
            while (sqlite3_step(segnate) == SQLITE_ROW)
                if (colonna(segnate, 2).trimmed() == "DDTACQ" && colonna(segnate, 3) == "B")
                    note.push_back({sqlite3_column_int(segnate, 0), sqlite3_column_int64(segnate, 1),
                                    colonna(segnate, 4), colonna(segnate, 5)});
            sqlite3_reset(segnate);
            for (const Nota &n : note) {
                sqlite3_bind_int(riferimento, 1, Anno);
                sqlite3_bind_int(riferimento, 2, f);
                sqlite3_bind_int(riferimento, 3, ++bns);
                testo(riferimento, 4, "Rif.Bolla nr. " + n.numbol + " Del " + n.datbol);
                sqlite3_bind_int64(riferimento, 5, n.numero);
                sqlite3_bind_int(riferimento, 6, n.anno);
                sqlite3_step(riferimento);
                sqlite3_reset(riferimento);
                sqlite3_bind_int(righe, 1, n.anno);
                sqlite3_bind_int64(righe, 2, n.numero);
                while (sqlite3_step(righe) == SQLITE_ROW) {
                    const int origine = sqlite3_column_int(righe, 0);
                    ++bns;
                    sqlite3_bind_int(riga, 1, Anno);
                    sqlite3_bind_int(riga, 2, f);
                    sqlite3_bind_int(riga, 3, bns);
                    for (int c = 1; c <= 22; ++c)
                        sqlite3_bind_value(riga, 3 + c, sqlite3_column_value(righe, c));
                    sqlite3_step(riga);
                    sqlite3_reset(riga);
                    const QByteArray codart = colonna(righe, 1);
                    sqlite3_bind_int(giaConvertita, 1, n.anno);
                    sqlite3_bind_int64(giaConvertita, 2, n.numero);
                    sqlite3_bind_int(giaConvertita, 3, origine);
                    if (sqlite3_step(giaConvertita) == SQLITE_ROW)
                        std::abort();
                    sqlite3_reset(giaConvertita);
                    sqlite3_bind_int(registrata, 1, n.anno);
                    sqlite3_bind_int64(registrata, 2, n.numero);
                    sqlite3_bind_int(registrata, 3, origine);
                    const bool postata = sqlite3_step(registrata) == SQLITE_ROW;
                    sqlite3_reset(registrata);
                    if (postata) {
                        sqlite3_bind_int(libera, 1, Anno);
                        sqlite3_bind_int(libera, 2, f);
                        sqlite3_bind_int(libera, 3, bns);
                        sqlite3_step(libera);
                        sqlite3_reset(libera);
                        sqlite3_bind_int(sposta, 1, n.anno);
                        sqlite3_bind_int64(sposta, 2, n.numero);
                        sqlite3_bind_int(sposta, 3, origine);
                        sqlite3_bind_int(sposta, 4, f);
                        sqlite3_bind_int(sposta, 5, bns);
                        sqlite3_step(sposta);
                        sqlite3_reset(sposta);
                    }
                    // costob, costof, the three discounts, conai
                    static constexpr int Costi[] = {4, 10, 5, 6, 7, 8};
                    for (int c = 0; c < 6; ++c)
                        sqlite3_bind_value(costi, c + 1, sqlite3_column_value(righe, Costi[c]));
                    sqlite3_bind_value(costi, 7, sqlite3_column_value(righe, 9));
                    testo(costi, 8, codart);
                    sqlite3_step(costi);
                    sqlite3_reset(costi);
                    sqlite3_bind_int(giornale, 1, Anno);
                    sqlite3_bind_int(giornale, 2, f);
                    sqlite3_bind_int(giornale, 3, bns);
                    sqlite3_bind_double(giornale, 4, sqlite3_column_double(righe, 12));
                    testo(giornale, 5, codart);
                    sqlite3_bind_int(giornale, 6, fornitore);
                    sqlite3_step(giornale);
                    sqlite3_reset(giornale);
                    sqlite3_bind_int(conversione, 1, n.anno);
                    sqlite3_bind_int64(conversione, 2, n.numero);
                    sqlite3_bind_int(conversione, 3, origine);
                    sqlite3_bind_int(conversione, 4, Anno);
                    sqlite3_bind_int(conversione, 5, f);
                    sqlite3_bind_int(conversione, 6, bns);
                    sqlite3_step(conversione);
                    sqlite3_reset(conversione);
                }
                sqlite3_reset(righe);
                sqlite3_bind_int(fatturata, 1, n.anno);
                sqlite3_bind_int64(fatturata, 2, n.numero);
                sqlite3_bind_int(fatturata, 3, Anno);
                sqlite3_bind_int(fatturata, 4, f);
                testo(fatturata, 5, data.left(10));
                sqlite3_step(fatturata);
                sqlite3_reset(fatturata);
            }
            esegui(db, "COMMIT");
        }
        for (sqlite3_stmt *st : {fattura, tipo, segnate, righe, ultima, riferimento, riga, giaConvertita, registrata,
                                 libera, sposta, costi, giornale, conversione, fatturata})
            sqlite3_finalize(st);
    });
}
BENCHMARK(BM_ImportaBolleNude)->Unit(benchmark::kMillisecond);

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
