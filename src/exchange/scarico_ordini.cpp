#include "exchange/scarico_ordini.h"

#include "core/ini.h"
#include "core/percorsi.h"

#include <QFile>
#include <QFileInfo>

namespace vesk::exchange {

QString cartellaOrdini() { return percorsi::daWindows(QStringLiteral("C:\\vesk\\ordini")); }

QString cartellaErroriOrdini() { return QDir(cartellaOrdini()).filePath(QStringLiteral("errori")); }

QString cartellaAgenti(const QString &cartellaNegozi)
{
    const QString impostata = ini::leggi(QStringLiteral("ftp/variazioni/cartellaagenti")).toString().trimmed();
    if (!impostata.isEmpty())
        return impostata.endsWith(QLatin1Char('/')) ? impostata : impostata + QLatin1Char('/');
    // Beside the shops' folder: ".../clienti/articoli/" -> ".../clienti/gandorix/".
    QStringList parti = cartellaNegozi.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parti.isEmpty())
        parti.removeLast();
    parti << QStringLiteral("gandorix");
    const QString radice = cartellaNegozi.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    return radice + parti.join(QLatin1Char('/')) + QLatin1Char('/');
}

Status svuotaCartellaOrdini(const QString &cartella)
{
    QDir dir(cartella);
    if (!dir.exists() && !QDir().mkpath(cartella))
        return fail(QStringLiteral("La cartella %1 non si può creare.").arg(cartella));
    for (const QString &nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!dir.remove(nome))
            return fail(QStringLiteral("Il file %1 della cartella %2 non si può cancellare.").arg(nome, cartella));
    }
    return {};
}

Result<QString> spostaInErrori(const QString &percorso, const QString &errori)
{
    if (!QDir().mkpath(errori))
        return fail(QStringLiteral("La cartella %1 non si può creare.").arg(errori));
    const QString nome = QFileInfo(percorso).fileName();
    QString destinazione = QDir(errori).filePath(nome);
    for (int i = 1; QFileInfo::exists(destinazione); ++i)
        destinazione = QDir(errori).filePath(nome + QLatin1Char('.') + QString::number(i));
    if (!QFile::rename(percorso, destinazione))
        return fail(QStringLiteral("Il file %1 non si può spostare in %2.").arg(percorso, errori));
    return destinazione;
}

} // namespace vesk::exchange
