// The invoice editor opening on an invoice of 1,000 lines, through the
// registry, to the shown window with its totals computed and stored,
// against what it stands for: a bare table window showing the same rows
// read by one raw SQLite query, and one raw update of the header's totals
// in its own transaction.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "copie_banco.h"
#include "ricerche_banco.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Righe = 1000;
constexpr int Anno = 2026;
constexpr int Numero = 7;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

QString b(const char *t) { return QString::fromUtf8(t); }

// One deferred invoice of customer 7 with 1,000 lines over three VAT
// codes, a gift line in every fifty.
void creaFattura()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (const char *codice : {"10", "04"})
        (void)db->exec(b("INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, ?)"),
                       QVariantList{b(codice), QString(b("ALIQUOTA ") + b(codice)), b(codice).toInt()});
    (void)db->insert(b("clienti"), {{b("codcliente"), 7}, {b("dsccliente"), b("CLIENTE DELL'ANGOLO SRL")}});
    (void)db->insert(b("fatte"), {{b("codutente"), 1}, {b("anno"), Anno}, {b("numero"), Numero},
                                  {b("dataor"), b("2026-12-10")}, {b("cliente"), 7},
                                  {b("dsccliente"), b("CLIENTE DELL'ANGOLO SRL")}, {b("tipodoc"), b("FATTDIFF")},
                                  {b("fl1ts"), b("F")}, {b("bolli"), 2.0}});
    const char *const codici[] = {"22", "10", "04"};
    for (int i = 1; i <= Righe; ++i)
        (void)db->insert(b("fatmo"), {{b("codute"), 1}, {b("bannoc"), Anno}, {b("bnumer"), Numero}, {b("bns"), i},
                                      {b("bdator"), b("2026-12-10")}, {b("tipmov"), b("AR")},
                                      {b("articoli"), b("ART%1").arg(i % 97)}, {b("eanrig"), b("80%1").arg(i % 97)},
                                      {b("descrizione"), b("ARTICOLO NUMERO %1").arg(i)}, {b("quantita"), i % 7 + 1},
                                      {b("prezzo"), 1.25 + i % 13}, {b("totrig"), (i % 7 + 1) * (1.25 + i % 13)},
                                      {b("iva"), b(codici[i % 3])}, {b("unitam"), b("PZ")},
                                      {b("bflag1"), i % 50 == 0 ? b("O") : b("V")}});
    (void)tx.commit();
    Contesto &c = contesto();
    c.percorso_archivio = b("azienda1.db");
    c.codice_societa = 1;
    c.descrizione_societa = b("ALFA SRL");
    c.anno_lavoro = Anno;
}

void BM_AperturaFat02(benchmark::State &state)
{
    if (!registro().registrata(b("fat02"))) {
        state.SkipWithError("fat02 is not registered");
        return;
    }
    for (auto _ : state) {
        QWidget *w = registro().mostraCon(b("fat02"), nullptr,
                                          sales::invoicing::AperturaDocumento{{1, Anno, Numero}, b("FATTDIFF")});
        if (!w) {
            state.SkipWithError("fat02 did not open");
            return;
        }
        QApplication::processEvents();
        auto *totale = w->findChild<QLineEdit *>(b("totalew"));
        if (!totale || totale->text().isEmpty()) {
            state.SkipWithError("fat02 shows no total");
            return;
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_AperturaFat02)->Unit(benchmark::kMillisecond);

void BM_AperturaFat02Nuda(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *righe = banco::prepara(
        db, "SELECT bns, articoli, eanrig, descrizione, quantita, prezzo, przpro, sconto, iva, unitam, totrig, bflag1 "
            "FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns");
    sqlite3_stmt *totali = banco::prepara(
        db, "UPDATE fatte SET totimp = ?, totiva = ?, totale = ? WHERE codutente = ? AND anno = ? AND numero = ?");
    for (auto _ : state) {
        QTableView vista;
        auto *modello = new QStandardItemModel(0, 12, &vista);
        sqlite3_bind_int(righe, 1, 1);
        sqlite3_bind_int(righe, 2, Anno);
        sqlite3_bind_int(righe, 3, Numero);
        double somma = 0;
        while (sqlite3_step(righe) == SQLITE_ROW) {
            QList<QStandardItem *> riga;
            for (int c = 0; c < 12; ++c)
                riga.append(new QStandardItem(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(righe, c)))));
            somma += sqlite3_column_double(righe, 10);
            modello->appendRow(riga);
        }
        sqlite3_reset(righe);
        vista.setModel(modello);
        vista.show();
        QApplication::processEvents();
        banco::esegui(db, "BEGIN IMMEDIATE");
        sqlite3_bind_double(totali, 1, somma);
        sqlite3_bind_double(totali, 2, somma * 0.2);
        sqlite3_bind_double(totali, 3, somma * 1.2);
        sqlite3_bind_int(totali, 4, 1);
        sqlite3_bind_int(totali, 5, Anno);
        sqlite3_bind_int(totali, 6, Numero);
        sqlite3_step(totali);
        sqlite3_reset(totali);
        banco::esegui(db, "COMMIT");
    }
    sqlite3_finalize(righe);
    sqlite3_finalize(totali);
    sqlite3_close(db);
}
BENCHMARK(BM_AperturaFat02Nuda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaFattura); }
