#pragma once
// sta04 - "Statistiche Acquisti": the operator's purchase totals per item
// from the last run of sta11, searched by description or code, with the
// totals of the whole table (quantity, cost value, purchase value and
// their margin), the item card of a chosen row and the printed list
// "TOTALI PER ARTICOLO".

#include "core/elenco.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString DomandaStampaArticoli = QStringLiteral("Confermi la selezione di Stampa ...");

class sta04 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(sta04)
public:
    explicit sta04(QWidget *parent = nullptr);

    bool carica() override;

    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QLineEdit *codw = nullptr;          // "Ric. x Codice"
    QTableView *DBGrid1 = nullptr;
    QLineEdit *deslisw = nullptr;       // the title
    QLabel *Label1 = nullptr;           // the period
    QLineEdit *forw = nullptr;          // "Fornitore selezionato"
    QLineEdit *gruw = nullptr;          // "Gruppo Selezionato"
    QGroupBox *Frame1 = nullptr;        // "Quantità"
    QLineEdit *totcow = nullptr;
    QGroupBox *Frame2 = nullptr;        // "Valore costo"
    QLineEdit *totscw = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Valore acquisto"
    QLineEdit *Txttot = nullptr;
    QGroupBox *Frame4 = nullptr;        // "Margine %"
    QLineEdit *ricmed = nullptr;
    QPushButton *Command4 = nullptr;    // print
    QPushButton *Cmdesc = nullptr;      // close

    // Command4: asks, then prints the rows the grid shows and the totals.
    void stampa();

protected:
    // Enter or a double click on a row: the item card of its code.
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void costruisciTestata();
    void costruisciTotali();
    bool caltot();
    void chiaro();

    int commesso_ = 0;
    // The order of the rows shown: the field of the last search.
    QString ordine_;
};

} // namespace vesk
