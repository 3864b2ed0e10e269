#pragma once
// art18 - "Controllo Giacenze": the items of the inventory counting list
// chosen in art17, with three searches, the number of items and their
// stock, the road to their barcodes and the counting sheet.

#include "items/elenco_giacenze.h"
#include "items/inventario.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class art18 : public ElencoGiacenze {
    Q_OBJECT
    VESK_FINESTRA(art18)
public:
    explicit art18(QWidget *parent = nullptr);

    bool carica() override;
    // Takes the dialog's choices and lists them anew.
    void seleziona(const items::SelezioneInventario &selezione);
    const items::SelezioneInventario &selezione() const { return selezione_; }

    QLineEdit *deslisw = nullptr;       // the selection
    QLineEdit *codw = nullptr;          // "Per Codice"
    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QLineEdit *forw = nullptr;          // "Ricerca per Fornitore"
    QTableView *flex1 = nullptr;
    QLineEdit *tacqw = nullptr;         // "Numero Articoli"
    QLineEdit *tgiaw = nullptr;         // "Giacenze"
    QPushButton *Command3 = nullptr;    // "Barcode"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Cmdesc = nullptr;      // back to the selection

    // Command3: the barcodes of the current row's item.
    void barcode();
    // Command4: the counting sheet of the rows shown, on the current
    // printer.
    void stampa();
    // Cmdesc: closes the list and opens the selection again.
    void esci();

protected:
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    static DefinizioneElenco definizione(const art18 *w);
    void caltot();

    items::SelezioneInventario selezione_;
};

} // namespace vesk
