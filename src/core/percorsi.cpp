#include "core/percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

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

// This user may write `percorso` and its owner's write bit is set.
bool scrivibile(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st {};
    return ::stat(nome.constData(), &st) == 0 && (st.st_mode & S_IWUSR) != 0 && ::access(nome.constData(), W_OK) == 0;
}

// A new file can be made in the folder: a read-only disk or a folder of
// another user refuses it whatever the mode says.  The probe file goes
// away at once.
bool accettaFile(const QString &cartella)
{
    QTemporaryFile prova(cartella + QStringLiteral("/.vesk-prova-XXXXXX"));
    return prova.open();
}

// The files the program keeps in the folder that it cannot write.
// The names are matched by hand: wildcard filters would build regular
// expressions, a cost paid at every start for four plain names.
QStringList fileSoloLettura(const QString &cartella)
{
    auto delProgramma = [](const QString &nome) {
        return nome == u"client.db" || nome == u"vesdati.txt" || nome == u"vesk.ini"
               || (nome.startsWith(u"azienda") && nome.endsWith(u".db"));
    };
    QStringList nomi = QDir(cartella).entryList(QDir::Files);
    nomi.removeIf([&delProgramma](const QString &nome) { return !delProgramma(nome); });
    nomi.sort();
    QStringList soloLettura;
    for (const QString &nome : std::as_const(nomi))
        if (!scrivibile(cartella + QLatin1Char('/') + nome))
            soloLettura << nome;
    return soloLettura;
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
QString fileRegistro() { return cartellaDati() + QStringLiteral("/vesk.log"); }

Status controllaScrittura()
{
    const QString cartella = cartellaDati();
    const QString mostrata = QDir::toNativeSeparators(cartella);
    if (!QFileInfo(cartella).isDir())
        return fail(QStringLiteral("La cartella dei dati %1 non esiste e non può essere creata: il programma non può "
                                   "salvare. Controllare i permessi della cartella che la deve contenere.")
                        .arg(mostrata),
                    Causa::IO);
    if (!scrivibile(cartella) || !accettaFile(cartella))
        return fail(QStringLiteral("La cartella dei dati %1 è in sola lettura: il programma non può salvare. "
                                   "Controllare i permessi della cartella.")
                        .arg(mostrata),
                    Causa::IO);
    const QStringList soloLettura = fileSoloLettura(cartella);
    if (soloLettura.size() == 1)
        return fail(QStringLiteral("Nella cartella dei dati %1 il file %2 è in sola lettura: il programma non può "
                                   "salvare. Controllare i permessi del file.")
                        .arg(mostrata, soloLettura.first()),
                    Causa::IO);
    if (!soloLettura.isEmpty())
        return fail(QStringLiteral("Nella cartella dei dati %1 i file %2 sono in sola lettura: il programma non può "
                                   "salvare. Controllare i permessi dei file.")
                        .arg(mostrata, soloLettura.join(QStringLiteral(", "))),
                    Causa::IO);
    return {};
}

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
