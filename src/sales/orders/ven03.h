#pragma once
// ven03 - "Gestione Ordini": the customer orders of a year in one state,
// opened on the last (highest) number; "Ricerca" lists the open orders of
// the typed year or date; "Nuovo Ordine" and "Gestione " close the list
// and open the order editor ven02 on a new order or on the row chosen.

#include "core/campi.h"
#include "core/elenco.h"
#include "sales/orders/ordini.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace vesk {

class ven03 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(ven03)
public:
    explicit ven03(QWidget *parent = nullptr);

    bool carica() override;

    QTableView *DBGrid1 = nullptr;
    QGroupBox *Frame1 = nullptr;        // "Selezione Ordini Clienti"
    QRadioButton *Option2 = nullptr;    // "Anno "
    QLineEdit *annow = nullptr;
    QRadioButton *Option1 = nullptr;    // " Data Ordine"
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;    // "Ricerca"
    QGroupBox *Frame2 = nullptr;        // "Selezione"
    QRadioButton *Option3 = nullptr;    // "In corso"
    QRadioButton *Option4 = nullptr;    // "Bollettati"
    QRadioButton *Option5 = nullptr;    // "Fatturati"
    QRadioButton *Option6 = nullptr;    // "Annullati"
    QPushButton *Command2 = nullptr;    // "Nuovo Ordine"
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command3 = nullptr;    // "Uscita"

    // The orders of the working year in `stato`, on the last row.
    void selezionaStato(sales::orders::StatoElenco stato);
    // Command1: the open orders of the typed year, or of the typed date.
    void ricerca();
    // Command4: the order of the row under the cursor, in the editor.
    void gestione();
    // Command2: a new order of the typed year, in the editor.
    void nuovoOrdine();

protected:
    // Enter or a double click on a row: as "Gestione ".
    void rigaConfermata(const data::Row &riga) override;

private:
    void costruisciSelezione();
    void costruisciPulsanti();
    // The rows listed from now on (read at the next reading), and read now.
    void usa(const sales::orders::CondizioneElenco &c);
    void elenca(const sales::orders::CondizioneElenco &c);
    void apriOrdine(const data::Row &riga);
    void apriEditor(const sales::orders::AperturaOrdine &apertura);

    Campi campi_;
    // The condition of the rows listed: a state of the working year, or a
    // search's.
    data::CondizioneSql condizione_;
};

} // namespace vesk
