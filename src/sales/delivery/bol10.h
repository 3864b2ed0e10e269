#pragma once
// bol10 - "Gestione DDT": the delivery notes the selection dialog chose,
// with their count and packages ("Calcola Totali"), the printed list
// ("Stampa Elenco"), the print window for the chosen note ("Stampa") and
// the delivery-note editor on it ("Gestione ", a double click, Enter).

#include "documents/finestra_documenti.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class bol10 : public documents::FinestraDocumenti {
    Q_OBJECT
    VESK_FINESTRA(bol10)
public:
    explicit bol10(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *flex1 = nullptr;
    QPushButton *Command5 = nullptr;    // "Calcola Totali"
    QPushButton *Command2 = nullptr;    // "Stampa Elenco"
    QPushButton *Command1 = nullptr;    // "Stampa"
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command3 = nullptr;    // "Uscita"
    QLabel *Label2 = nullptr;           // "Totale Colli"
    QLineEdit *timpw = nullptr;
    QLabel *Label3 = nullptr;           // "Totale Bolle"
    QLineEdit *totaw = nullptr;

    // Command5: counts the notes listed and adds up their packages.
    void caltot();
    // Command2: prints the list with its totals on the current printer.
    void stampa();
    // Command1: the chosen note in the print window.
    void stampaBolla();
    // Command4: the chosen note in the editor.
    void gestione();

    // The printed list's layout, with the totals the boxes show now.
    ImpostazioneElenco impostazioneStampa() const;

protected:
    // Enter or a double click on a row: as "Gestione ".
    void rigaConfermata(const data::Row &riga) override;
    // A list read again while its totals are shown shows them anew.
    void dopoLettura() override;

private:
    void costruisciPulsanti();
    void mostraTotali(bool si);
    void apriEditor(const data::Row *riga);

    bool totaliMostrati_ = false;
};

} // namespace vesk
