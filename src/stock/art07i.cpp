#include "stock/art07i.h"

#include "core/contesto.h"
#include "purchases/orders/ord02.h"
#include "sales/orders/vendite_rapide.h"
#include "stock/immissione_inventario.h"

namespace vesk {

art07i::art07i(QWidget *parent) : art07(sales::orders::UsoArticoliListino::Inventario, parent) {}

bool art07i::apri(const sales::orders::ChiaveOrdine &ordine)
{
    OrdineInGestione o;
    o.chiave = ordine;
    o.listino = contesto().listino_corrente.value();
    ordine_ = o;
    return true;
}

Status art07i::controllaRiga(data::Values &riga) { return stock::controllaRigaInventario(riga); }

void art07i::confermato()
{
    // The supplier-order editor is closed (its closing shows the order
    // list) and shown again on the order it had, read afresh.
    auto *editore = qobject_cast<ord02 *>(registro().aperta(ord02::nome));
    // Not open, or on an order not saved yet: a new order, as it opens
    // from its list.
    if (!editore || editore->nuovo()) {
        if (editore)
            registro().chiudi(ord02::nome);
        registro().mostra<ord02>();
        return;
    }
    purchases::orders::AperturaOrdineFornitore apertura;
    apertura.chiave = editore->chiave();
    registro().chiudi(ord02::nome);
    registro().mostra<ord02>(nullptr, apertura);
}

} // namespace vesk
