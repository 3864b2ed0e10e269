#pragma once
// ord05 - "Gestione Ordini a Fornitori": the supplier orders the selection
// dialog `ord03` chose (year, status, dates, numbers, supplier; any
// document type), in number order, with the supplier-order editor on the
// chosen order ("Gestione ", a double click, Enter) and its print
// ("Stampa").  It is read again, on the same row, whenever a save writes
// the orders; closing it brings `ord03` back.

#include "documents/finestra_documenti.h"

class QPushButton;
class QTableView;

namespace vesk {

class ord05 : public documents::FinestraDocumenti {
    Q_OBJECT
    VESK_FINESTRA(ord05)
public:
    explicit ord05(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *flex1 = nullptr;
    QPushButton *Command1 = nullptr;    // "Stampa"
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command3 = nullptr;    // "Uscita"

    // Command4: the chosen order in the editor.
    void gestione();
    // Command1: the chosen order in the print window.
    void stampa();

protected:
    // Enter or a double click on a row: as "Gestione ".
    void rigaConfermata(const data::Row &riga) override;

private:
    void apriEditore(const data::Row *riga);
};

} // namespace vesk
