// Confirming supplier invoices against hand-written statements through the
// raw SQLite C API doing the same writes, on the same data: 2,000 invoices
// of 10 item lines each.  Each invoice goes in one transaction: the header
// read and checked, the totals and the VAT summary worked out from its
// lines with the company's transport code, the header written with the
// supplier's invoice data, transport, discounts, the seven slots and the
// totals, and every line's costs copied into its item, with the journal
// entry that records the copy.  Every run starts from a fresh copy of the
// same database.

#include "copie_banco.h"

#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "purchases/invoices/conferma_fattura.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;

namespace {

constexpr int Fatture = 2000;
constexpr int Righe = 10;
constexpr int Articoli = 5000;
constexpr int Anno = 2026;
const char *const Codici[] = {"22", "10", "04"};

QString codice(int i) { return QStringLiteral("ART%1").arg(i, 7, 10, QLatin1Char('0')); }
QString ean(int i) { return QStringLiteral("80%1").arg(i, 11, 10, QLatin1Char('0')); }
int articolo(int f, int r) { return int((qint64(f) * Righe + r) * 7919 % Articoli); }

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
        (void)db.exec(QStringLiteral("DELETE FROM utenti WHERE codutente = 1"));
        (void)db.insert(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 1},
                                                   {QStringLiteral("dscutente"), QStringLiteral("DITTA")},
                                                   {QStringLiteral("ivatra"), QStringLiteral("22")}});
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
                             {QStringLiteral("dataor"), QStringLiteral("2026-03-20")}, {QStringLiteral("codfor"), 5},
                             {QStringLiteral("dscfornitore"), QStringLiteral("ROSSI SPA")},
                             {QStringLiteral("tipodoc"), QStringLiteral("FATTACQIMM")}});
            for (int r = 1; r <= Righe; ++r) {
                const int i = articolo(f, r);
                const double quantita = 1 + r % 4, costo = 2.5 + r;
                (void)db.insert(QStringLiteral("ordinif"),
                                {{QStringLiteral("codutente"), 1}, {QStringLiteral("bannoc"), Anno},
                                 {QStringLiteral("bnumer"), f + 1}, {QStringLiteral("bns"), r},
                                 {QStringLiteral("tipmov"), QStringLiteral("AR")}, {QStringLiteral("articoli"), codice(i)},
                                 {QStringLiteral("eanrig"), ean(i)}, {QStringLiteral("quantita"), quantita},
                                 {QStringLiteral("quanci"), quantita}, {QStringLiteral("costob"), costo + 1},
                                 {QStringLiteral("sc1ord"), 10}, {QStringLiteral("costof"), costo},
                                 {QStringLiteral("conai"), 0.1}, {QStringLiteral("bflag2"), QString()},
                                 {QStringLiteral("totrig"), quantita * costo},
                                 {QStringLiteral("iva"), QString::fromLatin1(Codici[r % 3])}});
            }
        }
        if (!tx.commit())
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

purchases::invoices::DatiConferma dati(int f)
{
    purchases::invoices::DatiConferma d;
    d.data = QDate(2026, 3, 20);
    d.numeroFornitore = f + 1;
    d.dataFornitore = QDate(2026, 3, 18);
    d.trasporto.colli = 2;
    d.trasporto.peso = 10;
    d.trasporto.spese = *Decimal::parse(QStringLiteral("12.5"));
    d.trasporto.causa = QStringLiteral("ACQUISTO");
    d.trasporto.note = QStringLiteral("CONSEGNA");
    d.spese = *Decimal::parse(QStringLiteral("12.5"));
    d.sconto1 = Decimal::fromInt(5);
    return d;
}

bool confermaFatture(const Database &db)
{
    const QStringList campi{QStringLiteral("colli"), QStringLiteral("peso"), QStringLiteral("spese"),
                            QStringLiteral("causa"), QStringLiteral("note")};
    for (int f = 0; f < Fatture; ++f)
        if (!purchases::invoices::confermaFattura(db, {1, Anno, f + 1}, dati(f), campi))
            return false;
    return true;
}

void BM_ConfermaFatture(benchmark::State &state)
{
    banco::suCopia(state, [] { return modello().copia(); }, confermaFatture);
}
BENCHMARK(BM_ConfermaFatture)->Unit(benchmark::kMillisecond);

double centesimi(double v) { return std::nearbyint(v * 100) / 100; }

// The same writes by hand.
void BM_ConfermaFattureNude(benchmark::State &state)
{
    banco::suCopiaNuda(state, [] { return modello().copia(); }, [](sqlite3 *db) {
        sqlite3_stmt *testata = prepara(db, "SELECT fl1ts, codfor FROM testaof WHERE codutente = 1 AND anno = ?1 AND "
                                            "numero = ?2");
        sqlite3_stmt *iva = prepara(db, "SELECT ivatra FROM utenti WHERE codutente = 1");
        sqlite3_stmt *righe = prepara(db, "SELECT bns, totrig, iva, bflag2, quantita, articoli, costob, sc1ord, sc2ord, "
                                          "sc3ord, costof, conai FROM ordinif WHERE codutente = 1 AND bannoc = ?1 AND "
                                          "bnumer = ?2 ORDER BY bns");
        sqlite3_stmt *scrivi = prepara(
            db, "UPDATE testaof SET dataor = ?3, numfa = ?4, datafa = ?5, annofa = ?6, fl2ts = 'F', colli = ?7, "
                "peso = ?8, causa = ?9, note = ?10, iva01 = ?11, imp01 = ?12, ims01 = ?13, iva02 = ?14, imp02 = ?15, "
                "ims02 = ?16, iva03 = ?17, imp03 = ?18, ims03 = ?19, iva04 = ' ', imp04 = 0, ims04 = 0, iva05 = ' ', "
                "imp05 = 0, ims05 = 0, iva06 = ' ', imp06 = 0, ims06 = 0, iva07 = ' ', imp07 = 0, ims07 = 0, "
                "totimp = ?20, totiva = ?21, totale = ?22, sconto1 = ?23, sconto2 = 0, spese = ?24, arro = 0, "
                "fl1ts = 'E' WHERE codutente = 1 AND anno = ?1 AND numero = ?2");
        sqlite3_stmt *costi = prepara(db, "UPDATE articoli SET cobart = ?1, cofart = ?2, sc1art = ?3, sc2art = ?4, "
                                          "sc3art = ?5, conai = ?6, scomag = '' WHERE codart = ?7");
        sqlite3_stmt *giornale = prepara(
            db, "INSERT OR REPLACE INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, "
                "fattore, codart, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, eres, even, egia, datadoc, "
                "tipodoc, parte) VALUES ('ordinif', 1, ?1, ?2, ?3, 'C', 'carico_costi', ?4, 1, ?5, 0, 0, 0, 0, 0, 0, "
                "0, 0, 0, 0, 0, '2026-03-20', 'ConfermaFatturaFornitore', ?6)");
        for (int f = 1; f <= Fatture; ++f) {
            esegui(db, "BEGIN IMMEDIATE");
            sqlite3_bind_int(testata, 1, Anno);
            sqlite3_bind_int(testata, 2, f);
            int fornitore = 0;
            if (sqlite3_step(testata) == SQLITE_ROW) {
                const char *stato = reinterpret_cast<const char *>(sqlite3_column_text(testata, 0));
                if (stato && stato[0] == 'T')
                    std::abort();
                fornitore = sqlite3_column_int(testata, 1);
            }
            sqlite3_reset(testata);
            QByteArray trasporto;
            if (sqlite3_step(iva) == SQLITE_ROW)
                trasporto = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(iva, 0)));
            sqlite3_reset(iva);
            // The slots in the order their codes come, transport first
            // joining its code's slot before the discounts.
            std::vector<std::pair<QByteArray, double>> slot;
            auto aggiungi = [&slot](const QByteArray &c, double v) {
                for (auto &s : slot)
                    if (s.first == c) {
                        s.second += v;
                        return;
                    }
                slot.emplace_back(c, v);
            };
            struct Costo {
                int riga;
                QByteArray codart;
                double quantita, costob, sc1, sc2, sc3, costof, conai;
            };
            std::vector<Costo> copie;
            sqlite3_bind_int(righe, 1, Anno);
            sqlite3_bind_int(righe, 2, f);
            while (sqlite3_step(righe) == SQLITE_ROW) {
                aggiungi(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(righe, 2))),
                         sqlite3_column_double(righe, 1));
                copie.push_back({sqlite3_column_int(righe, 0),
                                 QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(righe, 5))),
                                 sqlite3_column_double(righe, 4), sqlite3_column_double(righe, 6),
                                 sqlite3_column_double(righe, 7), sqlite3_column_double(righe, 8),
                                 sqlite3_column_double(righe, 9), sqlite3_column_double(righe, 10),
                                 sqlite3_column_double(righe, 11)});
            }
            sqlite3_reset(righe);
            aggiungi(trasporto, 12.5);
            double totimp = 0, totiva = 0;
            sqlite3_bind_int(scrivi, 1, Anno);
            sqlite3_bind_int(scrivi, 2, f);
            testo(scrivi, 3, "2026-03-20");
            sqlite3_bind_int(scrivi, 4, f);
            testo(scrivi, 5, "2026-03-18");
            sqlite3_bind_int(scrivi, 6, 2026);
            sqlite3_bind_double(scrivi, 7, 2);
            sqlite3_bind_double(scrivi, 8, 10);
            testo(scrivi, 9, "ACQUISTO");
            testo(scrivi, 10, "CONSEGNA");
            for (size_t i = 0; i < 3; ++i) {
                const double imponibile = i < slot.size() ? slot[i].second * 0.95 : 0;
                const double imposta = i < slot.size() ? centesimi(imponibile * slot[i].first.toInt() / 100) : 0;
                totimp += imponibile;
                totiva += imposta;
                testo(scrivi, int(11 + 3 * i), i < slot.size() ? slot[i].first : QByteArray(" "));
                sqlite3_bind_double(scrivi, int(12 + 3 * i), imponibile);
                sqlite3_bind_double(scrivi, int(13 + 3 * i), imposta);
            }
            sqlite3_bind_double(scrivi, 20, centesimi(totimp));
            sqlite3_bind_double(scrivi, 21, centesimi(totiva));
            sqlite3_bind_double(scrivi, 22, centesimi(totimp) + centesimi(totiva));
            sqlite3_bind_double(scrivi, 23, 5);
            sqlite3_bind_double(scrivi, 24, 12.5);
            sqlite3_step(scrivi);
            sqlite3_reset(scrivi);
            for (const Costo &c : copie) {
                sqlite3_bind_double(costi, 1, c.costob);
                sqlite3_bind_double(costi, 2, c.costof);
                sqlite3_bind_double(costi, 3, c.sc1);
                sqlite3_bind_double(costi, 4, c.sc2);
                sqlite3_bind_double(costi, 5, c.sc3);
                sqlite3_bind_double(costi, 6, c.conai);
                testo(costi, 7, c.codart);
                sqlite3_step(costi);
                sqlite3_reset(costi);
                sqlite3_bind_int(giornale, 1, Anno);
                sqlite3_bind_int(giornale, 2, f);
                sqlite3_bind_int(giornale, 3, c.riga);
                sqlite3_bind_double(giornale, 4, c.quantita);
                testo(giornale, 5, c.codart);
                sqlite3_bind_int(giornale, 6, fornitore);
                sqlite3_step(giornale);
                sqlite3_reset(giornale);
            }
            esegui(db, "COMMIT");
        }
        for (sqlite3_stmt *st : {testata, iva, righe, scrivi, costi, giornale})
            sqlite3_finalize(st);
    });
}
BENCHMARK(BM_ConfermaFattureNude)->Unit(benchmark::kMillisecond);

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
