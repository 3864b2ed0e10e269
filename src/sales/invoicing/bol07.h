#pragma once
// bol07 - "Correzione Dati Movimenti": the verdicts of the company's
// latest delivery-note check; a row opens its note in the delivery-note
// editor, both buttons go back to the deferred-invoicing window.

#include "core/elenco.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class bol07 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(bol07)
public:
    explicit bol07(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *flex1 = nullptr;
    QLabel *Label1 = nullptr;           // "Società"
    QLineEdit *desutew = nullptr;
    QPushButton *Command1 = nullptr;    // "Crea Fatture"
    QPushButton *Command2 = nullptr;    // picture button, "Uscita programma"

    // Command1 and Command2: the list gives way to the deferred-invoicing
    // window, which loads afresh.
    void tornaAllaFatturazione();

protected:
    // Enter or a double click on a row: its note in the editor; the list
    // stays open beneath it.
    void rigaConfermata(const data::Row &riga) override;

private:
    void costruisciTestata();
    void costruisciPulsanti();

    // The company whose rows are listed, fixed at the load.
    int societa_ = 0;
};

} // namespace vesk
