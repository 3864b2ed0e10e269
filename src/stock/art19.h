#pragma once
// art19 - "Inventari": the zeroing of the item quantities ("AZZERAMENTO
// QUANTITA").  After its question, the run clears the inventory counters
// ("Inventario"), the movements ("Movimenti"), both or neither of every
// item and barcode in one transaction, always setting the average cost
// back to the last cost and the value to on-hand × that cost; the bar
// shows how far it got.  The window stays open afterwards.

#include "core/registro.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vesk {

class art19 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(art19)
public:
    explicit art19(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label2 = nullptr;           // "AZZERAMENTO QUANTITA"
    QGroupBox *Frame1 = nullptr;        // "Quantità"
    QCheckBox *Check1 = nullptr;        // "Inventario"
    QCheckBox *Check2 = nullptr;        // "Movimenti"
    QPushButton *Command3 = nullptr;    // starts the run
    QPushButton *Command2 = nullptr;    // "Uscita programma"
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label3 = nullptr;           // "Elaborazione terminata con successo ...."

    // Command3: the question, then the zeroing.
    void elabora();
};

} // namespace vesk
