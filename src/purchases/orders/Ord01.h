#pragma once
// Ord01 - "Ordini-Inserimento Articolo": one line of a supplier order,
// new or stored, opened by the order editor on the order and the line.
// Order lines move no stock, and nothing is saved once the order was
// received or invoiced.  A base cost is typed with the keypad's point and
// stays under 1.000.

#include "purchases/orders/finestra_riga_acquisto.h"
#include "purchases/orders/ordine_fornitore.h"

namespace vesk {

class Ord01 : public FinestraRigaAcquisto, public ApertaCon<purchases::orders::RigaOrdineFornitore> {
    Q_OBJECT
    VESK_FINESTRA(Ord01)
public:
    explicit Ord01(QWidget *parent = nullptr);

    bool apri(const purchases::orders::RigaOrdineFornitore &riga) override;
};

} // namespace vesk
