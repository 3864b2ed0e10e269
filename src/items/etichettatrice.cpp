#include "items/etichettatrice.h"

#include "core/cp1252.h"
#include "core/ini.h"
#include "core/tracciato.h"

#include <QFile>
#include <QFileInfo>

namespace vesk::items {

namespace {

// A refused field in the label job's words.
QString rifiutoEtichetta(const tracciato::Rifiuto &r)
{
    QString perche;
    switch (r.difetto) {
    case tracciato::Difetto::Controlli:
        // A line end in a code would end the field and pass the rest to
        // the printer as commands of its own.
        perche = QStringLiteral("%1 \"%2\" contiene caratteri di controllo").arg(r.campo, r.valore);
        break;
    case tracciato::Difetto::Lungo:
        perche = QStringLiteral("%1 \"%2\" è più lungo di %3 caratteri").arg(r.campo, r.valore).arg(r.larghezza);
        break;
    case tracciato::Difetto::Carattere:
        perche = QStringLiteral("%1 \"%2\" contiene caratteri che l'etichettatrice non può stampare (\"%3\")")
                     .arg(r.campo, r.valore, QString(r.carattere));
        break;
    default:
        perche = r.testo();
        break;
    }
    return QStringLiteral("ATTENZIONE !!!. ") + perche + QStringLiteral(": l'etichetta non è stata stampata.");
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
    // One record per line of the command stream; the three fields are
    // blank-padded to their widths and refused when longer.
    QString testo;
    const auto riga = [&testo](QStringView comando) {
        tracciato::Record r(testo);
        r.fisso(comando);
        return r;
    };
    const auto chiudi = [](tracciato::Record &r) -> Status {
        if (!r.chiudi())
            return fail(rifiutoEtichetta(*r.rifiuto()));
        return {};
    };
    for (const QStringView comando : {QStringView(u"\u0002L"), QStringView(u"H07"), QStringView(u"D11"),
                                      QStringView(u"A1"), QStringView(u"141100001450035KORVANELO"),
                                      QStringView(u"A1"), QStringView(u"121100001200015Cod.Prod.")}) {
        auto r = riga(comando);
        if (auto s = chiudi(r); !s)
            return s.failure();
    }
    auto articolo = riga(u"121100001200070");
    articolo.testo(u"Il codice articolo", e.articolo, 15);
    if (auto s = chiudi(articolo); !s)
        return s.failure();
    auto ean = riga(u"1F0005000520027");
    ean.testo(u"Il codice Ean", e.ean, 13);
    if (auto s = chiudi(ean); !s)
        return s.failure();
    auto descrizione = riga(u"131100000150015");
    descrizione.testo(u"La descrizione", e.descrizione, 35);
    if (auto s = chiudi(descrizione); !s)
        return s.failure();
    auto copie = riga(u"Q000");
    copie.testo(u"Il numero di etichette", QString::number(e.copie), 2);
    if (auto s = chiudi(copie); !s)
        return s.failure();
    auto fine = riga(u"E");
    if (auto s = chiudi(fine); !s)
        return s.failure();
    const QByteArray byte = tracciato::inByte(testo);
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
