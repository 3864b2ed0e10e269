#pragma once
// Uti01 - "Cancellazione Dati": deletes the finished customer orders of
// one year of the current company.

#include "core/registro.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class Uti01 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(Uti01)
public:
    explicit Uti01(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label2 = nullptr;       // "Cancellazione Archivi"
    QLabel *Label10 = nullptr;      // "Selezionare la voce desiderata e cliccare su OK"
    QLabel *Label3 = nullptr;       // "Riferite all'anno"
    QComboBox *DBCombo1 = nullptr;  // the years of the company database
    QCheckBox *ordcli = nullptr;    // the only box that OK acts on
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check4 = nullptr;
    QCheckBox *Check5 = nullptr;
    QLabel *Label1 = nullptr;       // "Fatto !" beside each box, never shown
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *nrw = nullptr;       // how many orders the run deletes
    QPushButton *Command1 = nullptr;    // OK
    QPushButton *Command2 = nullptr;    // close

    void sceltaAnno(int indice);
    void ok();

private:
    void cancella_ordini();

    bool annoScelto_ = false;
};

} // namespace vesk
