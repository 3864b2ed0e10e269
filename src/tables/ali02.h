#pragma once
// ali02 - "Aliquote Iva": the VAT-code picker.  Enter on a row sets
// `codice_iva`, hands the row back to the window that opened the picker
// (through the receiver it passed) and closes; Esc in a box closes
// without handing anything back.

#include "core/elenco.h"

class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

class ali02 : public FinestraScelta {
    Q_OBJECT
    VESK_FINESTRA(ali02)
public:
    explicit ali02(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *codcw = nullptr;
    QLineEdit *ricw = nullptr;
    QTableView *flex2 = nullptr;

protected:
    void scelta(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
};

} // namespace vesk
