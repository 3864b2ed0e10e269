// The data folder holds the databases and the credentials file: it is kept
// readable by its owner only.

#include "core/percorsi.h"
#include "testbase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vesk;

namespace {

mode_t modo(const QString &cartella)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(cartella).constData(), &st), 0) << cartella.toStdString();
    return st.st_mode & 07777;
}

// Points VESK_HOME elsewhere for one test and back at its end.
class AltraCartella {
public:
    explicit AltraCartella(const QString &cartella) : prima_(qgetenv("VESK_HOME"))
    {
        qputenv("VESK_HOME", QFile::encodeName(cartella));
    }
    ~AltraCartella() { qputenv("VESK_HOME", prima_); }
    AltraCartella(const AltraCartella &) = delete;
    AltraCartella &operator=(const AltraCartella &) = delete;

private:
    QByteArray prima_;
};

} // namespace

TEST(CartellaDati, AWiderModeIsNarrowedToTheOwnerAtTheFirstUse)
{
    struct Caso {
        mode_t trovato;
        mode_t atteso;
    };
    const Caso casi[] = {{0755, 0700}, {0777, 0700}, {0750, 0700}, {0701, 0700}, {0700, 0700}, {0500, 0500}};
    for (const Caso &c : casi) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile dentro(dir.filePath(QStringLiteral("client.db")));
        ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
        dentro.close();
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.trovato), 0);
        const QFileDevice::Permissions permessiFile = dentro.permissions();
        {
            AltraCartella altra(dir.path());
            EXPECT_EQ(percorsi::cartellaDati(), QDir(dir.path()).absolutePath());
        }
        EXPECT_EQ(modo(dir.path()), c.atteso) << std::oct << c.trovato;
        // Only the folder changes: the files in it keep their mode.
        EXPECT_EQ(dentro.permissions(), permessiFile) << std::oct << c.trovato;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    }
}

TEST(CartellaDati, AMissingFolderIsMadeForItsOwnerOnlyWhateverTheUmask)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString cartella = base.filePath(QStringLiteral("vesk"));
    const mode_t vecchia = ::umask(0);
    {
        AltraCartella altra(cartella);
        EXPECT_EQ(percorsi::cartellaDati(), cartella);
    }
    ::umask(vecchia);
    EXPECT_EQ(modo(cartella), mode_t(0700));
}
