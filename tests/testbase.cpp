#include "testbase.h"

#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "data/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vesk::test {
namespace {

void (*azzera)() = nullptr;

void azzeraTutto()
{
    azzeraSchema();
    if (azzera)
        azzera();
}

// Any warning Qt prints is a fault of the code under test (a bad
// connection, a layout set twice, a painter misused): it fails the test.
void gestoreMessaggi(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    if (tipo == QtDebugMsg || tipo == QtInfoMsg)
        return;
    // Font and platform chatter of the offscreen platform is not ours.
    if (testo.contains(QStringLiteral("QFont::")) || testo.contains(QStringLiteral("fontconfig"))
        || testo.contains(QStringLiteral("offscreen")) || testo.contains(QStringLiteral("This plugin does not support")) || testo.contains(QStringLiteral("propagateSizeHints")))
        return;
    ADD_FAILURE() << "Qt warning: " << testo.toStdString();
}

class StatoNuovo : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("VESK_HOME", dir_->path().toUtf8());
        azzeraContesto();
        data::Database::closeAll();
        azzeraTutto();
    }
    void OnTestEnd(const testing::TestInfo &) override
    {
        azzeraTutto();
        data::Database::closeAll();
        dir_.reset();
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace

QString home() { return percorsi::cartellaDati(); }

void preparaEsecuzione(void (*azzeraServizi)())
{
    azzera = azzeraServizi;
    qputenv("VESK_CREDENTIALS", "file");
    qInstallMessageHandler(gestoreMessaggi);
    testing::UnitTest::GetInstance()->listeners().Append(new StatoNuovo);
}

} // namespace vesk::test
