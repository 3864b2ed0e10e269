#pragma once
// inv04 - "Inventari": the confirmation of one inventory into stock
// ("CONFERMA INVENTARIO").  Opened by the inventory editor on its
// inventory; its run posts the lines not yet posted in one transaction
// with the bar showing how far it got, then closes the editor and itself
// and shows the inventory list.  The exit closes it alone, writing
// nothing.

#include "core/registro.h"
#include "stock/contesto_inventari.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vesk {

class inv04 : public QWidget, public Caricabile, public ApertaCon<stock::AperturaInventario> {
    Q_OBJECT
    VESK_FINESTRA(inv04)
public:
    explicit inv04(QWidget *parent = nullptr);

    bool apri(const stock::AperturaInventario &apertura) override;
    bool carica() override;

    QLabel *Label2 = nullptr;           // "CONFERMA INVENTARIO"
    QPushButton *Command3 = nullptr;    // starts the posting
    QPushButton *Command2 = nullptr;    // "Uscita programma"
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;           // the line being posted
    QLabel *Label3 = nullptr;           // "Elaborazione terminata con successo ...."

    // Command3: the posting run.
    void conferma();

private:
    stock::AperturaInventario apertura_;
};

} // namespace vesk
