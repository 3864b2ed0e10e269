#include "core/percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vesk::percorsi {

QString cartellaDati()
{
    QString home = qEnvironmentVariable("VESK_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share/vesk");
    QDir dir(home);
    if (!dir.exists()) {
        QDir().mkpath(home);
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return QDir(home).absolutePath();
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
