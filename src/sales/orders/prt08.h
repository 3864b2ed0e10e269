#pragma once
// prt08 - "Stampe": prints the order `numero_documento` of the year
// `anno_lavoro` on the current printer.  Nothing in the menus opens it.

#include "core/registro.h"
#include "sales/orders/stampa_ordine.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vesk {

inline const QString MessaggioOrdineMancante = QStringLiteral("ATTENZIONE !!! L'ordine da stampare non è in archivio");

class prt08 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(prt08)
public:
    explicit prt08(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command6 = nullptr;

    bool carica() override;
    // Command2: prints the order, then closes.
    void stampa();

private:
    std::optional<sales::orders::OrdineStampa> ordine_;
};

} // namespace vesk
