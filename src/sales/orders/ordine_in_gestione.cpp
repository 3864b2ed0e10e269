#include "sales/orders/ordine_in_gestione.h"

#include "core/messaggi.h"
#include "sales/orders/vendite_rapide.h"

namespace vesk {

std::optional<OrdineInGestione> ordineInGestione(const data::Database &db,
                                                 const std::optional<OrdineInGestione> &aperto)
{
    if (!aperto) {
        errore(sales::orders::MsgNessunOrdineInGestione);
        return std::nullopt;
    }
    if (Status ok = sales::orders::controllaOrdineRapido(db, aperto->chiave); !ok) {
        errore(ok.error());
        return std::nullopt;
    }
    return aperto;
}

} // namespace vesk
