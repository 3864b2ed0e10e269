#pragma once
// Ord01b - "Gestione Bolle-Inserimento Articolo": one line of a supplier
// delivery note (the received order's own lines), new or stored, opened by
// the note editor on the note and the line.  Both quantities are edited:
// Enter in the ordered quantity hands it to the delivered one, and Enter
// in the delivered quantity or the VAT saves.  Every store moves stock by
// the change of the delivered quantity only; nothing is saved or deleted
// once the note was invoiced.  The unit is always the item's.

#include "purchases/orders/finestra_riga_acquisto.h"
#include "purchases/orders/ordine_fornitore.h"

namespace vesk {

class Ord01b : public FinestraRigaAcquisto, public ApertaCon<purchases::orders::RigaOrdineFornitore> {
    Q_OBJECT
    VESK_FINESTRA(Ord01b)
public:
    explicit Ord01b(QWidget *parent = nullptr);

    bool apri(const purchases::orders::RigaOrdineFornitore &riga) override;
    bool salvaDa(QLineEdit *casella) override;
};

} // namespace vesk
