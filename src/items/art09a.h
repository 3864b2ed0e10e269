#pragma once
// art09a - "Controllo Giacenze": the items that reached their minimum
// stock, within the selection made in lis02a, with three searches, the
// totals of the rows shown, the road to their barcodes and the print.

#include "items/elenco_giacenze.h"
#include "items/selezione_giacenze.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class art09a : public ElencoGiacenze {
    Q_OBJECT
    VESK_FINESTRA(art09a)
public:
    explicit art09a(QWidget *parent = nullptr);

    bool carica() override;
    // Takes the dialog's choices and lists them anew.
    void seleziona(const items::SelezioneGiacenze &selezione);
    const items::SelezioneGiacenze &selezione() const { return selezione_; }

    QLineEdit *deslisw = nullptr;       // the selection
    QLineEdit *codw = nullptr;          // "Per Codice"
    QLineEdit *forw = nullptr;          // "Ricerca per Fornitore"
    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QTableView *flex1 = nullptr;
    QLineEdit *tgiaw = nullptr;         // "Giacenze"
    QLineEdit *tacqw = nullptr;         // "Acquisti"
    QLineEdit *tresw = nullptr;         // "Resi"
    QLineEdit *tvenw = nullptr;         // "Vendite"
    QPushButton *Command1 = nullptr;    // "Uscita"
    QPushButton *Command3 = nullptr;    // "Barcode"
    QPushButton *Command4 = nullptr;    // "Stampa"

    // Command3: the barcodes of the current row's item.
    void barcode();
    // Command4: the rows shown, on the current printer.
    void stampa();

protected:
    void primaDellaRicerca(int i) override;
    void dopoLettura() override;

private:
    static DefinizioneElenco definizione(const art09a *w);
    QVariantList parametri() const;
    void caltot();
    void mostraSelezione();

    items::SelezioneGiacenze selezione_;
};

} // namespace vesk
