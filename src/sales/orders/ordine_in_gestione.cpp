#include "sales/orders/ordine_in_gestione.h"

#include "core/messaggi.h"
#include "core/registro.h"
#include "sales/orders/ven02.h"
#include "sales/orders/vendite_rapide.h"

namespace vesk {

std::optional<OrdineInGestione> ordineInGestione(const data::Database &db)
{
    const auto *editor = qobject_cast<const ven02 *>(registro().aperta(ven02::nome));
    if (!editor) {
        errore(sales::orders::MsgNessunOrdineInGestione);
        return std::nullopt;
    }
    if (Status aperto = sales::orders::controllaOrdineRapido(db, editor->chiave()); !aperto) {
        errore(aperto.error());
        return std::nullopt;
    }
    return OrdineInGestione{editor->chiave(), editor->scontoCliente(), editor->listino()};
}

void tornaAllOrdine()
{
    if (registro().chiudeTutte())
        return;
    if (QWidget *editor = registro().aperta(ven02::nome)) {
        editor->raise();
        editor->activateWindow();
    }
}

} // namespace vesk
