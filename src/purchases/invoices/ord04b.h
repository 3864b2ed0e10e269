#pragma once
// ord04b - "Fatture  Fornitori": the supplier invoice the editor shows is
// confirmed with the supplier's own invoice number and date, its
// transport data, discounts and rounding, and the totals worked out from
// its lines.

#include "core/registro.h"
#include "data/database.h"
#include "documents/salvataggio.h"
#include "purchases/invoices/modulo_fattura_acquisto.h"

#include <QWidget>

namespace vesk {

class ord04b : public QWidget, public Caricabile, public ApertaCon<documents::ChiaveDocumento> {
    Q_OBJECT
    VESK_FINESTRA(ord04b)
public:
    explicit ord04b(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &chiave) override;
    bool carica() override;

    ModuloFatturaAcquisto modulo;   // the boxes, the totals with "Arrotond.", "Conferma" and the exit

    // Shows the totals of the invoice's lines with the typed discounts,
    // expenses and rounding; writes nothing.
    void ricalcola();
    // "Conferma": the checks, the confirmation, then the invoice windows
    // close and the selection shows.
    void elabora();

private:
    // Closes this window, the invoice list and the editor, and shows the
    // invoice selection.
    void chiudiEMostraSelezione();

    data::Database db_;
    documents::ChiaveDocumento chiave_;
};

} // namespace vesk
