#pragma once
// What the purchase line windows hand the barcode picker "Immissione
// Ordine" (`art07o`) and what it hands back.

#include "data/database.h"

#include <QString>

namespace vesk::items {

// Where the picker starts: the text of the line window's code box or of
// its description box (a description wins when both are given; neither
// lists every barcode by item code), and the document's supplier name it
// shows.
struct InizioSceltaBarcodeAcquisto {
    QString codice;
    QString descrizione;
    QString fornitore;
};

// The picker's answer to its line window.  `conInvio`: a barcode row was
// chosen with Enter, and the line takes its code, description and barcode;
// otherwise the picker was closed ("Confermi" or its close button) and
// `codice` is the item code of the row last clicked, empty when none was.
struct SceltaBarcodeAcquisto {
    bool conInvio = false;
    QString codice;
    QString descrizione;
    QString ean;
};

// The answer read back from the row the picker hands its receiver: a
// `codean` row for Enter, a row holding only `codare` (possibly empty,
// or no field at all) for the closing.
inline SceltaBarcodeAcquisto sceltaBarcodeAcquistoDaRiga(const data::Row &riga)
{
    SceltaBarcodeAcquisto s;
    s.conInvio = riga.has(QStringLiteral("eanare"));
    s.codice = riga.value(QStringLiteral("codare")).toString().trimmed();
    if (s.conInvio) {
        s.descrizione = riga.value(QStringLiteral("desart")).toString().trimmed();
        s.ean = riga.value(QStringLiteral("eanare")).toString().trimmed();
    }
    return s;
}

} // namespace vesk::items
