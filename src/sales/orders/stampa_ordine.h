#pragma once
// The single order print: the company's letterhead, the order's delivery
// site beside its customer, date and number, one text line per order line
// (50 a page, fewer when the sheet ends first) and a totals line with
// quantity, gross amount, discount and net amount.  Every page starts with
// the header.  It draws no lines or boxes.

#include "sales/orders/ordine_stampa.h"

namespace vesk {

class Stampa;

namespace sales::orders {

inline constexpr int RigheOrdinePerPagina = 50;

// Prints the order; the document is not ended here.
void stampaOrdine(Stampa &s, const OrdineStampa &o);

} // namespace sales::orders
} // namespace vesk
