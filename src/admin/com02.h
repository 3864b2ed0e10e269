#pragma once
// com02 - "Gestione Operatori": the login window.

#include "admin/accesso.h"
#include "core/password.h"
#include "core/registro.h"

#include <QWidget>
#include <functional>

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
    // The steady clock, in milliseconds, that wrong passwords are timed
    // by (tests move it by hand).
    std::function<qint64()> orologio = orologioDiSistema;
    static qint64 orologioDiSistema();

    void sceltaOperatore(int indice);
    void sceltaSocieta(int indice);
    void accedi();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    bool riempiElenchi(const data::Database &master);
    void sceltaUnica();
    bool passwordAccettata();

    std::optional<Operatore> operatore_;    // the operator chosen, with its stored hash
    // The master archive as the opening brought it up to date: choosing an
    // operator or a company reads it without checking its tables again.
    std::optional<data::Database> master_;
    Result<data::Database> master();
    AttesaTentativi attesa_;
};

} // namespace vesk
