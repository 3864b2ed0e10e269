#pragma once
// prt14 - "Stampa Inventario": prints one inventory of the working year
// on the default printer as an A4 document, the copies asked of the
// printer for the one job, then closes.  The inventory list and the
// inventory editor open it on their inventory; the number may be changed
// before printing.

#include "core/registro.h"
#include "documents/finestra_stampa.h"
#include "stock/contesto_inventari.h"

class QLineEdit;

namespace vesk {

// Label1 asks "Conferma Stampa"; the window has the one number box
// (`ninizw`, "Numero"), the inventory's date, the copies box and one print
// button; the range's last number and the continuous form are not offered.
class prt14 : public documents::FinestraStampa,
              public Caricabile,
              public ApertaCon<stock::AperturaStampaInventario> {
    Q_OBJECT
    VESK_FINESTRA(prt14)
public:
    explicit prt14(QWidget *parent = nullptr);

    bool apri(const stock::AperturaStampaInventario &apertura) override;
    bool carica() override;

    QLineEdit *dataw = nullptr;         // "Data", shown only

    // Command1: the inventory of the number typed, then the window closes.
    void stampa();

private:
    stock::AperturaStampaInventario apertura_;
};

} // namespace vesk
