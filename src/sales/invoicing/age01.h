#pragma once
// age01 - "Fatturato Agenti": the invoices of one agent within the
// selection of age03, with the sums of their taxable amount, VAT and
// total, the road to the invoice editor and the print " FATTURATO AGENTE "
// with the commission "Da listini".  ReportFatturato is what age01 and
// its twin age01b (commission "Da tabella") share.

#include "core/registro.h"
#include "sales/invoicing/fatturato_agente.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vesk {

class Stampa;

inline const QString FatturaNonScelta = QStringLiteral("Attenzione!    Devi prima selezionere una Fattura");

class ReportFatturato : public QWidget, public Caricabile {
    Q_OBJECT
public:
    bool carica() override;
    // Reads the invoices of `selezione` and shows them with their sums;
    // no invoice: the no-invoice message and empty sums.
    void seleziona(const sales::invoicing::SelezioneFatturato &selezione);
    const sales::invoicing::SelezioneFatturato &selezione() const { return selezione_; }
    const QList<sales::invoicing::FatturaAgente> &fatture() const { return fatture_; }

    QLabel *Label4 = nullptr;           // "Agente"
    QLabel *Label5 = nullptr;           // the agent
    QTableView *flex1 = nullptr;
    QLineEdit *timpw = nullptr;         // " Imponibile"
    QLineEdit *tivaw = nullptr;         // " Iva"
    QLineEdit *totaw = nullptr;         // " Totale"
    QPushButton *Command2 = nullptr;    // "Stampa "
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command3 = nullptr;    // "Uscita"

    // Command2: the report on the current printer.
    void stampa();
    // Command4, Enter or a double click in the grid: the chosen invoice in
    // the invoice editor.
    void gestione();
    // Command3 and Esc in the grid: back to the selection.
    void esci();

protected:
    ReportFatturato(int larghezzaCliente, QWidget *parent);
    // The window's own controls go in this row, before the buttons.
    QHBoxLayout *comandi() const { return comandi_; }
    // The window's print, drawn on `s`.
    virtual void disegna(Stampa &s, const QString &societa, const QDate &oggi) const = 0;

    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void riempi();

    QStandardItemModel *modello_ = nullptr;
    QHBoxLayout *comandi_ = nullptr;
    sales::invoicing::SelezioneFatturato selezione_;
    QList<sales::invoicing::FatturaAgente> fatture_;
};

class age01 : public ReportFatturato {
    Q_OBJECT
    VESK_FINESTRA(age01)
public:
    explicit age01(QWidget *parent = nullptr);

protected:
    void disegna(Stampa &s, const QString &societa, const QDate &oggi) const override;
};

} // namespace vesk
