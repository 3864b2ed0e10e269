#pragma once
// ord04 - "Carico Fornitori": the supplier order the editor shows becomes
// the supplier's delivery note, its delivered goods loaded into stock.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/modulo_trasporto.h"
#include "documents/salvataggio.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vesk {

class ord04 : public QWidget, public Caricabile, public ApertaCon<documents::ChiaveDocumento> {
    Q_OBJECT
    VESK_FINESTRA(ord04)
public:
    explicit ord04(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &chiave) override;
    bool carica() override;

    QLineEdit *numordw = nullptr;       // "Numero" of frame "Ordine"
    QLineEdit *annordw = nullptr;       // "Anno"
    QLineEdit *datordw = nullptr;       // "Data Ord."
    QLineEdit *numbow = nullptr;        // "Numero" of frame "Bolla"
    QLineEdit *datbolw = nullptr;       // "Data Bolla"
    QLineEdit *annobow = nullptr;       // "Anno"
    ModuloTrasporto trasporto;          // colliw, pesow, DBCombo4, notew, spesew
    QLineEdit *desutew = nullptr;       // "Società"
    QPushButton *Command2 = nullptr;    // "Crea Bolla"
    QPushButton *Command6 = nullptr;    // exit

    // Command2: the checks, the receipt, then this window and the order
    // editor close.
    void elabora();

private:
    // Closes this window and the editor that opened it.
    void chiudiConEditor();

    data::Database db_;
    Campi campi_;
    documents::ChiaveDocumento chiave_;
    bool evaso_ = false;        // the order was received or invoiced when the window opened
};

} // namespace vesk
