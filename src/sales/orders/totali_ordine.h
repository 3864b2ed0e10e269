#pragma once
// The totals of an order's lines, as the order editor shows them.

#include "data/database.h"
#include "data/decimal.h"
#include "sales/orders/ordini.h"

namespace vesk::sales::orders {

struct TotaliRighe {
    Decimal lordo;          // quantity x (promotional price, else price)
    Decimal netto;          // the lines' totals
    Decimal quantita;
    Decimal colli;          // summed exactly; rounded where shown
    int righe = 0;
    Decimal sconto() const { return lordo - netto; }
};

Result<TotaliRighe> totaliOrdine(const data::Database &db, const ChiaveOrdine &ordine);

} // namespace vesk::sales::orders
