#pragma once
// ali02 - "Aliquote Iva": the VAT-code picker.  Enter on a row hands the
// code back into the box `ivaw` of the window that opened the picker (and
// into `codice_iva`) and closes; Esc closes without handing anything back.

#include "core/registro.h"
#include "data/database.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace vesk {

class ali02 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(ali02)
public:
    explicit ali02(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *codcw = nullptr;
    QLineEdit *ricw = nullptr;
    QTableWidget *flex2 = nullptr;

    bool carica() override;
    // Lists the codes from the first description not lower than `ricw`.
    void cerca();
    // Picks the grid's current row.
    void anagr();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void chiaro();

    data::Database db_;
    QPointer<QWidget> chiamante_;
};

} // namespace vesk
