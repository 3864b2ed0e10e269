#pragma once
// The single order print: the company's letterhead, the order's delivery
// site beside its customer, date and number, one text line per order line
// (50 a page, fewer when the sheet ends first) and a totals line with
// quantity, gross amount, discount and net amount.  Every page starts with
// the header.  It draws no lines or boxes.

#include "data/database.h"
#include "data/decimal.h"

#include <optional>

namespace vesk {

class Stampa;

namespace tables {

inline constexpr int RigheOrdinePerPagina = 50;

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

struct TotaliOrdine {
    Decimal quantita;       // summed exactly
    Decimal importo;        // lines' price x quantity
    Decimal netto;          // lines' totals
    Decimal sconto() const { return importo - netto; }
};
TotaliOrdine totaliOrdine(const data::Rows &righe);

// Prints the order; the document is not ended here.
void stampaOrdine(Stampa &s, const OrdineStampa &o);

} // namespace tables
} // namespace vesk
