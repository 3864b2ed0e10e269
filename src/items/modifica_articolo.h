#pragma once
// The save of a modified item: its row rewritten, then what its barcodes
// and its sales price-list rows repeat of it carried into them, all in
// one transaction.

#include "data/database.h"

namespace vesk::items {

// The item's data that its barcodes and price-list rows repeat.
struct DatiRipetuti {
    QString desart;
    QString codafo;         // the supplier's own code of the item
    QString desfor;         // the supplier's name, whole (the item keeps 35 characters)
    QString umvrt;          // the sales unit: the unit of the price-list rows
    QString tipges;
    QString desgru;
    QVariant imbart;
    QString ivart;
};

enum class Modifica { Fatta, Scomparso };

// Rewrites the item `codart` with `articolo` (its code is never changed),
// then gives every barcode of the item its description and supplier's
// code, and the rows the folders above keep of the item (see
// seguito_articolo.h: every `listi01` row of the item, in every list and
// for every date) the data of `ripetuti`; prices, markups, promotions,
// dates and list positions stay.  An item no longer on file writes nothing and says
// so; any failure writes nothing.
Result<Modifica> modificaArticolo(const data::Database &db, const QString &codart, const data::Values &articolo,
                                  const DatiRipetuti &ripetuti);

} // namespace vesk::items
