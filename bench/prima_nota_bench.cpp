// The cash-book view opened on a company with 500,000 movements and a
// selection of 100,000 (one bank and one category, as the entry window
// leaves them): the window built, its grid shown and its three totals
// summed.  Against it, through the raw SQLite C API on the same database:
// the same query stepped to its last row with Dare, Avere and the balance
// summed by hand.  Each opening of the window is measured beside a bare
// run made just before it, and the window's figure is the median of
// those ratios times the bare median.

#include "app/registrazione.h"
#include "cashbook/ban03.h"
#include "cashbook/prima_nota.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

using namespace vesk;

namespace {

constexpr int Movimenti = 500000;
constexpr int Banca = 2;
constexpr int Categoria = 3;

QString archivio() { return percorsi::risolvi(QStringLiteral("azienda1.db")); }

// One movement in five is of the chosen bank and category; the others
// spread over the other banks and categories.  A year of dates.
void creaMovimenti()
{
    registraTutto();
    auto db = data::Database::open(archivio(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    auto st = db->prepare(QStringLiteral(
        "INSERT INTO pnota (codutente, codpnota, codclifor, dscbanca, da, pagato, tipmov, tipo, codcategoria, "
        "numdocumento, datadocumento, importo, datascadenza, finescadenza, note, nrata) "
        "VALUES (1, ?, ?, ?, ?, ?, 'P', 'F', ?, ?, ?, ?, ?, ?, 'NOTA', 1)"));
    for (int i = 1; i <= Movimenti; ++i) {
        const bool scelto = i % 5 == 0;
        const bool dare = i % 3 != 0;
        const QString data = QDate(2026, 1, 1).addDays(i % 365).toString(Qt::ISODate);
        st->bindAll({i, scelto ? Banca : (i % 2 == 0 ? 1 : 3),
                     scelto ? QStringLiteral("BANCA DUE") : QStringLiteral("ALTRA BANCA"),
                     dare ? QStringLiteral("D") : QStringLiteral("A"),
                     dare ? QStringLiteral("Incasso") : QStringLiteral("Pagamento"),
                     scelto ? Categoria : 1 + i % 2, i, data, 10.0 + i % 1000 / 100.0, data, data});
        (void)st->step();
        st->reset();
    }
    (void)tx.commit();
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    contesto().codice_societa = 1;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The bare query stepped to its end with the sums by hand; its time in
// milliseconds.
struct Nudo {
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    double dare = 0, avere = 0, saldo = 0;

    Nudo()
    {
        sqlite3_open_v2(archivio().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT codpnota, numdocumento, datadocumento, importo, datascadenza, da, dscbanca, pagato, "
                           "note, codclifor, codcategoria, tipo, codscadenza, tipmov, nrata FROM pnota "
                           "WHERE codutente = ? AND codcategoria = ? AND codclifor = ? ORDER BY datascadenza, codpnota",
                           -1, &st, nullptr);
    }
    ~Nudo()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    double passo()
    {
        QElapsedTimer t;
        t.start();
        dare = avere = saldo = 0;
        sqlite3_bind_int(st, 1, 1);
        sqlite3_bind_int(st, 2, Categoria);
        sqlite3_bind_int(st, 3, Banca);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const double importo = sqlite3_column_double(st, 3);
            const bool segno = sqlite3_column_bytes(st, 11) == 1 && *sqlite3_column_text(st, 11) == 'F';
            const double v = segno ? importo : -importo;
            if (sqlite3_column_bytes(st, 5) == 1 && *sqlite3_column_text(st, 5) == 'D') {
                dare += v;
                saldo += v;
            } else {
                avere += v;
                saldo -= v;
            }
        }
        sqlite3_reset(st);
        return double(t.nsecsElapsed()) / 1e6;
    }
};

// The view opened on the selection, shown with its totals and closed; its
// time in milliseconds (negative when it did not open or sum).
double passoFinestra()
{
    cashbook::SelezionePrimaNota s;
    s.societa = 1;
    s.banca = Banca;
    s.categoria = Categoria;
    QElapsedTimer t;
    t.start();
    auto *w = registro().mostra<ban03>(nullptr, s);
    if (!w)
        return -1;
    QApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const bool ok = w->totali().movimenti == Movimenti / 5 && !w->totsal->text().isEmpty();
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok ? ms : -1;
}

struct Coppie {
    double nuda = 0;
    double finestra = 0;
    bool valide = true;
};

const Coppie &coppie()
{
    static const Coppie c = [] {
        Coppie r;
        Nudo nudo;
        std::vector<double> nude, rapporti;
        constexpr int Riscaldamento = 2;
        constexpr int Passi = 15;
        for (int i = 0; i < Riscaldamento + Passi; ++i) {
            const double n = nudo.passo();
            const double f = passoFinestra();
            r.valide = r.valide && f >= 0;
            if (i < Riscaldamento)
                continue;
            nude.push_back(n);
            rapporti.push_back(f / n);
        }
        r.nuda = mediana(nude);
        r.finestra = r.nuda * mediana(rapporti);
        return r;
    }();
    return c;
}

void riporta(benchmark::State &state, double ms)
{
    if (!coppie().valide)
        state.SkipWithError("the cash-book view did not open on its selection");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

void BM_AperturaBan03(benchmark::State &state) { riporta(state, coppie().finestra); }
BENCHMARK(BM_AperturaBan03)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AperturaBan03Nuda(benchmark::State &state) { riporta(state, coppie().nuda); }
BENCHMARK(BM_AperturaBan03Nuda)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaMovimenti); }
