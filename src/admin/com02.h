#pragma once
// com02 - "Gestione Operatori": the login window.

#include "admin/accesso.h"
#include "core/password.h"
#include "core/registro.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class com02 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(com02)
public:
    explicit com02(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *label1a = nullptr;          // "Operatore"
    QLabel *label1b = nullptr;          // "Società"
    QComboBox *DBCombo1 = nullptr;      // operator
    QComboBox *DBCombo2 = nullptr;      // company
    QGroupBox *frameAnno = nullptr;     // "Anno Contabile"
    QComboBox *DBCombo3 = nullptr;      // year
    QLabel *Label2 = nullptr;           // "Password"
    QLineEdit *passw = nullptr;
    QPushButton *Command4 = nullptr;    // "Accedi"
    QPushButton *Command1 = nullptr;    // "Uscita"
    QLabel *percorso = nullptr;
    // The rounds of the hash that replaces a weaker one at a good login
    // (tests use few).
    int iterazioniPassword = IterazioniPassword;

    void sceltaOperatore(int indice);
    void sceltaSocieta(int indice);
    void accedi();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    bool riempiElenchi(const data::Database &master);

    std::optional<Operatore> operatore_;    // the operator chosen, with its stored hash
};

} // namespace vesk
