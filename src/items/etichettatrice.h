#pragma once
// The shelf-label printer: one label job per barcode, in the printer's own
// command language, sent to the label device named in the settings.

#include "data/result.h"

#include <QByteArray>
#include <QString>

namespace vesk::items {

// The setting that names the label device, and its value when unset.
inline const QString ChiaveEtichettatrice = QStringLiteral("etichettatrice/dispositivo");
inline const QString EtichettatricePredefinita = QStringLiteral("/dev/usb/lp0");

struct Etichetta {
    QString articolo;       // item code, sent in 15 characters
    QString ean;            // barcode, 13 characters
    QString descrizione;    // 35 characters
    int copie = 1;          // labels to print, sent in 2 characters
};

// The bytes of one label job, in Windows-1252, each record ending in CR LF.
// A text longer than its field, a character with no Windows-1252 byte or a
// count that is not 1 to 99 is refused with a message, never cut.
Result<QByteArray> lavoroEtichetta(const Etichetta &etichetta);

// The label device from the settings.
QString dispositivoEtichettatrice();

// Writes the job of `etichetta` to the label device and closes it.  A
// device that cannot be opened or written is reported with its name.
Status stampa(const Etichetta &etichetta);

} // namespace vesk::items
