#pragma once
// What the order print reads: the order with its lines, customer,
// delivery site and company record, and the totals of its lines.

#include "data/database.h"
#include "data/decimal.h"

#include <optional>

namespace vesk::sales::orders {

struct OrdineStampa {
    data::Row ordine;                       // testa
    std::optional<data::Row> cliente;       // clienti
    std::optional<data::Row> sede;          // sedi: the order's own site
    std::optional<data::Row> societa;       // utenti
    data::Rows righe;                       // movimenti
};

// Reads the order `numero` of `anno` of the company with its lines,
// customer, delivery site and company record; no value when the order is
// missing.
Result<std::optional<OrdineStampa>> leggiOrdine(const data::Database &db, int societa, int anno, int numero);

// The totals the order editor shows, by the same rule.
struct TotaliOrdine {
    Decimal quantita;       // summed exactly
    Decimal importo;        // the gross: quantity x (promotional) price, summed exactly
    Decimal netto;          // lines' totals
    Decimal sconto() const { return importo - netto; }
};
TotaliOrdine totaliOrdine(const data::Rows &righe);

} // namespace vesk::sales::orders
