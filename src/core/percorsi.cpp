#include "core/percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>
#include <sys/stat.h>

namespace vesk::percorsi {

namespace {

constexpr mode_t SoloProprietario = S_IRWXU;

// Narrows the folder's mode back to 0700 when group or others were given
// any right: the folder holds the databases and the credentials file.
void proteggi(const QString &cartella)
{
    const QByteArray nome = QFile::encodeName(cartella);
    struct stat st {};
    if (::stat(nome.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(nome.constData(), SoloProprietario);
}

// The mode is checked once per folder and process: at the first use of
// the folder, which is the program's start.
void controllaUnaVolta(const QString &cartella)
{
    static std::mutex guardia;
    static QString controllata;
    const std::lock_guard<std::mutex> blocco(guardia);
    if (controllata == cartella)
        return;
    proteggi(cartella);
    controllata = cartella;
}

} // namespace

QString cartellaDati()
{
    QString home = qEnvironmentVariable("VESK_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share/vesk");
    if (!QDir(home).exists() && QDir().mkpath(home))
        ::chmod(QFile::encodeName(home).constData(), SoloProprietario);
    const QString cartella = QDir(home).absolutePath();
    controllaUnaVolta(cartella);
    return cartella;
}

QString master() { return cartellaDati() + QStringLiteral("/client.db"); }
QString fileImpostazioni() { return cartellaDati() + QStringLiteral("/vesdati.txt"); }
QString fileIni() { return cartellaDati() + QStringLiteral("/vesk.ini"); }

QString risolvi(const QString &path)
{
    QString p = path.trimmed();
    if (p.isEmpty())
        return p;
    if (QDir::isAbsolutePath(p))
        return QDir::cleanPath(p);
    return QDir::cleanPath(cartellaDati() + QLatin1Char('/') + p);
}

QString relativo(const QString &path)
{
    const QString base = cartellaDati() + QLatin1Char('/');
    const QString abs = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return abs.startsWith(base) ? abs.mid(base.size()) : abs;
}

QString daWindows(const QString &windowsPath)
{
    QString p = windowsPath.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Drop the drive letter.
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':'))
        p = p.mid(2);
    while (p.startsWith(QLatin1Char('/')))
        p = p.mid(1);
    if (p.compare(QStringLiteral("client.mdb"), Qt::CaseInsensitive) == 0)
        return master();
    const QString lower = p.toLower();
    for (const char *folder : {"vesk/", "meteor/"}) {
        const QString f = QString::fromLatin1(folder);
        if (lower.startsWith(f))
            return cartellaDati() + QLatin1Char('/') + f + p.mid(f.size());
    }
    return cartellaDati() + QLatin1Char('/') + p;
}

} // namespace vesk::percorsi
