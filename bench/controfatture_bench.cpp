// The supplier-invoice list over a year of 30,000 invoices in a file of
// 90,000 invoice headers: opening it on the selection (company, year)
// and showing its first rows, against the bare query it stands for
// stepped to its last row through the raw SQLite C API on the same
// database.  The window is built, loaded and closed at each step.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "purchases/invoices/ord10.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Testate = 90000;
constexpr int DellAnno = 30000;
constexpr int Anno = 2026;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// The working year holds 30,000 invoices of two types, some confirmed or
// blocked, a few with the supplier's own number; the rest are spread
// over the four years before.
void creaFatture()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    const QString stati[] = {QString(), QStringLiteral("E"), QStringLiteral("T")};
    data::Transaction tx(*db);
    for (int i = 0; i < Testate; ++i) {
        const bool dellAnno = i < DellAnno;
        const int anno = dellAnno ? Anno : Anno - 1 - i % 4;
        const qint64 numero = dellAnno ? i + 1 : i / 4 + 1;
        const QDate data = QDate(anno, 1, 1).addDays(i % 365);
        const bool registrata = i % 3 != 0;
        (void)db->insert(QStringLiteral("testaof"),
                         {{QStringLiteral("codutente"), 1},
                          {QStringLiteral("anno"), anno},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("dataor"), data.toString(Qt::ISODate)},
                          {QStringLiteral("datafa"), registrata ? QVariant(data.toString(Qt::ISODate)) : QVariant()},
                          {QStringLiteral("numfa"), registrata ? QVariant(i % 5000 + 1) : QVariant()},
                          {QStringLiteral("codfor"), i % 500 + 1},
                          {QStringLiteral("dscfornitore"), QStringLiteral("FORNITORE %1 SRL").arg(i % 500 + 1)},
                          {QStringLiteral("fl1ts"), stati[i % 3].isEmpty() ? QVariant() : QVariant(stati[i % 3])},
                          {QStringLiteral("tipodoc"),
                           i % 2 ? QStringLiteral("FATTACQIMM") : QStringLiteral("FATTACQDIFF")},
                          {QStringLiteral("totimp"), double(i % 1000) + 0.5},
                          {QStringLiteral("totiva"), double(i % 1000) * 0.22},
                          {QStringLiteral("totale"), double(i % 1000) * 1.22}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = Anno;
}

void BM_ElencoControfatture(benchmark::State &state)
{
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = Anno;
    for (auto _ : state) {
        auto *w = registro().mostra<ord10>(nullptr, s);
        if (!w) {
            state.SkipWithError("ord10 did not open");
            return;
        }
        QApplication::processEvents();
        if (w->modello()->rowCount() == 0) {
            state.SkipWithError("ord10 listed no invoice");
            return;
        }
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ElencoControfatture)->Unit(benchmark::kMillisecond);

void BM_ElencoControfattureNudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *elenco = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT datafa, numfa, dscfornitore, dataor, numero, totimp, totiva, totale, tipodoc, anno, "
                       "fl1ts FROM testaof WHERE codutente = ? AND anno = ? ORDER BY numero",
                       -1, &elenco, nullptr);
    for (auto _ : state) {
        qint64 ultimo = 0;
        int righe = 0;
        sqlite3_bind_int(elenco, 1, 1);
        sqlite3_bind_int(elenco, 2, Anno);
        while (sqlite3_step(elenco) == SQLITE_ROW) {
            ultimo = sqlite3_column_int64(elenco, 4);
            ++righe;
        }
        sqlite3_reset(elenco);
        if (righe != DellAnno) {
            state.SkipWithError("the query did not list the year");
            break;
        }
        benchmark::DoNotOptimize(ultimo);
    }
    sqlite3_finalize(elenco);
    sqlite3_close(db);
}
BENCHMARK(BM_ElencoControfattureNudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaFatture); }
