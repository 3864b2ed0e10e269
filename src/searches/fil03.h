#pragma once
// fil03 - "Gestione Fatture": the rows of the last document check, the
// delivery notes and the invoices side by side by number.  "Calcola
// Totali" sums the taxable amount, VAT and total of the rows it holds,
// "Stampa Elenco" prints them with those totals, a row opens its own
// document; Esc, "Uscita" and every close show the check window again.

#include "core/elenco.h"
#include "core/elenco_tabella.h"
#include "searches/controllo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class fil03 : public FinestraElenco, public ApertaCon<searches::PeriodoControllo> {
    Q_OBJECT
    VESK_FINESTRA(fil03)
public:
    explicit fil03(QWidget *parent = nullptr);

    bool apri(const searches::PeriodoControllo &periodo) override;
    bool carica() override;

    QTableView *flex1 = nullptr;
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command2 = nullptr;    // "Stampa Elenco"
    QPushButton *Command5 = nullptr;    // "Calcola Totali"
    QPushButton *Command3 = nullptr;    // "Uscita"
    QLabel *Label1 = nullptr;           // " Iva"
    QLineEdit *tivaw = nullptr;
    QLabel *Label2 = nullptr;           // " Imponibile"
    QLineEdit *timpw = nullptr;
    QLabel *Label3 = nullptr;           // " Totale"
    QLineEdit *totaw = nullptr;

    // Command5: the sums of the rows the list holds, in the three boxes,
    // which show from then on; an empty list leaves their texts.
    void caltot();
    // Command2: the list on the default printer, with the totals the
    // boxes show.
    void stampa();
    // The printed list's layout.
    ImpostazioneElenco impostazioneStampa() const;
    // The cells a row prints.
    static QStringList celle(const data::Row &riga);

protected:
    void rigaConfermata(const data::Row &riga) override;
    void esc() override { close(); }
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisciPulsanti();

    searches::PeriodoControllo periodo_;
};

} // namespace vesk
