#include "core/processi.h"

#include <QObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace vesk;

TEST(Chiudiprocesso, EndsOnlyTheProcessesThisProgramStarted)
{
    QObject padre;
    QProcess *nostro = avviaProcesso(QStringLiteral("sleep"), {QStringLiteral("30")}, &padre);
    ASSERT_TRUE(nostro->waitForStarted());
    QProcess altro;     // same program, not started through the registry
    altro.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(altro.waitForStarted());

    chiudiprocesso(QStringLiteral("nessuno"));
    chiudiprocesso(QStringLiteral("Sleep"));     // case counts
    EXPECT_EQ(nostro->state(), QProcess::Running);

    chiudiprocesso(QStringLiteral("sleep"));
    EXPECT_EQ(nostro->state(), QProcess::NotRunning);
    EXPECT_EQ(altro.state(), QProcess::Running);

    altro.kill();
    altro.waitForFinished();
}
