#pragma once
// art17 - "Articoli": the selection of the inventory counting list art18
// (all items, with stock or without, one supplier's, in which order).  Its
// choices go to the list it opens, which keeps them.

#include "core/registro.h"
#include "items/inventario.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

class art17 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(art17)
public:
    explicit art17(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Stampa Lista Articoli per rilevazione Inventario"
    QGroupBox *Frame1 = nullptr;        // "Selezione"
    QRadioButton *Option4 = nullptr;    // "Tutti"
    QRadioButton *Option5 = nullptr;    // "Con Giacenza"
    QRadioButton *Option6 = nullptr;    // "Senza Giacenza"
    QGroupBox *Frame2 = nullptr;        // "Ordine di Stampa"
    QRadioButton *Option1 = nullptr;    // "Per codice"
    QRadioButton *Option2 = nullptr;    // "Alfabetica"
    QRadioButton *Option3 = nullptr;    // "Per fornitore"
    QComboBox *DBCombo2 = nullptr;      // "Selezione Fornitore"
    QPushButton *Command1 = nullptr;    // "Visualizza Listino"
    QPushButton *Command2 = nullptr;    // "Uscita programma"

    // Command1: opens the list on the choices.
    void conferma();

    const items::SelezioneInventario &selezione() const { return selezione_; }

private:
    void fornitoreScelto(int indice);

    items::SelezioneInventario selezione_;
};

} // namespace vesk
