// Start-up times, side by side on the offscreen platform:
//  - the program started to its login window, against the bare Qt
//    program that shows one empty window;
//  - "Accedi" (after the password check) to the shown main window on a
//    company database of about 200 MB, against the same bare program.
// Prints the figures in Google Benchmark's JSON shape for scripts/bench.

#include "admin/com02.h"
#include "core/contesto.h"
#include "app/registrazione.h"
#include "core/percorsi.h"
#include "admin/primoavvio.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "data/database.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vesk;

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double processMs(const QString &program, const QStringList &args, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VESK_HOME"), home);
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(60000);
    return double(t.nsecsElapsed()) / 1e6;
}

// About 200 MB of rows in the company database.
void fillCompany(const QString &path)
{
    auto db = *data::Database::open(path);
    (void)db.script(QStringLiteral("CREATE TABLE storico (id INTEGER, testo TEXT)"));
    data::Transaction tx(db);
    const QString riga = QString(190, QLatin1Char('x'));
    for (int i = 0; i < 1000000; ++i)
        (void)db.exec(QStringLiteral("INSERT INTO storico VALUES (?, ?)"), {i, riga});
    (void)tx.commit();
}

double accediMs()
{
    auto *w = registro().mostra<com02>();
    // The stored hash has one round: the timing is the login, not the
    // hashing (and a cheap hash is not raised to the full cost).
    w->iterazioniPassword = 1;
    w->DBCombo1->setCurrentIndex(0);
    Q_EMIT w->DBCombo1->activated(0);
    w->DBCombo2->setCurrentIndex(0);
    Q_EMIT w->DBCombo2->activated(0);
    w->passw->setText(QStringLiteral("pw"));
    QElapsedTimer t;
    t.start();
    w->accedi();
    QWidget *m = registro().aperta(QStringLiteral("main"));
    while (m && !m->isVisible())
        QApplication::processEvents();
    double ms = double(t.nsecsElapsed()) / 1e6;
    registro().chiudiTutte();
    data::Database::closeAll();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("VESK_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString bare = binDir + QStringLiteral("/bench_finestra_vuota");
    const QString vesk = binDir + QStringLiteral("/../src/app/vesk");

    registraTutto();
    if (!creaArchiviIniziali({QStringLiteral("BENCH"), QStringLiteral("pw"), QStringLiteral("BENCH SRL"), 1})) {
        std::fprintf(stderr, "cannot create the archives\n");
        return 1;
    }
    fillCompany(percorsi::risolvi(QStringLiteral("azienda1.db")));
    data::Database::closeAll();

    // The machine's speed drifts over a run (other work, its clock): each
    // start of the program is set against the bare start just before it,
    // and the figure is the median of those ratios times the bare median,
    // so a slow spell weighs on both sides of a pair alike.
    std::vector<double> bareRuns, ratioRuns, accediRuns;
    for (int i = 0; i < 41; ++i) {
        const double nudo = processMs(bare, {}, dir.path());
        bareRuns.push_back(nudo);
        ratioRuns.push_back(processMs(vesk, {QStringLiteral("--esci-dopo-avvio")}, dir.path()) / nudo);
        accediRuns.push_back(accediMs());
    }
    std::printf("{\"benchmarks\": [\n"
                "  {\"name\": \"BM_FinestraVuota\", \"real_time\": %.3f},\n"
                "  {\"name\": \"BM_AvvioLogin\", \"real_time\": %.3f},\n"
                "  {\"name\": \"BM_AccediMain\", \"real_time\": %.3f}\n"
                "]}\n",
                mediana(bareRuns), mediana(bareRuns) * mediana(ratioRuns), mediana(accediRuns));
    return 0;
}
