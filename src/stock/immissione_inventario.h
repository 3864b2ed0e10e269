#pragma once
// The checks of the inventory entry grid (art07i): a row of the price
// list's item table takes a counted quantity only while it has the
// description, unit, packing, price and VAT code its line needs.

#include "data/database.h"

namespace vesk::stock {

inline const QString MsgMancaDescrizione = QStringLiteral("Attenzione !!!   Inserire la Descrizione  nell' Articolo.");
inline const QString MsgMancaUnita = QString::fromUtf8("Attenzione !!!   Inserire l' Unità di Misura  nell' Articolo");
inline const QString MsgMancaImballo = QStringLiteral("Attenzione !!!     Inserire l' Imballo  nell' Articolo.");
inline const QString MsgMancaPrezzo = QStringLiteral("Attenzione !!!    Inserire il Prezzo nell' Articolo.");
inline const QString MsgMancaIva = QStringLiteral("Attenzione !!!    Inserire l' Iva nell' Articolo.");

// The first of description, unit, packing, price and VAT code that the
// row leaves empty (no value, or only blanks) refuses it with its message.
Status controllaRigaInventario(const data::Values &riga);

} // namespace vesk::stock
