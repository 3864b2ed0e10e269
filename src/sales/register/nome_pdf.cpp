#include "sales/register/nome_pdf.h"

#include "core/percorsi.h"

#include <QDir>
#include <QFileInfo>

namespace vesk::sales::emesse {

QString parteNomeFile(const QString &nome)
{
    QString out = nome.left(20);
    const QString vietati = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || vietati.contains(c))
            c = QLatin1Char('_');
    // A leading dot would hide the file or name the folder above.
    for (QChar &c : out) {
        if (c != QLatin1Char('.'))
            break;
        c = QLatin1Char('_');
    }
    return out;
}

QString nomeFilePdf(qint64 cliente, const QString &nome, qint64 numero, const QDate &data)
{
    const auto cifre = [](qint64 n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); };
    return cifre(cliente) + QLatin1Char('_') + parteNomeFile(nome) + QLatin1Char('_') + cifre(numero) +
           QLatin1Char('_') + QString::number(data.day()) + QLatin1Char('_') + QString::number(data.month()) +
           QLatin1Char('_') + QString::number(data.year()) + QStringLiteral("_.pdf");
}

Result<QString> cartellaFatture(const QString &percorsofatture)
{
    const QString p = percorsofatture.trimmed();
    if (p.isEmpty())
        return fail(MsgCartellaFattureMancante);
    return QDir::cleanPath(QDir::isAbsolutePath(p) ? p : percorsi::risolvi(p));
}

Result<QString> percorsoPdf(const QString &cartella, const QString &nomeFile)
{
    const QString base = QDir::cleanPath(cartella);
    const QString pieno = QDir::cleanPath(base + QLatin1Char('/') + nomeFile);
    if (nomeFile.contains(QLatin1Char('/')) || nomeFile.contains(QLatin1Char('\\')) ||
        QFileInfo(pieno).absolutePath() != QFileInfo(base).absoluteFilePath())
        return fail(QStringLiteral("ATTENZIONE !!!! Nome del file PDF non valido: ") + nomeFile);
    return pieno;
}

} // namespace vesk::sales::emesse
