#pragma once
// contab - "VESK - Contabilità Generale": the accounting main window.
// Nothing in the menus opens it; it is reached through the registry.

#include "core/registro.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;

namespace vesk {

class contab : public QMainWindow, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(contab)
public:
    explicit contab(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label3 = nullptr;       // "Utente:"
    QLineEdit *dataw = nullptr;
    QLabel *Label2 = nullptr;       // company description
    QLineEdit *Text1 = nullptr;     // letterhead text
};

} // namespace vesk
