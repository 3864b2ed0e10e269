#pragma once
// bol02 - "Creazione Fattura": the immediate invoice of the order open in
// the order editor.  It offers the year and the next number of the
// invoices' series, today's transport data and the customer with the
// card's notes; "Crea Fattura" checks the boxes and makes the invoice in
// one transaction, then closes the order editor and hands the invoice to
// the print window.

#include "core/registro.h"
#include "sales/invoicing/finestra_trasporto_fattura.h"
#include "sales/orders/ordini.h"

namespace vesk {

class bol02 : public FinestraTrasportoFattura, public Caricabile, public ApertaCon<sales::orders::AperturaOrdine> {
    Q_OBJECT
    VESK_FINESTRA(bol02)
public:
    explicit bol02(QWidget *parent = nullptr);

    bool apri(const sales::orders::AperturaOrdine &apertura) override;
    bool carica() override;

    // "Crea Fattura": the checks, then the invoice.
    void creaFattura();

private:
    sales::orders::AperturaOrdine apertura_;
};

} // namespace vesk
