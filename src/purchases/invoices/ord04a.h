#pragma once
// ord04a - "Carico Fornitori": the supplier order, or the delivery note
// entered by hand, that the editor shows becomes a supplier invoice with
// the supplier's own invoice number and date.

#include "core/registro.h"
#include "data/database.h"
#include "documents/salvataggio.h"
#include "purchases/invoices/modulo_fattura_acquisto.h"

#include <QWidget>

namespace vesk {

class ord04a : public QWidget, public Caricabile, public ApertaCon<documents::ChiaveDocumento> {
    Q_OBJECT
    VESK_FINESTRA(ord04a)
public:
    explicit ord04a(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &chiave) override;
    bool carica() override;

    ModuloFatturaAcquisto modulo;   // the boxes, the totals, "Crea Fattura" and the exit

    // Shows the totals of the source's delivered lines with the typed
    // discounts and expenses; writes nothing.
    void ricalcola();
    // "Crea Fattura": the checks, the invoice, then the windows close.
    void elabora();

private:
    // Closes this window, the order editor and the order list, and shows
    // the order selection.
    void chiudiEMostraSelezione();

    data::Database db_;
    documents::ChiaveDocumento chiave_;
    bool evasa_ = false;        // the source was received or invoiced when the window opened
    bool bolla_ = false;        // the source was a received delivery note
    QString ivaTrasporto_;      // the company's VAT code of transport costs
};

} // namespace vesk
