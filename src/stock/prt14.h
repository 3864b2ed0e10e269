#pragma once
// prt14 - "Stampa Inventario": prints one inventory of the working year
// on the default printer as an A4 document, the copies asked of the
// printer for the one job, then closes.  The inventory list and the
// inventory editor open it on their inventory; the number may be changed
// before printing.

#include "core/registro.h"
#include "stock/contesto_inventari.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class prt14 : public QWidget, public Caricabile, public ApertaCon<stock::AperturaStampaInventario> {
    Q_OBJECT
    VESK_FINESTRA(prt14)
public:
    explicit prt14(QWidget *parent = nullptr);

    bool apri(const stock::AperturaStampaInventario &apertura) override;
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Conferma Stampa"
    QLineEdit *ninizw = nullptr;        // "Numero"
    QLineEdit *dataw = nullptr;         // "Data", shown only
    QLineEdit *Annow = nullptr;         // "  Anno", shown only
    QLabel *Label4 = nullptr;           // the company's name
    QLineEdit *copiew = nullptr;        // "Copie"
    QPushButton *Command1 = nullptr;    // print
    QPushButton *Command6 = nullptr;    // close

    // Command1: the inventory of the number typed, then the window closes.
    void stampa();

private:
    stock::AperturaStampaInventario apertura_;
    int anno_ = 0;
};

} // namespace vesk
