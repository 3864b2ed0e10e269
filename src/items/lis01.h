#pragma once
// lis01 - "Articoli": chooses which items the item list shows (group,
// price-list position, primary or secondary items) and opens it.

#include "core/registro.h"
#include "items/art06.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

class lis01 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(lis01)
public:
    explicit lis01(QWidget *parent = nullptr);

    // Every item, "Tutti" chosen, no group; the groups from `gruppi`.
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Gestione Articoli"
    QGroupBox *Frame1 = nullptr;        // "Selezione"
    QRadioButton *Option1 = nullptr;    // "Listino"
    QRadioButton *Option2 = nullptr;    // "Fuori Listino"
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QRadioButton *Option4 = nullptr;    // "Primari"
    QRadioButton *Option5 = nullptr;    // "Secondari"
    QGroupBox *Frame2 = nullptr;        // "Gruppo Merceologico"
    QComboBox *DBCombo2 = nullptr;      // the groups by description, code as data
    QPushButton *Command1 = nullptr;    // "Articoli"
    QPushButton *Command2 = nullptr;    // exit

    // The choices made so far.
    const SelezioneArticoli &selezione() const { return selezione_; }

    // Command1: closes and opens the list of the items chosen.
    void articoli();

private:
    SelezioneArticoli selezione_;
};

} // namespace vesk
