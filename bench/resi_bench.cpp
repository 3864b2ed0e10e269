// The returns list over a year of 20,000 returns in a file of 100,000
// returns headers: opening it on the selection (company, year) and adding
// up their taxable amount, VAT and total ("Calcola Totali"), against the
// bare query it stands for stepped to its last row and the same sums, both
// through the raw SQLite C API on the same database.  The window is built,
// loaded, totalled and closed at each step.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "purchases/returns/fat06.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Testate = 100000;
constexpr int DellAnno = 20000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// The working year holds 20,000 returns; the rest are spread over the
// four years before.  One return in ten has no amounts yet, one in five is
// of another type.
void creaResi()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    for (int i = 0; i < Testate; ++i) {
        const bool dellAnno = i < DellAnno;
        const int anno = dellAnno ? Anno : Anno - 1 - i % 4;
        const qint64 numero = dellAnno ? i + 1 : i / 4 + 1;
        const bool senzaImporti = i % 10 == 0;
        const QDate data = QDate(anno, 1, 1).addDays(i % 365);
        (void)db->insert(QStringLiteral("reste"),
                         {{QStringLiteral("codutente"), 1},
                          {QStringLiteral("anno"), anno},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("dataor"), data.toString(Qt::ISODate)},
                          {QStringLiteral("cliente"), i % 500 + 1},
                          {QStringLiteral("dsccliente"), QStringLiteral("FORNITORE %1 SRL").arg(i % 500 + 1)},
                          {QStringLiteral("dscsede"), QStringLiteral("MAGAZZINO %1").arg(i % 7)},
                          {QStringLiteral("tipodoc"), i % 5 == 0 ? QStringLiteral("DDTRESCLI") : QStringLiteral("DDTRESFOR")},
                          {QStringLiteral("archi"), QStringLiteral("F")},
                          {QStringLiteral("codlis"), QStringLiteral("001")},
                          {QStringLiteral("totimp"), senzaImporti ? QVariant() : QVariant(double(i % 1000) + 0.5)},
                          {QStringLiteral("totiva"), senzaImporti ? QVariant() : QVariant(double(i % 1000) * 0.22)},
                          {QStringLiteral("totale"), senzaImporti ? QVariant() : QVariant(double(i % 1000) * 1.22)}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

void BM_ElencoResi(benchmark::State &state)
{
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = Anno;
    for (auto _ : state) {
        auto *w = registro().mostra<fat06>(nullptr, s);
        if (!w) {
            state.SkipWithError("fat06 did not open");
            return;
        }
        QApplication::processEvents();
        w->caltot();
        if (w->modello()->rowCount() == 0 || w->timpw->text().isEmpty()) {
            state.SkipWithError("fat06 listed or totalled no return");
            return;
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ElencoResi)->Unit(benchmark::kMillisecond);

void BM_ElencoResiNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *elenco = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT dataor, numero, dsccliente, dscsede, totimp, totiva, totale, tipodoc, anno, codlis "
                       "FROM reste WHERE anno = ? AND codutente = ? ORDER BY numero",
                       -1, &elenco, nullptr);
    sqlite3_stmt *somme = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT COUNT(*), TOTAL(totimp), TOTAL(totiva), TOTAL(totale) FROM reste "
                       "WHERE anno = ? AND codutente = ?",
                       -1, &somme, nullptr);
    for (auto _ : state) {
        qint64 ultimo = 0;
        sqlite3_bind_int(elenco, 1, Anno);
        sqlite3_bind_int(elenco, 2, 1);
        while (sqlite3_step(elenco) == SQLITE_ROW)
            ultimo = sqlite3_column_int64(elenco, 1);
        sqlite3_reset(elenco);
        sqlite3_bind_int(somme, 1, Anno);
        sqlite3_bind_int(somme, 2, 1);
        double imponibile = 0, iva = 0, totale = 0;
        if (sqlite3_step(somme) == SQLITE_ROW) {
            imponibile = sqlite3_column_double(somme, 1);
            iva = sqlite3_column_double(somme, 2);
            totale = sqlite3_column_double(somme, 3);
        }
        sqlite3_reset(somme);
        benchmark::DoNotOptimize(ultimo);
        benchmark::DoNotOptimize(imponibile);
        benchmark::DoNotOptimize(iva);
        benchmark::DoNotOptimize(totale);
    }
    sqlite3_finalize(elenco);
    sqlite3_finalize(somme);
    sqlite3_close(db);
}
BENCHMARK(BM_ElencoResiNudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaResi); }
