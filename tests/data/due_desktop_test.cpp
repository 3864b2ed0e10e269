// Two desktops writing at once.  Batches committing one row per
// transaction in other processes, each transaction holding the lock for a
// while as a document does, and interactive saves here with a wait far
// shorter than the batches' run: none of the saves is refused, and the
// batches end too.  Then the queue itself, within one process: a waiting
// connection is let in before the batch's next document, its mark goes
// once it is in, and a mark left by a program that stopped holds no one
// back.

#include "data/database.h"
#include "testbase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace vesk;
using namespace vesk::data;

namespace {

class DueDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        percorso = test::home() + QStringLiteral("/condiviso.db");
        auto aperto = Database::open(percorso, OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE coda_prova (id INTEGER PRIMARY KEY, chi TEXT)")).ok());
        // The disk's speed is not what these tests look at: the turns are.
        ASSERT_TRUE(db.script(QStringLiteral("PRAGMA synchronous = OFF")).ok());
    }

    QString coda() const { return db.path() + QStringLiteral("-coda"); }

    qint64 righeDi(const QString &chi)
    {
        auto r = db.first(QStringLiteral("SELECT COUNT(*) AS n FROM coda_prova WHERE chi = ?"), {chi});
        EXPECT_TRUE(r.ok());
        return r && *r ? (**r).integer(QStringLiteral("n")) : -1;
    }

    // Starts one batch per entry of `chi`, `quante` rows each, and saves
    // here with a one-second wait while any of them runs.  The saves
    // refused are returned; `salvate` counts the others.
    QStringList salvaDuranteIBatch(const QStringList &chi, int quante, int &salvate)
    {
        db.setBusyTimeout(1000);
        std::vector<std::unique_ptr<QProcess>> batch;
        for (const QString &c : chi) {
            batch.push_back(std::make_unique<QProcess>());
            batch.back()->start(QStringLiteral(VESK_SCRITTORE),
                                {percorso, QString::number(quante), QStringLiteral("5"), c});
            EXPECT_TRUE(batch.back()->waitForStarted(10000));
        }
        auto inCorso = [&batch] {
            for (const auto &p : batch)
                if (p->state() != QProcess::NotRunning)
                    return true;
            return false;
        };
        QStringList rifiutate;
        QElapsedTimer orologio;
        orologio.start();
        // Saves keep coming while the batches run, as a user typing would.
        while (inCorso() && orologio.elapsed() < 60000) {
            Transaction tx(db);
            auto scritta = tx.ok() ? db.exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('A')"))
                                   : Result<qint64>(tx.failure());
            const Status chiusa = scritta ? tx.commit() : Status(scritta.failure());
            if (chiusa)
                ++salvate;
            else
                rifiutate << chiusa.error();
            // The pause between two saves; it is also where a process's
            // end is noticed.
            for (const auto &p : batch)
                if (p->state() != QProcess::NotRunning)
                    p->waitForFinished(1);
        }
        for (const auto &p : batch) {
            if (p->state() != QProcess::NotRunning) {
                EXPECT_TRUE(p->waitForFinished(60000));
            }
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().constData();
        }
        return rifiutate;
    }

    QString percorso;
    Database db;
};

} // namespace

TEST_F(DueDesktop, ABatchInAnotherProcessNeverStarvesAnInteractiveSave)
{
    int salvate = 0;
    const QStringList rifiutate = salvaDuranteIBatch({QStringLiteral("B")}, 300, salvate);
    EXPECT_TRUE(rifiutate.isEmpty()) << rifiutate.size() << " refused: " << rifiutate.value(0).toStdString();
    EXPECT_GT(salvate, 0);
    EXPECT_EQ(righeDi(QStringLiteral("A")), salvate);
    EXPECT_EQ(righeDi(QStringLiteral("B")), 300);
    // Nobody is left queued.
    EXPECT_FALSE(QFileInfo::exists(coda()));
}

TEST_F(DueDesktop, TwoBatchesAndTheSavesTakeTurns)
{
    int salvate = 0;
    const QStringList rifiutate = salvaDuranteIBatch({QStringLiteral("B"), QStringLiteral("C")}, 150, salvate);
    EXPECT_TRUE(rifiutate.isEmpty()) << rifiutate.size() << " refused: " << rifiutate.value(0).toStdString();
    EXPECT_GT(salvate, 0);
    EXPECT_EQ(righeDi(QStringLiteral("A")), salvate);
    EXPECT_EQ(righeDi(QStringLiteral("B")), 150);
    EXPECT_EQ(righeDi(QStringLiteral("C")), 150);
    EXPECT_FALSE(QFileInfo::exists(coda()));
}

TEST_F(DueDesktop, AQueuedConnectionGetsInBeforeTheBatchsNextDocument)
{
    std::atomic<bool> bloccato{false}, fatto{false};
    std::atomic<bool> segnoVisto{false}, entratoPrima{false}, codaVuota{false};
    const QString cartella = coda();
    // The batch: holds the lock until this connection is seen queued,
    // commits, lets it in, then finds the lock taken.
    std::thread batch([&] {
        auto altro = Database::openSeparate(percorso);
        if (!altro) {
            fatto = true;
            return;
        }
        {
            Transaction tx(*altro);
            bloccato = tx.ok();
            QElapsedTimer t;
            t.start();
            while (!QFileInfo::exists(cartella) && t.elapsed() < 10000)
                QThread::msleep(1);
            segnoVisto = QDir(cartella).entryList(QDir::Files).size() == 1;
            (void)altro->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('B')"));
            (void)tx.commit();
        }
        cediIlPasso(*altro);
        codaVuota = QDir(cartella).entryList(QDir::Files).isEmpty();
        altro->setBusyTimeout(0);
        Transaction seguente(*altro);
        entratoPrima = !seguente.ok();
        fatto = true;
    });
    while (!bloccato && !fatto)
        QThread::msleep(1);
    db.setBusyTimeout(10000);
    {
        Transaction tx(db);
        ASSERT_TRUE(tx.ok()) << tx.error().toStdString();
        // Holds the lock long enough for the batch to try its next one.
        while (!fatto)
            QThread::msleep(1);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('A')")).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    batch.join();
    EXPECT_TRUE(segnoVisto);
    EXPECT_TRUE(codaVuota);
    EXPECT_TRUE(entratoPrima);
    EXPECT_EQ(righeDi(QStringLiteral("A")), 1);
    EXPECT_EQ(righeDi(QStringLiteral("B")), 1);
}

TEST_F(DueDesktop, AWaitThatGivesUpLeavesNoMark)
{
    auto altro = Database::openSeparate(percorso);
    ASSERT_TRUE(altro.ok());
    Transaction tiene(*altro);
    ASSERT_TRUE(tiene.ok());
    db.setBusyTimeout(50);
    Transaction tx(db);
    EXPECT_FALSE(tx.ok());
    EXPECT_EQ(tx.failure().causa, Causa::Bloccata);
    EXPECT_FALSE(QFileInfo::exists(coda()));
}

TEST_F(DueDesktop, AMarkLeftByAProgramThatStoppedHoldsNoOneBack)
{
    ASSERT_TRUE(QDir().mkpath(coda()));
    QFile vecchio(coda() + QStringLiteral("/fermo"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    ASSERT_TRUE(vecchio.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    vecchio.close();
    cediIlPasso(db);
    EXPECT_FALSE(QFileInfo::exists(vecchio.fileName()));
    EXPECT_FALSE(QFileInfo::exists(coda()));
}
