#pragma once
// sta01 - "Statistiche Fatturato": the invoice lines of a period summed
// per item, for every customer or one, every goods group or one, items in
// the price list, out of it or all.  The run replaces the operator's rows
// of `stati01`, then this window closes and sta02 shows them.

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vesk {

class sta01 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta01)
public:
    explicit sta01(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Selezionare le voci desiderate"
    QComboBox *DBCombo1 = nullptr;      // "Cliente"
    QComboBox *DBCombo2 = nullptr;      // "Gruppo Merceologico"
    QLineEdit *data1w = nullptr;        // "  Dalla Data "
    QLineEdit *data2w = nullptr;        // "  Alla Data"
    QGroupBox *Frame1 = nullptr;        // "Stato"
    QRadioButton *Option1 = nullptr;    // "Listino"
    QRadioButton *Option2 = nullptr;    // "Fuori Listino"
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QLabel *Label6 = nullptr;           // status line of the run
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command2 = nullptr;    // run
    QPushButton *Command6 = nullptr;    // close

    // Command2: reads the choices, runs, closes and shows sta02.
    void elabora();

private:
    void clienteScelto(int indice);
    void gruppoScelto(int indice);

    Campi campi_;
    qint64 cliente_ = 0;
    QString gruppo_;            // empty: every group
};

} // namespace vesk
