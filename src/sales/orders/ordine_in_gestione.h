#pragma once
// The order the quick-entry windows add lines to: the one open in the
// order editor, stored and still open.  And the way back to that editor
// when a quick-entry window closes.

#include "data/database.h"
#include "sales/orders/ordini.h"

#include <optional>

namespace vesk {

// The order open in the order editor, with the discount of the customer
// the editor loaded for it: what a quick-entry window writes its lines
// with, read at the moment it writes them.
struct OrdineInGestione {
    sales::orders::ChiaveOrdine chiave;
    int scontoCliente = 0;
    QString listino;        // the order's price list, whatever another window set since
};

// The order open in the order editor, when lines may be added to it;
// otherwise none, after the message saying why (no editor open, an order
// not saved yet, an order not on file or not open).
std::optional<OrdineInGestione> ordineInGestione(const data::Database &db);

// Brings the order editor to the front when it is open; nothing while
// the program closes every window.
void tornaAllOrdine();

} // namespace vesk
