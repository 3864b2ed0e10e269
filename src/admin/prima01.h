#pragma once
// prima01 - "Primo avvio": creates the first operator and company when
// the program starts with an empty data folder.

#include "core/registro.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class prima01 : public QWidget {
    Q_OBJECT
    VESK_FINESTRA(prima01)
public:
    explicit prima01(QWidget *parent = nullptr);

    QLineEdit *nomew = nullptr;
    QLineEdit *passw = nullptr;
    QLineEdit *passw2 = nullptr;
    QLineEdit *societaw = nullptr;
    QPushButton *Command1 = nullptr;    // "Crea archivi"
    QPushButton *Command2 = nullptr;    // "Uscita"

    void crea();

    // Rounds used for the first operator's password hash (tests use few).
    int iterazioniPassword = 0;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
};

} // namespace vesk
