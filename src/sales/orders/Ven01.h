#pragma once
// Ven01 - "Gestione Vendite": finds an item by its code or its barcode in
// the price-list rows the current list chooses (`listi01` for "01",
// `listi02` for "02"), shows its description, and takes a quantity into
// the working context (`colli_riga` of the order windows).  It writes
// nothing to the database and opens no other window.

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class Ven01 : public QWidget {
    Q_OBJECT
    VESK_FINESTRA(Ven01)
public:
    explicit Ven01(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;           // "Inserire Codice Articolo e Quantità"
    QLineEdit *codarw = nullptr;        // "Codice"
    QLineEdit *eanw = nullptr;          // "Ean"
    QLineEdit *descrw = nullptr;        // the item's description
    QLineEdit *colliw = nullptr;        // "Quantità"
    QPushButton *Command1 = nullptr;    // takes the quantity

    // Enter in the code box: the item of the typed code; false when there
    // is none (after the message) or the box is empty.
    bool cercaCodice();
    // Enter in the barcode box: the item of the typed barcode.
    bool cercaBarcode();
    // Enter in the quantity box, or the button: the quantity read.
    void carica();

private:
    Campi campi_;
};

} // namespace vesk
