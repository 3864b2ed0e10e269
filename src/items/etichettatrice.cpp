#include "items/etichettatrice.h"

#include "core/cp1252.h"
#include "core/ini.h"

#include <QFile>
#include <QFileInfo>

namespace vesk::items {

namespace {

// A text in a field of `larghezza` characters, blank-padded; refused when
// it does not fit.
Result<QString> campo(const QString &testo, int larghezza, const QString &nome)
{
    // A line end in a code would end the field and pass the rest to the
    // printer as commands of its own.
    if (haControlli(testo))
        return fail(QStringLiteral("ATTENZIONE !!!. %1 \"%2\" contiene caratteri di controllo: l'etichetta non è "
                                   "stata stampata.")
                        .arg(nome, senzaControlli(testo)));
    if (testo.size() > larghezza)
        return fail(QStringLiteral("ATTENZIONE !!!. %1 \"%2\" è più lungo di %3 caratteri: l'etichetta non è stata "
                                   "stampata.")
                        .arg(nome, testo)
                        .arg(larghezza));
    return testo.leftJustified(larghezza, QLatin1Char(' '));
}

// Why the label device could not be used, in the program's own words (the
// system's text is in English).
QString motivoEtichettatrice(const QString &dispositivo, bool apertura)
{
    const QFileInfo info(dispositivo);
    if (!info.exists())
        return QStringLiteral("il dispositivo non esiste (etichettatrice spenta o non collegata?)");
    if (info.isDir())
        return QStringLiteral("il percorso indicato è una cartella, non un dispositivo");
    if (!info.isWritable())
        return QStringLiteral("non si hanno i permessi per scrivere sul dispositivo");
    return apertura ? QStringLiteral("il dispositivo non risponde") : QStringLiteral("il dispositivo non ha accettato i dati");
}

} // namespace

Result<QByteArray> lavoroEtichetta(const Etichetta &e)
{
    if (e.copie < 1 || e.copie > 99)
        return fail(QStringLiteral("ATTENZIONE !!!. Il numero di etichette deve essere tra 1 e 99."));
    auto articolo = campo(e.articolo, 15, QStringLiteral("Il codice articolo"));
    auto ean = campo(e.ean, 13, QStringLiteral("Il codice Ean"));
    auto descrizione = campo(e.descrizione, 35, QStringLiteral("La descrizione"));
    for (const auto *r : {&articolo, &ean, &descrizione})
        if (!*r)
            return r->failure();
    const QStringList record = {
        QChar(2) + QStringLiteral("L"),
        QStringLiteral("H07"),
        QStringLiteral("D11"),
        QStringLiteral("A1"),
        QStringLiteral("141100001450035KORVANELO"),
        QStringLiteral("A1"),
        QStringLiteral("121100001200015Cod.Prod."),
        QStringLiteral("121100001200070") + *articolo,
        QStringLiteral("1F0005000520027") + *ean,
        QStringLiteral("131100000150015") + *descrizione,
        QStringLiteral("Q000") + QString::number(e.copie).leftJustified(2, QLatin1Char(' ')),
        QStringLiteral("E"),
    };
    const QString testo = record.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    bool ok = true;
    const QByteArray byte = toCp1252(testo, &ok);
    if (!ok)
        return fail(QStringLiteral("ATTENZIONE !!!. La descrizione contiene caratteri che l'etichettatrice non può "
                                   "stampare: l'etichetta non è stata stampata."));
    return byte;
}

QString dispositivoEtichettatrice()
{
    return ini::leggi(ChiaveEtichettatrice, EtichettatricePredefinita).toString();
}

Status stampa(const Etichetta &etichetta)
{
    auto lavoro = lavoroEtichetta(etichetta);
    if (!lavoro)
        return lavoro.failure();
    const QString dispositivo = dispositivoEtichettatrice();
    QFile porta(dispositivo);
    // The device is written as it is, never created or emptied as a file.
    if (!porta.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("ATTENZIONE !!!. Impossibile aprire l'etichettatrice %1: %2")
                        .arg(dispositivo, motivoEtichettatrice(dispositivo, true)));
    if (porta.write(*lavoro) != lavoro->size() || !porta.flush())
        return fail(QStringLiteral("ATTENZIONE !!!. Impossibile scrivere sull'etichettatrice %1: %2")
                        .arg(dispositivo, motivoEtichettatrice(dispositivo, false)));
    return {};
}

} // namespace vesk::items
