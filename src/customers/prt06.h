#pragma once
// prt06 - "Clienti": prints the customer master data on the current
// printer, two text lines per customer, 27 customers a page, in name
// order, in code order or for one agent.

#include "core/registro.h"
#include "data/database.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

class Stampa;

// What the page header of the customer listing shows besides the date.
struct IntestazioneClienti {
    QString societa;        // the company name, cut to 25 characters here
    int agente = 0;         // 0: no agent band
    QString nomeAgente;
};

// The cells of one customer: six for the first line, six for the second.
using CelleCliente = QStringList;

// The customers of a selection, as printed, and the payment code of the
// last one, which the print leaves as the current one.
struct ElencoClienti {
    QList<CelleCliente> celle;
    int ultimoPagamento = 0;
};

// Prints the whole listing (the document is not ended).  A new page starts
// only when a customer is left to print; no customers print the header alone.
void stampaClienti(Stampa &s, const IntestazioneClienti &intestazione, const QList<CelleCliente> &clienti,
                   const QDate &oggi);

class prt06 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(prt06)
public:
    explicit prt06(QWidget *parent = nullptr);

    // The agents listed, no option chosen, the agent list and the end
    // label hidden.
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Stampa Dati Clienti"
    QGroupBox *Frame1 = nullptr;        // "Tipo Selezione"
    QRadioButton *Option1 = nullptr;    // "In ordine alfabetico"
    QRadioButton *Option2 = nullptr;    // "In ordine di codice"
    QRadioButton *Option3 = nullptr;    // "Per Agente"
    QComboBox *DBCombo1 = nullptr;      // the agents by name, code as data
    QPushButton *Command2 = nullptr;    // print
    QPushButton *Command6 = nullptr;    // close
    QLabel *Label4 = nullptr;           // "Stampa Dati Clienti terminata..."

    // Command2: prints the chosen customers, then shows the end label.
    void stampa();

private:
    void agenteScelto(int indice);
    int agenteMostrato() const;
    Result<ElencoClienti> clienti() const;

    data::Database db_;
};

} // namespace vesk
