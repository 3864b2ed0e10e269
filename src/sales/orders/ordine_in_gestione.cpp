#include "sales/orders/ordine_in_gestione.h"

#include "core/messaggi.h"
#include "documents/controlli_cliente.h"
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
    // The discount of the customer the order holds now: the editor may
    // have changed the customer since it opened the window.
    auto testata = sales::orders::leggiOrdine(db, aperto->chiave);
    if (!testata || !testata->has_value()) {
        errore(testata ? sales::orders::ordineNonInArchivio(aperto->chiave.numero) : testata.error());
        return std::nullopt;
    }
    auto cliente = documents::caricaCliente(db, aperto->chiave.societa,
                                                (**testata).integer(QStringLiteral("cliente")));
    if (!cliente) {
        errore(cliente.error());
        return std::nullopt;
    }
    OrdineInGestione ordine = *aperto;
    ordine.scontoCliente = *cliente ? (**cliente).sconto : 0;
    return ordine;
}

} // namespace vesk
