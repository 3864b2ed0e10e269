#pragma once
// bol02c - "Storno Totale Fattura": the credit note that reverses the
// whole invoice its opener hands it.  Built as bol02: the year and the
// next number of the series, today's transport data, the invoice's
// customer with the card's notes; "Crea N.C." makes the note in one
// transaction and hands it to the print window.  The invoice, and the
// editor showing it, are left as they are.

#include "core/registro.h"
#include "documents/salvataggio.h"
#include "sales/invoicing/finestra_trasporto_fattura.h"

namespace vesk {

class bol02c : public FinestraTrasportoFattura, public Caricabile, public ApertaCon<documents::ChiaveDocumento> {
    Q_OBJECT
    VESK_FINESTRA(bol02c)
public:
    explicit bol02c(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &fattura) override;
    bool carica() override;

    // "Crea N.C.": the checks, then the credit note.
    void creaNota();

private:
    documents::ChiaveDocumento fattura_;
};

} // namespace vesk
