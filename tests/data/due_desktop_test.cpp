// Two desktops writing at once: a batch committing one row per
// transaction in another process, and interactive saves here with the
// ordinary wait; none of the saves is refused, and the batch ends too.

#include "data/database.h"
#include "testbase.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

TEST(DueDesktop, ABatchInAnotherProcessNeverStarvesAnInteractiveSave)
{
    const QString percorso = test::home() + QStringLiteral("/condiviso.db");
    auto aperto = Database::open(percorso, OpenMode::Create);
    ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
    Database db = *aperto;
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE coda_prova (id INTEGER PRIMARY KEY, chi TEXT)")).ok());
    // A short wait, so a starved save shows within the test's time.
    db.setBusyTimeout(500);

    QProcess batch;
    batch.start(QStringLiteral(VESK_SCRITTORE), {percorso, QStringLiteral("150")});
    ASSERT_TRUE(batch.waitForStarted(10000));
    int salvate = 0;
    QStringList rifiutate;
    QElapsedTimer orologio;
    orologio.start();
    // Saves keep coming while the batch runs, as a user typing would.
    while (batch.state() != QProcess::NotRunning && orologio.elapsed() < 120000) {
        Transaction tx(db);
        auto scritta = tx.ok() ? db.exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('A')"))
                               : Result<qint64>(tx.failure());
        const Status chiusa = scritta ? tx.commit() : Status(scritta.failure());
        if (chiusa)
            ++salvate;
        else
            rifiutate << chiusa.error();
        batch.waitForFinished(2);
    }
    if (batch.state() != QProcess::NotRunning) {
        ASSERT_TRUE(batch.waitForFinished(120000));
    }
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardOutput().constData();
    EXPECT_TRUE(rifiutate.isEmpty()) << rifiutate.size() << " refused: " << rifiutate.value(0).toStdString();
    EXPECT_GT(salvate, 0);
    auto righe = db.first(QStringLiteral("SELECT SUM(chi = 'A') AS a, SUM(chi = 'B') AS b FROM coda_prova"));
    ASSERT_TRUE(righe.ok());
    EXPECT_EQ((**righe).integer(QStringLiteral("a")), salvate);
    EXPECT_EQ((**righe).integer(QStringLiteral("b")), 150);
}
