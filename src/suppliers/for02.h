#pragma once
// for02 - "Fornitori": asks which suppliers the list shows (all, active
// or suspended) and opens the list.

#include "core/registro.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

class for02 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(for02)
public:
    explicit for02(QWidget *parent = nullptr);

    // "Tutti" is chosen: every supplier.
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Gestione Fornitori"
    QGroupBox *Frame1 = nullptr;        // "Selezione"
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QRadioButton *Option1 = nullptr;    // "Attivi"
    QRadioButton *Option2 = nullptr;    // "Sospesi"
    QPushButton *Command1 = nullptr;    // "Elenco"
    QPushButton *Command2 = nullptr;    // exit

    // Command1: closes and opens the list.
    void elenco();
};

} // namespace vesk
