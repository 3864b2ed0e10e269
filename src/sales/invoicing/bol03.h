#pragma once
// bol03 - "Vendite", "Fatturazione Differita": the delivery-note dates,
// customer and site to invoice, and the first number, year and date of the
// invoices.  "Controllo" checks the notes and opens the correction list;
// "Crea Fatture" runs the deferred invoicing, its progress on the bar, and
// then offers "Stampa Fatture" for the invoices just made.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "sales/invoicing/fatturazione_differita.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

inline const QString MsgSelezionareCliente = QStringLiteral("Selezionare prima il Cliente !!!");

class bol03 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(bol03)
public:
    explicit bol03(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Fatturazione Differita"
    QLineEdit *data1w = nullptr;        // "Dalla Data Bolle"
    QLineEdit *data2w = nullptr;        // "Alla Data Bolle"
    QComboBox *DBCombo2 = nullptr;      // "Società"
    QLineEdit *codcliw = nullptr;       // "Cliente"
    QLineEdit *descliw = nullptr;
    QLineEdit *codsedw = nullptr;       // "Sede"
    QLineEdit *desedew = nullptr;
    QLineEdit *numfaw = nullptr;        // "Primo Numero"
    QLineEdit *annofaw = nullptr;       // "Anno"
    QLineEdit *datafaw = nullptr;       // "Data"
    QPushButton *Command2 = nullptr;    // "Controllo"
    QPushButton *Command1 = nullptr;    // "Crea Fatture"
    QPushButton *Command3 = nullptr;    // "Stampa Fatture"
    QPushButton *Command6 = nullptr;    // exit
    QProgressBar *ProgressBar1 = nullptr;

    // The customer and site the check and the run take: the ones last
    // confirmed, not what the boxes hold meanwhile.
    qint64 cliente() const { return cliente_; }
    int sede() const { return sede_; }
    // The outcome of the last run (none before one).
    const std::optional<sales::invoicing::EsitoFatturazione> &esito() const { return esito_; }

    // Enter in the customer code: the customer of the typed code.
    bool confermaCliente();
    // Enter in the site code: the site of the window's customer.
    bool confermaSede();
    // Enter in the year: the first number proposed for that year.
    void confermaAnno();
    void controllo();
    void creaFatture();
    void stampaFatture();

private:
    void apriClienti(bool daCodice);
    void apriSedi();
    // The customer `cliente_` and the site `sede_` into their boxes.
    void anagr();
    data::Database db_;
    Campi campi_;
    int societa_ = 0;
    qint64 cliente_ = 0;
    int sede_ = 0;
    std::optional<sales::invoicing::EsitoFatturazione> esito_;
    int annoEsito_ = 0;                 // the year of the last run's invoices
};

} // namespace vesk
