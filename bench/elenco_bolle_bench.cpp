// The delivery-note list over a year of 20,000 notes in a file of 100,000:
// opening it on the selection and counting its notes and packages
// ("Calcola Totali"), against the bare query it stands for stepped to its
// last row and the same count and sum, both through the raw SQLite C API
// on the same database.  The window is built, loaded, totalled and closed
// at each step.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/delivery/bol10.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Bolle = 100000;
constexpr int DellAnno = 20000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// The working year holds the first 20,000 notes; the rest are spread over
// the four years before.  One note in ten has no packages.
void creaBolle()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    const QString stati[] = {QStringLiteral("B"), QStringLiteral("F"), QStringLiteral("C")};
    data::Transaction tx(*db);
    for (int i = 0; i < Bolle; ++i) {
        const int anno = i < DellAnno ? Anno : Anno - 1 - i % 4;
        const qint64 numero = i < DellAnno ? i + 1 : i / 4 + 1;
        (void)db->insert(QStringLiteral("bolte"),
                         {{QStringLiteral("codutente"), 1},
                          {QStringLiteral("anno"), anno},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("dataor"), QDate(anno, 1, 1).addDays(i % 365).toString(Qt::ISODate)},
                          {QStringLiteral("cliente"), i % 500 + 1},
                          {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 SRL").arg(i % 500 + 1)},
                          {QStringLiteral("dscsede"), QStringLiteral("SEDE %1").arg(i % 7)},
                          {QStringLiteral("colli"), i % 10 == 0 ? QVariant() : QVariant(i % 9 + 1)},
                          {QStringLiteral("flagfa"), stati[i % 3]},
                          {QStringLiteral("tipodoc"), QStringLiteral("DDTVEN")},
                          {QStringLiteral("codlis"), QStringLiteral("00%1").arg(i % 3)}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

void BM_ElencoBolle(benchmark::State &state)
{
    documents::SelezioneDocumenti s;
    s.societa = 1;
    s.anno = Anno;
    for (auto _ : state) {
        auto *w = registro().mostra<bol10>(nullptr, s);
        if (!w) {
            state.SkipWithError("bol10 did not open");
            return;
        }
        QApplication::processEvents();
        w->caltot();
        if (w->totaw->text() != QStringLiteral("20.000")) {
            state.SkipWithError("bol10 did not count the year's notes");
            return;
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ElencoBolle)->Unit(benchmark::kMillisecond);

void BM_ElencoBolleNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *elenco = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT dataor, numero, dsccliente, dscsede, colli, flagfa, tipodoc, anno, codlis FROM bolte "
                       "WHERE anno = ? AND codutente = ? ORDER BY numero",
                       -1, &elenco, nullptr);
    sqlite3_stmt *somme = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*), TOTAL(colli) FROM bolte WHERE anno = ? AND codutente = ?", -1, &somme,
                       nullptr);
    for (auto _ : state) {
        qint64 ultimo = 0;
        sqlite3_bind_int(elenco, 1, Anno);
        sqlite3_bind_int(elenco, 2, 1);
        while (sqlite3_step(elenco) == SQLITE_ROW)
            ultimo = sqlite3_column_int64(elenco, 1);
        sqlite3_reset(elenco);
        sqlite3_bind_int(somme, 1, Anno);
        sqlite3_bind_int(somme, 2, 1);
        qint64 bolle = 0;
        double colli = 0;
        if (sqlite3_step(somme) == SQLITE_ROW) {
            bolle = sqlite3_column_int64(somme, 0);
            colli = sqlite3_column_double(somme, 1);
        }
        sqlite3_reset(somme);
        benchmark::DoNotOptimize(ultimo);
        benchmark::DoNotOptimize(bolle);
        benchmark::DoNotOptimize(colli);
    }
    sqlite3_finalize(elenco);
    sqlite3_finalize(somme);
    sqlite3_close(db);
}
BENCHMARK(BM_ElencoBolleNudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaBolle); }
