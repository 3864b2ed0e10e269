#pragma once
// The order the quick-entry windows add lines to: the one of the order
// editor that opened them, handed to them as a typed argument when they
// open (never looked up among the open windows or in the working
// context), and checked again when they write.

#include "data/database.h"
#include "sales/orders/ordini.h"

#include <optional>

namespace vesk {

// The order an editor opens a quick-entry window on, with the discount of
// the customer the editor loaded for it and the order's price list.
struct OrdineInGestione {
    sales::orders::ChiaveOrdine chiave;
    int scontoCliente = 0;
    QString listino;        // the order's price list, whatever another window set since
    QString ricerca;        // where an item search starts: the editor's description box
};

// The order a window was opened on, when lines may be added to it, with
// the discount of the customer the stored order holds at this moment;
// otherwise none, after the message saying why (opened on no order, an
// order not saved yet, an order not on file or not open).
std::optional<OrdineInGestione> ordineInGestione(const data::Database &db,
                                                 const std::optional<OrdineInGestione> &aperto);

} // namespace vesk
