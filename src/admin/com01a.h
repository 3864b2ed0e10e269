#pragma once
// com01a - "Inserimento  Operatori": a new login operator.

#include "core/password.h"
#include "core/registro.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

inline const QString MsgOperatoreMancante = QStringLiteral("ATTENZIONE ! ! ! .Il campo Operatore deve essere inserito !!!");
inline const QString MsgPasswordMancante = QStringLiteral("ATTENZIONE ! ! ! .Inserire la Password !!!");

class com01a : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(com01a)
public:
    explicit com01a(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Operatore"
    QLineEdit *descaw = nullptr;
    QLabel *Label2 = nullptr;           // "PassWord"
    QLineEdit *passw = nullptr;
    QGroupBox *Frame1 = nullptr;        // "Abilitazioni"
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr,
              *Check11 = nullptr, *Check12 = nullptr;
    QPushButton *Command4 = nullptr;    // save
    QPushButton *Command6 = nullptr;    // back to the operators

    int iterazioniPassword = IterazioniPassword;
    // The code proposed when the window loaded; the operator gets the code
    // that is free when it is saved.
    qint64 codiceProposto() const { return proposto_; }

    void conferma();
    void uscita();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QList<QCheckBox *> abilitazioni_;
    qint64 proposto_ = 0;
};

} // namespace vesk
