#include "admin/archivi.h"

#include "core/contesto.h"
#include "core/percorsi.h"
#include "data/database.h"
#include "data/guasti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sqlite3.h>

namespace vesk::archivi {

using namespace vesk::data;

namespace {

QString assoluto(const QString &percorso) { return QDir::cleanPath(QFileInfo(percorso).absoluteFilePath()); }

// Two names of the same file, also through links.
bool stessoFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return assoluto(a) == assoluto(b);
}

// Runs the online backup of `sorgente` into the empty database `bersaglio`.
Status backup(const Database &sorgente, const Database &bersaglio)
{
    const QString copiare = QStringLiteral("copiare l'archivio");
    sqlite3_backup *b = sqlite3_backup_init(bersaglio.handle(), "main", sorgente.handle(), "main");
    if (!b)
        return data::guasto(sqlite3_extended_errcode(bersaglio.handle()), bersaglio.path(), {},
                            QString::fromUtf8(sqlite3_errmsg(bersaglio.handle())), copiare);
    const int passo = sqlite3_backup_step(b, -1);
    const int fine = sqlite3_backup_finish(b);
    for (const int rc : {passo == SQLITE_DONE ? SQLITE_OK : passo, fine})
        if (rc != SQLITE_OK)
            return data::guasto(rc, bersaglio.path(), {}, QString::fromUtf8(sqlite3_errstr(rc)), copiare);
    return {};
}

} // namespace

QStringList fileDatabase(const QString &cartella)
{
    return QDir(cartella).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
}

QString destinazioneCopia(const QString &digitato)
{
    QString nome = digitato.trimmed();
    if (!nome.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        nome += QStringLiteral(".db");
    return percorsi::risolvi(nome);
}

QStringList archiviInUso()
{
    QStringList inUso{percorsi::master()};
    const QString societa = contesto().percorso_archivio.trimmed();
    if (!societa.isEmpty() && societa != QStringLiteral("."))
        inUso << percorsi::risolvi(societa);
    return inUso;
}

Status copia(const QString &sorgente, const QString &destinazione, const QStringList &inUso)
{
    const QString mostrato = QDir::toNativeSeparators(destinazione);
    for (const QString &aperto : inUso)
        if (stessoFile(aperto, destinazione))
            return fail(QStringLiteral("Attenzione !!! Non si può sovrascrivere l'archivio in uso: %1").arg(mostrato));
    if (QFileInfo::exists(destinazione))
        return fail(QStringLiteral("Attenzione !!! Il file %1 esiste già: scegliere un altro nome.").arg(mostrato));
    const QFileInfo bersaglio(assoluto(destinazione));
    if (!QFileInfo(bersaglio.absolutePath()).isDir())
        return fail(QStringLiteral("Attenzione !!! La cartella %1 non esiste.")
                        .arg(QDir::toNativeSeparators(bersaglio.absolutePath())));
    if (!QFileInfo(sorgente).isFile())
        return fail(QStringLiteral("Attenzione !!! L'archivio %1 non esiste.").arg(QDir::toNativeSeparators(sorgente)));

    auto da = Database::openSeparate(sorgente, OpenMode::ReadOnly);
    if (!da)
        return da.failure();
    // A hidden name that the archive lists do not show.
    QTemporaryFile temporaneo(bersaglio.absolutePath() + QStringLiteral("/.") + bersaglio.fileName() +
                              QStringLiteral(".XXXXXX.tmp"));
    if (!temporaneo.open())
        return fail(QStringLiteral("Attenzione !!! Impossibile scrivere nella cartella %1: %2")
                        .arg(QDir::toNativeSeparators(bersaglio.absolutePath()), temporaneo.errorString()));
    temporaneo.close();
    {
        auto a = Database::openSeparate(temporaneo.fileName(), OpenMode::Existing);
        if (!a)
            return a.failure();
        auto fatto = backup(*da, *a);
        if (!fatto)
            return fail(QStringLiteral("Attenzione !!! Copia non riuscita: %1").arg(fatto.error()));
    }
    // The copy's commits may still sit in its write-ahead log: they are
    // written into the file before it takes its name.  Renaming never
    // replaces a file that appeared in the meantime.
    if (QFileInfo::exists(bersaglio.filePath()))
        return fail(QStringLiteral("Attenzione !!! Il file %1 esiste già: scegliere un altro nome.").arg(mostrato));
    if (auto spostato = spostaDatabase(temporaneo.fileName(), bersaglio.filePath()); !spostato) {
        (void)eliminaDatabase(temporaneo.fileName());
        return fail(QStringLiteral("Attenzione !!! Copia non riuscita: %1").arg(spostato.error()));
    }
    return {};
}

} // namespace vesk::archivi
