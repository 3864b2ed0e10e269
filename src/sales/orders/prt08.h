#pragma once
// prt08 - "Stampe": prints the order it is opened with on the current
// printer.  Nothing in the menus opens it.

#include "core/registro.h"
#include "sales/orders/ordini.h"
#include "sales/orders/stampa_ordine.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vesk {

inline const QString MessaggioOrdineMancante = QStringLiteral("ATTENZIONE !!! L'ordine da stampare non è in archivio");

class prt08 : public QWidget, public Caricabile, public ApertaCon<sales::orders::ChiaveOrdine> {
    Q_OBJECT
    VESK_FINESTRA(prt08)
public:
    explicit prt08(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command6 = nullptr;

    // Takes the order to print.
    bool apri(const sales::orders::ChiaveOrdine &ordine) override;
    // Reads the order; opened on none, or on one not on file, it refuses.
    bool carica() override;
    // Command2: prints the order, then closes.
    void stampa();

private:
    std::optional<sales::orders::ChiaveOrdine> chiave_;
    std::optional<sales::orders::OrdineStampa> ordine_;
};

} // namespace vesk
