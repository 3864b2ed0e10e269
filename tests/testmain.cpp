// Entry point of the window tests: one QApplication for the whole run on
// the offscreen platform, and before every test a fresh data folder and
// window services.  Message boxes a test did not expect fail it.

#include "testsupport.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class BoxAttesi : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo &) override
    {
        const QStringList mancanti = vesk::test::mancanti();
        if (!mancanti.isEmpty())
            ADD_FAILURE() << "Expected message boxes never shown: " << mancanti.join(QStringLiteral(" | ")).toStdString();
        vesk::test::resetServices();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new BoxAttesi);
    vesk::test::preparaEsecuzione(vesk::test::resetServices);
    return RUN_ALL_TESTS();
}
