#pragma once
// ord05 - "Gestione Ordini a Fornitori": the supplier orders the selection
// dialog `ord03` chose (year, status, dates, numbers, supplier; any
// document type), in number order, with the supplier-order editor on the
// chosen order ("Gestione ", a double click, Enter) and its print
// ("Stampa").  It is read again, on the same row, whenever a save writes
// the orders; closing it brings `ord03` back.

#include "documents/elenco_con_totali.h"

namespace vesk {

class ord05 : public documents::ElencoConPulsanti {
    Q_OBJECT
    VESK_FINESTRA(ord05)
public:
    explicit ord05(QWidget *parent = nullptr);

    // Command4: the chosen order in the editor.
    void gestione() override;
    // Command1: the chosen order in the print window.
    void stampaDocumento() override;

protected:
    // Enter or a double click on a row: as "Gestione ".
    void rigaConfermata(const data::Row &riga) override;

private:
    void apriEditore(const std::optional<data::Row> &riga);
};

} // namespace vesk
