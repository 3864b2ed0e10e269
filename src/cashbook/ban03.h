#pragma once
// ban03 - "Movimenti Prima nota": the cash book of a selection, with
// Totale Dare, Totale Avere and the balance.

#include "cashbook/prima_nota.h"
#include "core/elenco.h"
#include "core/registro.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class ban03 : public FinestraElenco, public ApertaCon<cashbook::SelezionePrimaNota> {
    Q_OBJECT
    VESK_FINESTRA(ban03)
public:
    explicit ban03(QWidget *parent = nullptr);

    bool apri(const cashbook::SelezionePrimaNota &selezione) override;
    bool carica() override;

    const cashbook::SelezionePrimaNota &selezione() const { return selezione_; }
    const cashbook::TotaliPrimaNota &totali() const { return totali_; }

    QLabel *Label5 = nullptr;       // "Utente"
    QLabel *Label4 = nullptr;       // "Categoria"
    QLabel *Label6 = nullptr;       // "Banca/Cassa"
    QLineEdit *desutw = nullptr;    // the company
    QLineEdit *descaw = nullptr;    // the category
    QLineEdit *desfow = nullptr;    // the bank or cash desk
    QLabel *Label2 = nullptr;       // "Saldo al"
    QLineEdit *dataiw = nullptr;    // the opening balance's date
    QLineEdit *saldoiw = nullptr;   // the opening balance
    QLabel *Text2 = nullptr;        // "Totale Dare"
    QLineEdit *totsal = nullptr;
    QLabel *Text3 = nullptr;        // "Totale Avere"
    QLineEdit *totsca = nullptr;
    QLabel *Text4 = nullptr;        // the balance's caption
    QLineEdit *totasc = nullptr;
    QPushButton *Command3 = nullptr;    // edit the chosen movement
    QPushButton *Command1 = nullptr;    // new movement
    QPushButton *Command4 = nullptr;    // print
    QPushButton *Command2 = nullptr;    // exit

    // Command3: the chosen movement in its maintenance window.
    void modifica();
    // Command4: the listed movements on the default printer.
    void stampa();

protected:
    void modificheAltrui() override;

private:
    void costruisci();
    // The row the user chose in the grid, if any.
    std::optional<data::Row> rigaDellUtente() const;
    // The totals and the captions of the selection, as loaded.
    void mostraTotali();
    // The balance the view shows: the final one when an opening balance
    // is given.
    Decimal saldoMostrato() const;

    cashbook::SelezionePrimaNota selezione_;
    bool data_ = false;             // opened with a selection
    cashbook::TotaliPrimaNota totali_;
};

} // namespace vesk
