#pragma once
// What a document line gets for an item: its barcode's colour, size and
// supplier, and its price, discount, description, VAT code and unit from
// the row of a sales list in force on a date (the item card's description,
// VAT code and unit, at price 0, when the list has no row for it); and the
// net cost of an item in a supplier list.  The list is always the one the
// caller names: nothing here reads the working context.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <optional>

namespace vesk::pricelists {

struct RichiestaPrezzo {
    QString codart;         // the item, when no barcode is given
    QString ean;            // a barcode: it decides the item
    QString codlis;         // the sales list
    QDate data;             // the date the price is taken at; invalid: today
};

struct PrezzoArticolo {
    // The barcode's data: of the barcode given, or of the item's first
    // barcode (by the index "codare") when none is; empty when the item has
    // none.
    QString codart, ean, colore, taglia, fornitore;
    // The list row's, else the item card's.
    QString descrizione, iva, um;
    bool inListino = false;         // a list row in force at the date was found
    Decimal prezzo, sconto, prezzoPromo;    // przart, scopro, przpro; 0 without a row
    double fconv = 0;               // the row's conversion factor (0: none)
    // The item card's last and average cost, 0 when the card is missing.
    // Costs carry five decimals (see costoFinito), more than an amount.
    Decimal costo, costoMedio;
    QDate validita;                 // the row's datval (invalid: undated row or no row)
};

// The price of an item in list `r.codlis` at `r.data`.  A barcode not on
// file fails with ArticoloNonInArchivio (cause Scomparsa), and so do an
// item that is neither in the list nor on file and an empty code with no
// barcode.
Result<PrezzoArticolo> prezzoArticolo(const data::Database &db, const RichiestaPrezzo &r);

// The net cost of item `codart` in supplier list `codlis` at `data` (today
// when invalid): the row's base cost after its three discounts, goods
// discount and levy, exact to 5 decimals as costoFinito gives it.  No
// value when the list has no row in force for the item; a goods discount
// with a negative part is refused with the cost's own message.
Result<std::optional<Decimal>> costoFornitore(const data::Database &db, const QString &codlis, const QString &codart,
                                             QDate data = {});

} // namespace vesk::pricelists
