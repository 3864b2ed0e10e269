#pragma once
// The inventory counting list: which items go on it (all, with stock,
// without; optionally one supplier's), in which order, and the sheet
// "LISTA ARTICOLI PER INVENTARIO" with one line per barcode and an empty
// box beside each for the quantity counted by hand.

#include "data/database.h"
#include "items/selezione_giacenze.h"

#include <QDate>
#include <QHash>

namespace vesk {
class Stampa;
}

namespace vesk::items {

struct SelezioneInventario {
    QString stato = QStringLiteral("4");    // "4" all, "5" with stock, "6" without
    QString ordine = QStringLiteral("3");   // "1" code, "2" description, "3" (or anything else) supplier
    QString fornitore;                      // the supplier's name the items carry; empty: any
};

// The items of the selection: every item with a code that is not blank.
CondizioneGiacenze condizioneInventario(const SelezioneInventario &selezione);
// The field the list is ordered by.
QString campoOrdineInventario(const QString &ordine);

// The barcodes of one item, in barcode order.
struct BarcodeInventario {
    QString ean;
    QString fornitore;
    QVariant giacenza;      // as stored; empty when never counted
};
using BarcodeArticoli = QHash<QString, QList<BarcodeInventario>>;

// The barcodes of the items `condizione` selects, read as they stand now,
// keyed by item code.
Result<BarcodeArticoli> barcodeInventario(const data::Database &db, const CondizioneGiacenze &condizione);

// The layout's fixed measures, in page units.
struct MisureInventario {
    static constexpr double Larghezza = 450;
    static constexpr double Altezza = 650;
    static constexpr int ArticoliPerPagina = 35;
    static constexpr double AltezzaRiga = 15;
    static constexpr double AltezzaTotali = 20;
};

// Draws the sheet on `s`, without ending the document: `righe` are the
// list's rows (codart, desart, umart, imbart), `barcode` their barcodes,
// `articoli` and `quantita` the texts of the totals band.  A page holds 35
// items at most, and one is started before an item or the totals band that
// would run past the bottom of the page; an item longer than a page goes
// on across the break.
void stampaListaInventario(Stampa &s, const QList<data::Row> &righe, const BarcodeArticoli &barcode,
                           const QString &articoli, const QString &quantita, const QString &societa,
                           const QDate &oggi);

} // namespace vesk::items
