#pragma once
// The road from an item list to the barcode window: the row's item is
// handed over, a row without supplier or description is refused, and a
// barcode window left open for another item loads again for this one.

#include "data/database.h"

#include <QString>

class QWidget;

namespace vesk {

inline const QString FornitoreArticoloMancante = QStringLiteral("ATTENZIONE !!!. Il Fornitore non è stato inserito !!!");
inline const QString DescrizioneMancanteBarcode =
    QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserito !!!");

// Opens `ean01` for the item of `riga` (columns codart, desart, desfor,
// and codafo and codlis when the row has them), with `lista` as its
// opener: the window keeps that item, whatever the list chooses later.
void apriBarcodeArticolo(QWidget *lista, const data::Row &riga);
// The same for the list's current row; with none, the message that an
// item must be chosen first.
void apriBarcodeArticolo(QWidget *lista, const std::optional<data::Row> &riga);

} // namespace vesk
