#pragma once
// cli02 - "Clienti": narrows the customer list to one agent and one state
// (all, active, suspended, only the customers checked OK) and opens it.

#include "core/registro.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

class cli02 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(cli02)
public:
    explicit cli02(QWidget *parent = nullptr);

    // Every agent, "Tutti" chosen; the agent combo filled from `agenti`.
    bool carica() override;

    QLabel *Label2 = nullptr;           // "Gestione Clienti"
    QGroupBox *Frame1 = nullptr;        // "Selezione"
    QRadioButton *Option1 = nullptr;    // "Attivi"
    QRadioButton *Option2 = nullptr;    // "Sospesi"
    QRadioButton *Option4 = nullptr;    // "Solo OK"
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QGroupBox *Frame2 = nullptr;        // "Agente"
    QComboBox *DBCombo1 = nullptr;      // the agents by name, code as data
    QPushButton *Command1 = nullptr;    // "Elenco"
    QPushButton *Command2 = nullptr;    // exit

    // Command1: closes and opens the list.
    void elenco();

private:
    void agenteScelto(int indice);
};

} // namespace vesk
