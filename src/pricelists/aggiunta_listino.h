#pragma once
// Adding items to a price list: the sales rows (`listi01`) or the supplier
// rows (`listi02`), one new row per item, refused when the item is already
// in the list with the same validity date.

#include "data/database.h"

#include <QDate>

namespace vesk::pricelists {

inline const QString ArticoloGiaInListino =
    QStringLiteral("L'Articolo è gia presente nel listino con la stessa data di validità !!!");
inline const QString ArticoloNonInArchivio = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");

enum class RigheListino { Vendita, Fornitore };

// The table of the rows of a list kind.
QString tabellaRighe(RigheListino tipo);

// Inserts the item `codart` into the list `codlis` with the validity date
// `validita`, copying the item's data as the list kind asks, in one
// transaction; the row inserted (codlis, codart, datval and the rest), or
// the refusal ArticoloGiaInListino when the list holds the item with that
// date, or ArticoloNonInArchivio (cause Scomparsa) when the item no longer
// exists.
Result<data::Row> aggiungiArticoloAListino(const data::Database &db, RigheListino tipo, const QString &codlis,
                                           const QDate &validita, const QString &codart);

// Deletes the supplier-list row of list `codlis`, item `codart` and
// validity date `datval` (an invalid date names the row without one).
// False when no such row is left.
Result<bool> eliminaRigaListinoFornitore(const data::Database &db, const QString &codlis, const QString &codart,
                                         const QDate &datval);

} // namespace vesk::pricelists
