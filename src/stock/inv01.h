#pragma once
// inv01 - "Gestione Inventari": the inventories the selection dialog
// `inv03` chose (company and year always, then dates and numbers), in
// number order, with their taxable amount, VAT and total ("Calcola
// Totali"), the printed list ("Stampa Elenco"), the inventory print
// `prt14` on the chosen inventory ("Stampa") and the editor `inv02` on it
// ("Gestione ", a double click, Enter).  It is read again, on the same
// row, whenever a save or a deletion writes `invte`; every close brings
// back `inv03`.

#include "documents/elenco_con_totali.h"

namespace vesk {

class inv01 : public documents::ElencoConTotali {
    Q_OBJECT
    VESK_FINESTRA(inv01)
public:
    explicit inv01(QWidget *parent = nullptr);

    // Command1: the chosen inventory in the print window.
    void stampaDocumento() override;

    // The words for an inventory deleted since the list was read.
    static const QString MsgInventarioSparito;

protected:
    // The inventory, still on file, in the editor.
    void apriEditore(const std::optional<data::Row> &riga) override;
    void closeEvent(QCloseEvent *ev) override;
};

} // namespace vesk
