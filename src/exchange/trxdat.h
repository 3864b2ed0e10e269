#pragma once
// trxdat - "Utilità": writes the handheld terminal's item file
// ("Articoli ") and customer file ("Clienti") in meteor/, each when its
// button is pressed.

#include "core/registro.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vesk {

inline const QString MsgFilePreparato = QStringLiteral(" Il file è stato preparato");

class trxdat : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(trxdat)
public:
    explicit trxdat(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label3 = nullptr;           // the heading
    QPushButton *Command1 = nullptr;    // "Articoli "
    QLabel *Label1 = nullptr;           // " Il file è stato preparato" (items)
    QPushButton *Command3 = nullptr;    // "Clienti"
    QLabel *Label2 = nullptr;           // " Il file è stato preparato" (customers)
    QPushButton *Command2 = nullptr;    // closes

    // Command1: the item file.
    void articoli();
    // Command3: the customer file.
    void clienti();
};

} // namespace vesk
