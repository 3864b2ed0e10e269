#pragma once
// main - "VESK - Gestionale": the main window.

#include "core/registro.h"
#include "data/database.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;

namespace vesk {

class main : public QMainWindow, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(main)
public:
    explicit main(QWidget *parent = nullptr);
    bool carica() override;

    // "VESK - Gestionale  <code>  <name, 30 characters>  <year>"
    static QString didascalia();

    QLabel *Label3 = nullptr;       // "Utente:"
    QLabel *Picture9 = nullptr;
    QLineEdit *dataw = nullptr;
    QLabel *Label2 = nullptr;       // company database path
    QLineEdit *Text1 = nullptr;     // letterhead text

private:
    void caricaContesto();
};

} // namespace vesk
