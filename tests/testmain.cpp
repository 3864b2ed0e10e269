// Test entry point: one QApplication for the whole run, and before every
// test a fresh data folder ($VESK_HOME), an empty working context and no
// open database.

#include "testsupport.h"

#include "core/contesto.h"
#include "data/database.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("VESK_HOME", dir_->path().toUtf8());
        vesk::azzeraContesto();
        vesk::data::Database::closeAll();
        vesk::test::resetServices();
    }
    void OnTestEnd(const testing::TestInfo &) override
    {
        const QStringList mancanti = vesk::test::mancanti();
        if (!mancanti.isEmpty())
            ADD_FAILURE() << "Expected message boxes never shown: " << mancanti.join(QStringLiteral(" | ")).toStdString();
        vesk::test::resetServices();
        vesk::data::Database::closeAll();
        dir_.reset();
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VESK_CREDENTIALS", "file");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
