#pragma once
// art09 - "Controllo Giacenze": the items of the stock selection with
// their stock counters and value, three searches, the totals of the rows
// shown, and the roads to the barcodes, the print and the export.

#include "items/elenco_giacenze.h"
#include "items/selezione_giacenze.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class art09 : public ElencoGiacenze {
    Q_OBJECT
    VESK_FINESTRA(art09)
public:
    explicit art09(QWidget *parent = nullptr);

    // Lists the items of the current selection (every item until one is
    // given).
    bool carica() override;
    // Takes the dialog's choices and lists them anew.
    void seleziona(const items::SelezioneGiacenze &selezione);
    const items::SelezioneGiacenze &selezione() const { return selezione_; }

    QLabel *Label1 = nullptr;           // "Giacenze Articoli"
    QLineEdit *deslisw = nullptr;       // the selection text
    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QLineEdit *codw = nullptr;          // "Per Codice"
    QLineEdit *forw = nullptr;          // "Ricerca per Fornitore"
    QTableView *flex1 = nullptr;
    QGroupBox *Frame1 = nullptr;        // "Giacenze"
    QGroupBox *Frame2 = nullptr;        // "Acquisti"
    QGroupBox *Frame3 = nullptr;        // "Vendite"
    QGroupBox *Frame4 = nullptr;        // "Resi"
    QLineEdit *tgiaw = nullptr;
    QLineEdit *tacqw = nullptr;
    QLineEdit *tvenw = nullptr;
    QLineEdit *tresw = nullptr;
    QPushButton *Command1 = nullptr;    // "Cambia"
    QPushButton *Command2 = nullptr;    // "Esporta in Excel"
    QPushButton *Command3 = nullptr;    // "Barcode"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Cmdesc = nullptr;      // exit

    // Command1: "Listino" and "Fuori Listino" in turn ("Tutti" goes to
    // "Listino"), the list built anew.
    void cambia();
    // Command3: the barcodes of the current row's item.
    void barcode();
    // Command4: prints the selection on the current printer.
    void stampa();
    // Command2: writes the selection into the stock workbook and opens it.
    void esporta();

protected:
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;

private:
    static DefinizioneElenco definizione(const art09 *w);
    QVariantList condizione() const;
    // The list as on opening: search boxes emptied, code order.
    void ricostruisci();
    void mostraTotali();

    items::SelezioneGiacenze selezione_;
    bool ricostruendo_ = false;
};

} // namespace vesk
