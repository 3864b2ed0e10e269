#pragma once
// The picking list of an order, for the warehouse: a page header with the
// order's number and date, the company, the customer and delivery site, a
// box for the picker ("Preparatore") and the department; one boxed row per
// order line (item code, barcode, description, unit, an empty quantity
// cell to fill in, packages, an empty check cell); a totals row with the
// total quantity, the total packages and a "Controllo " box.  It prints on
// the printer in use, asks nothing and chooses no printer.

#include "data/database.h"
#include "sales/orders/distinta.h"

#include <QDateTime>

class QWidget;

namespace vesk {

class Stampa;

namespace sales::orders {

// The user scale of the print: x from 0 to 450, y from 0 to 650.
inline constexpr double LarghezzaDistinta = 450;
inline constexpr double AltezzaDistinta = 650;
// A line row whose top reaches this ends its page.
inline constexpr double FondoDistinta = 600;
// At most this many line rows on a page.
inline constexpr int RigheDistintaPerPagina = 49;

// Draws the picking list of `d` on `s`: `societa` is the company's name,
// `adesso` the date and time the pages show.  The document is not ended
// here.
void disegnaDistinta(Stampa &s, const DistintaOrdine &d, const QString &societa, const QDateTime &adesso);

// "Stampa" of the order editor: prints the picking list of the stored
// order `ordine` on the default printer (with no printer installed, the
// print layer offers a PDF file instead) and, once the document has gone
// out, marks the order as printed.  Every refusal and failure is shown to
// the user, over `finestra`, before this returns; the answer tells the
// caller whether the order was printed and marked.
Status stampaDistinta(QWidget *finestra, const data::Database &db, const ChiaveOrdine &ordine);

} // namespace sales::orders
} // namespace vesk
