// Entry point of the window tests: one QApplication for the whole run on
// the offscreen platform, and before every test a fresh data folder and
// window services.  Message boxes a test did not expect fail it.

#include "core/avvio.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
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

// The offscreen platform's own screen is 800x600, smaller than any office
// screen the program is used on; the windows are tested on a common laptop
// screen instead, so "every column shows whole" means what a user sees.
QByteArray schermoDiProva()
{
    static QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vesk-schermo-XXXXXX.json"));
    if (!file.open())
        return "offscreen";
    file.write(R"({"screens": [{"name": "Prova", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.flush();
    return "offscreen:configfile=" + QFile::encodeName(file.fileName());
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", schermoDiProva());
    // Qt's own widgets in the program's locale, as the program starts them.
    vesk::impostaLocaleQt();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new BoxAttesi);
    vesk::test::preparaEsecuzione(vesk::test::resetServices);
    return RUN_ALL_TESTS();
}
