#pragma once
// prt11 - "Stampe": prints a range of delivery notes of the current
// company on A4 paper or on continuous forms, one print job per note, on
// the printer chosen in its list.  Opened for a range (the note just made from an order, a
// reprint) or from the menu with the range last printed.

#include "core/registro.h"
#include "sales/delivery/contesto_bolle.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class prt11 : public QWidget, public Caricabile, public ApertaCon<sales::delivery::AperturaStampaBolle> {
    Q_OBJECT
    VESK_FINESTRA(prt11)
public:
    explicit prt11(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;           // "Confermi Stampa Bolle"
    QLabel *Label3 = nullptr;           // " Società"
    QLabel *Label4 = nullptr;           // the company's name
    QLineEdit *Annow = nullptr;         // the year printed, shown only
    QLineEdit *ninizw = nullptr;        // "Dal Numero"
    QLineEdit *Nfiniw = nullptr;        // "Al Numero"
    QLineEdit *copiew = nullptr;        // "Copie"
    QComboBox *DBCombo1 = nullptr;      // "Selezionare Stampante"
    QPushButton *Command2 = nullptr;    // " Modulo Continuo"
    QPushButton *Command1 = nullptr;    // "Stampa su Foglio A4"
    QPushButton *Command6 = nullptr;    // close

    bool apri(const sales::delivery::AperturaStampaBolle &apertura) override;
    bool carica() override;

    // A printer chosen in the list becomes the one of document prints.
    void sceltaStampante(int indice);
    // "Stampa su Foglio A4".
    void stampaA4();
    // " Modulo Continuo": one copy of each note, whatever the copies box
    // holds, with no question for any company.
    void stampaModuloContinuo();

private:
    // The whole number typed in `casella`, called `nome` in the message
    // that refuses anything else.
    std::optional<int> numeroDi(QLineEdit *casella, const QString &nome);
    // The range typed in "Dal Numero" and "Al Numero"; none when a box is
    // refused.
    std::optional<std::pair<int, int>> intervallo();
    void stampaIntervalloA4(int dal, int al, int copie);
    void stampaIntervalloContinuo(int dal, int al);
    // The road from an order ends in the order list.
    void tornaAgliOrdini();

    std::optional<sales::delivery::AperturaStampaBolle> apertura_;
    int anno_ = 0;
};

} // namespace vesk
