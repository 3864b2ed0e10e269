#pragma once
// sta02 - "Statistiche Fatturato": the operator's per-item sales rows of
// the last run of sta01 or sta10, searched by description or by the
// leading number of the code, with the totals of the whole table
// (quantity, cost value, sales value and the markup on cost), the item
// card of a chosen row, the printed list "TOTALI PER ARTICOLO" and the
// workbook "articoliB.xlsx".

#include "core/elenco.h"
#include "statistics/statistiche_articoli.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString DomandaStampaVendite = QStringLiteral("Confermi la selezione di Stampa ...");
inline const QString FileArticoliB = QStringLiteral("C:\\vesk\\articoliB.xlsx");

class sta02 : public FinestraElenco, public ApertaCon<statistics::PeriodoVendite> {
    Q_OBJECT
    VESK_FINESTRA(sta02)
public:
    explicit sta02(QWidget *parent = nullptr);

    bool apri(const statistics::PeriodoVendite &periodo) override;
    bool carica() override;

    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QLineEdit *codw = nullptr;          // "Ric. x Codice"
    QTableView *DBGrid1 = nullptr;
    QLineEdit *deslisw = nullptr;       // the title
    QLabel *Label1 = nullptr;           // the period
    QLineEdit *gruw = nullptr;          // "Gruppo Selezionato"
    QLineEdit *forw = nullptr;          // "Fornitore selezionato"
    QGroupBox *Frame1 = nullptr;        // "Quantità"
    QLineEdit *totcow = nullptr;
    QGroupBox *Frame2 = nullptr;        // "Valore  Costo"
    QLineEdit *totscw = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Valore Vendita"
    QLineEdit *Txttot = nullptr;
    QGroupBox *Frame4 = nullptr;        // "Ricarica Media"
    QLineEdit *ricmed = nullptr;
    QPushButton *Command4 = nullptr;    // print
    QPushButton *Command1 = nullptr;    // "Esporta in Excel"
    QPushButton *Cmdesc = nullptr;      // close

    // Command4: asks, then prints the rows the grid shows and the totals.
    void stampa();
    // Command1: every row of the operator, with the item's data, into the
    // workbook, then opened for the user.
    void esporta_articoli();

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

    statistics::PeriodoVendite periodo_;
    int commesso_ = 0;
    // The code search lists only the codes that begin with digits.
    bool perCodice_ = false;
    // The order of the rows shown: "desart", or "numart" after a code search.
    QString ordine_;
};

} // namespace vesk
