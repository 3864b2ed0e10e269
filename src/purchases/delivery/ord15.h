#pragma once
// ord15 - "Gestione Bolle Fornitori": the supplier delivery notes still
// waiting for their invoice (status "B") that the selection dialog `ord14`
// chose (year, order dates, order numbers, supplier), in order number,
// with their taxable amount, VAT and total ("Calcola Totali"), the printed
// list ("Stampa Elenco"), the print of the chosen note ("Stampa") and the
// note editor on it ("Gestione ", a double click, Enter).  It is read
// again, on the same row, whenever a save writes the supplier headers;
// "Uscita" and Esc bring back `ord14`.

#include "documents/finestra_documenti.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class ord15 : public documents::FinestraDocumenti {
    Q_OBJECT
    VESK_FINESTRA(ord15)
public:
    explicit ord15(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *flex1 = nullptr;
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command1 = nullptr;    // "Stampa"
    QPushButton *Command2 = nullptr;    // "Stampa Elenco"
    QPushButton *Command5 = nullptr;    // "Calcola Totali"
    QPushButton *Command3 = nullptr;    // "Uscita"
    QLabel *Label1 = nullptr;           // " Iva"
    QLineEdit *tivaw = nullptr;
    QLabel *Label2 = nullptr;           // " Imponibile"
    QLineEdit *timpw = nullptr;
    QLabel *Label3 = nullptr;           // " Totale"
    QLineEdit *totaw = nullptr;

    // Command5: the taxable amount, VAT and total of the notes listed.
    void caltot();
    // Command2: prints the list with the totals the boxes show.
    void stampa();
    // Command1: prints the chosen note.
    void stampaBolla();
    // Command4: the chosen note in the editor.
    void gestione();
    // "Uscita" and Esc: closes and brings back the selection dialog.
    void uscita();

    // The printed list's layout, with the totals the boxes show now.
    ImpostazioneElenco impostazioneStampa() const;

protected:
    // A double click on a row: as "Gestione ".
    void rigaConfermata(const data::Row &riga) override;
    // A list read again while its totals are shown shows them anew.
    void dopoLettura() override;
    void esc() override { uscita(); }
    // Enter in the grid has a check of its own.
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void costruisciPulsanti();
    void mostraTotali(bool si);
    void invio();
    void apriEditore(const data::Row &riga);

    bool totaliMostrati_ = false;
};

} // namespace vesk
