#pragma once
// age03 - "Fatturato Agenti": the selection of an agent's turnover (agent,
// customer, dates, numbers, year) and of how the commission is computed;
// it opens the report age01 ("Da listini") or age01b ("Da tabella") on
// that selection and stays open behind it.

#include "core/campi.h"
#include "core/registro.h"
#include "sales/invoicing/fatturato_agente.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

// The message when the agent has no invoice in the selection.
inline const QString NessunMovimentoAgente = QStringLiteral("No ci sono movimenti per questo Agente !!!");
inline const QString AgenteNonSelezionato = QStringLiteral("Selezionare prima un Agente !!!");
inline const QString NumeroNonIntero = QStringLiteral("ATTENZIONE !!!. Il numero deve essere un numero intero !!!");

class age03 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(age03)
public:
    explicit age03(QWidget *parent = nullptr);

    bool carica() override;

    QComboBox *DBCombo1 = nullptr;      // "Agente"
    QGroupBox *Frame1 = nullptr;        // "Selezione Cliente"
    QLineEdit *codcliw = nullptr;
    QLineEdit *descliw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *localiw = nullptr;
    QGroupBox *Frame2 = nullptr;        // "Selezione Numeri e Date"
    QLineEdit *data1w = nullptr;        // "Dalla Data"
    QLineEdit *data2w = nullptr;        // "Alla Data"
    QLineEdit *numer1w = nullptr;       // "Dal Numero"
    QLineEdit *numer2w = nullptr;       // "Al Numero"
    QLineEdit *Annow = nullptr;         // "Anno"
    QGroupBox *Frame3 = nullptr;        // "Calcolo provviggione"
    QRadioButton *Option1 = nullptr;    // "Da listini"
    QRadioButton *Option2 = nullptr;    // "Da tabella"
    QPushButton *Command1 = nullptr;    // confirm
    QPushButton *Command3 = nullptr;    // "Uscita"

    // Command1: checks the selection and opens the report it names.
    void conferma();
    // Enter in codcliw: the customer of the typed code, when there is one.
    void cercaCliente();
    // The agent chosen last (0: none since the window loaded).
    int agente() const { return agente_; }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void agenteScelto(int indice);
    void apriClienti(QLineEdit *da);
    void mostraCliente(const data::Row &cliente);
    std::optional<sales::invoicing::SelezioneFatturato> selezione();

    Campi campi_;
    int agente_ = 0;
    QString descrizioneAgente_;
};

} // namespace vesk
