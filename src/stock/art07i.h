#pragma once
// art07i - "Immissione Inventario": the quantities counted of the
// stock-managed items of the current price list's item table, typed in a
// grid and kept at once in that table; "Confermi " puts one line per row
// with a quantity on the order the window was opened for, in one save,
// empties the quantities and shows the supplier-order editor again.  It
// is the quick sale entry (art07) with its own caption, rows, columns,
// row checks and line price.  No menu opens it: it opens through the
// window registry with the key of the order it adds to.

#include "sales/orders/art07.h"

namespace vesk {

class art07i : public art07, public ApertaCon<sales::orders::ChiaveOrdine> {
    Q_OBJECT
    VESK_FINESTRA(art07i)
public:
    explicit art07i(QWidget *parent = nullptr);

    using art07::apri;
    // The order the lines go to; the items are those of the user's
    // current price list.
    bool apri(const sales::orders::ChiaveOrdine &ordine) override;

protected:
    Status controllaRiga(data::Values &riga) override;
    void confermato() override;
};

} // namespace vesk
