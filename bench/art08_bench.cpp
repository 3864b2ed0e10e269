// The sale by barcode art08 over 100,000 barcodes against the bare
// queries for the rows it shows, read through the raw SQLite C API on the
// same database: the window opening on every barcode by description,
// item, model and size, then one keystroke in its description search
// (the barcodes of the order's list from the typed description onward).

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/orders/art08.h"
#include "sales/orders/ven02.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;

namespace {

constexpr int Barcode = 100000;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

void creaArchivio()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    (void)db->insert(QStringLiteral("listini"), {{QStringLiteral("codlis"), QStringLiteral("L1")},
                                                 {QStringLiteral("dsclistino"), QStringLiteral("LISTINO")}});
    (void)db->insert(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), 7},
                                                 {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE")},
                                                 {QStringLiteral("piva"), QStringLiteral("01234567897")},
                                                 {QStringLiteral("codlis"), QStringLiteral("L1")}});
    (void)db->insert(QStringLiteral("testa"),
                     {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), 2026}, {QStringLiteral("numero"), 1},
                      {QStringLiteral("dataor"), QStringLiteral("2026-11-30")}, {QStringLiteral("cliente"), 7},
                      {QStringLiteral("codlis"), QStringLiteral("L1")}, {QStringLiteral("flagfa"), QStringLiteral("L")}});
    const char *const taglie[] = {"40", "42", "44", "46", "48"};
    for (int i = 1; i <= Barcode; ++i) {
        const int articolo = (i + 4) / 5;
        const QString codice = QStringLiteral("%1").arg(articolo, 8, 10, QLatin1Char('0'));
        const QString descrizione =
            QChar(QLatin1Char(char('A' + (articolo * 7) % 26))) + QStringLiteral("ARTICOLO %1").arg(articolo);
        (void)db->insert(QStringLiteral("codean"),
                         {{QStringLiteral("eanare"), QStringLiteral("2%1").arg(i, 12, 10, QLatin1Char('0'))},
                          {QStringLiteral("codare"), codice}, {QStringLiteral("desart"), descrizione},
                          {QStringLiteral("colare"), QStringLiteral("COLORE %1").arg(i % 7)},
                          {QStringLiteral("tagliare"), QString::fromLatin1(taglie[i % 5])},
                          {QStringLiteral("codlis"), i % 2 ? QStringLiteral("L1") : QStringLiteral("L2")},
                          {QStringLiteral("desfor"), QStringLiteral("FORNITORE %1").arg(i % 50)},
                          {QStringLiteral("egia"), i % 13}});
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
    contesto().anno_lavoro = 2026;
}

void BM_Art08(benchmark::State &state)
{
    registro().registra(QStringLiteral("ven03"), [] { return new QWidget; });
    auto *editore = registro().mostra<ven02>(nullptr, sales::orders::AperturaOrdine{{1, 2026, 1}, {}, {}});
    if (!editore) {
        state.SkipWithError("ven02 did not open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // Opened by the order editor, on its order, as the F-key does.
        auto *w = qobject_cast<art08 *>(editore->apriSullOrdine(art08::nome));
        if (!w) {
            state.SkipWithError("art08 did not open");
            break;
        }
        w->ricw->setText(QString());
        QTest::keyClicks(w->ricw, QString::fromLatin1(banco::Iniziali[i++ % 5]));
        QApplication::processEvents();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    registro().chiudiTutte();
}
BENCHMARK(BM_Art08)->Unit(benchmark::kMillisecond);

void BM_Art08Nudo(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *tutti = nullptr;
    sqlite3_prepare_v2(db, "SELECT codare, qtaord, desart, colare, tagliare, egia, eanare, desfor, codlis FROM codean "
                           "ORDER BY desart, codare, colare, tagliare",
                       -1, &tutti, nullptr);
    sqlite3_stmt *ricerca = nullptr;
    sqlite3_prepare_v2(db, "SELECT codare, qtaord, desart, colare, tagliare, egia, eanare, desfor, codlis FROM codean "
                           "WHERE desart >= ? AND codlis = 'L1' ORDER BY desart, codare, colare, tagliare",
                       -1, &ricerca, nullptr);
    int i = 0;
    for (auto _ : state) {
        qint64 letti = 0;
        while (sqlite3_step(tutti) == SQLITE_ROW)
            letti += sqlite3_column_bytes(tutti, 0);
        sqlite3_reset(tutti);
        sqlite3_bind_text(ricerca, 1, banco::Iniziali[i++ % 5], -1, SQLITE_STATIC);
        while (sqlite3_step(ricerca) == SQLITE_ROW)
            letti += sqlite3_column_bytes(ricerca, 0);
        sqlite3_reset(ricerca);
        benchmark::DoNotOptimize(letti);
    }
    sqlite3_finalize(ricerca);
    sqlite3_finalize(tutti);
    sqlite3_close(db);
}
BENCHMARK(BM_Art08Nudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaArchivio); }
