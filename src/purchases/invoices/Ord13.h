#pragma once
// Ord13 - "Controffature-Inserimento Articolo": one line of a supplier
// invoice, new or stored, opened by the invoice editor on the invoice and
// the line.  The VAT code is chosen only from the item or with F3 in its
// box, the unit is the item's; Enter in the ordered quantity hands it to
// the delivered one, Enter in the delivered quantity or the VAT saves.
// Every store moves stock, when the invoice's type does, by the change of
// the delivered quantity only; nothing is saved or deleted while the
// invoice is blocked.

#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/finestra_riga_acquisto.h"

namespace vesk {

class Ord13 : public FinestraRigaAcquisto, public ApertaCon<purchases::invoices::RigaFatturaAperta> {
    Q_OBJECT
    VESK_FINESTRA(Ord13)
public:
    explicit Ord13(QWidget *parent = nullptr);

    bool apri(const purchases::invoices::RigaFatturaAperta &riga) override;
    bool salvaDa(QLineEdit *casella) override;

protected:
    // A code that starts with a blank, or a stored note line without a
    // code (the reference lines the conversions add).
    bool rigaNota() const override;
};

} // namespace vesk
