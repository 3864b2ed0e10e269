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

    bool carica() override;

    // Command1: the chosen inventory in the print window.
    void stampaDocumento() override;
    // Command4: the chosen inventory in the editor.
    void gestione() override;

    // The words for an inventory deleted since the list was read.
    static const QString MsgInventarioSparito;

protected:
    void rigaConfermata(const data::Row &riga) override;
    void invio() override;
    void closeEvent(QCloseEvent *ev) override;

private:
    // The chosen inventory, still on file; none after the message.
    std::optional<documents::ChiaveDocumento> scelto(const std::optional<data::Row> &riga);
};

} // namespace vesk
