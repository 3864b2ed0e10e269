#pragma once
// main - "VESK - Gestionale": the main window.

#include "core/registro.h"

#include <QMainWindow>

namespace vesk {

class main : public QMainWindow, public Caricabile {
    Q_OBJECT
public:
    explicit main(QWidget *parent = nullptr);
    bool carica() override;

    // "VESK - Gestionale  <code>  <name, 30 characters>  <year>"
    static QString didascalia();
};

} // namespace vesk
