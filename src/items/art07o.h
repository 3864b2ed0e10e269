#pragma once
// art07o - "Immissione Ordine": the barcode picker of the purchase line
// windows.  It lists the barcode rows, one per barcode with its purchased,
// sold and on-hand quantities, from the code or the description the line
// window handed in, and shows the document's supplier (the list is not
// limited to it).  Enter on a row hands that barcode row back; "Confermi",
// the close button and Esc hand back a row holding only `codare`, the item
// code of the row last clicked (empty when no row was clicked).  The
// answer goes to the window that opened the picker only:
//
//     apriScelta(art07o::nome, this, InizioSceltaBarcodeAcquisto{codice, {}, fornitore},
//                [this](const data::Row &riga) { usa(items::sceltaBarcodeAcquistoDaRiga(riga)); });

#include "core/elenco.h"
#include "items/scelta_barcode_acquisto.h"

#include <optional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

class art07o : public FinestraScelta, public ApertaCon<items::InizioSceltaBarcodeAcquisto> {
    Q_OBJECT
    VESK_FINESTRA(art07o)
public:
    explicit art07o(QWidget *parent = nullptr);

    bool apri(const items::InizioSceltaBarcodeAcquisto &inizio) override;
    // Lists from the description handed in, else from the code, else
    // every row by item code.
    bool carica() override;

    QLineEdit *codw = nullptr;          // "Ricerca x Codice "
    QLineEdit *ricw = nullptr;          // "Ricerca x Descrizione"
    QLineEdit *deslisw = nullptr;       // the document's supplier
    QTableView *flex1 = nullptr;
    QPushButton *Command1 = nullptr;    // "Confermi"
    QPushButton *Cmdesc = nullptr;      // closes

    // The two search boxes, in the order the list numbers them.
    enum Ricerca { PerCodice, PerDescrizione };

protected:
    void rigaCliccata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void esc() override { chiudi(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    // "Confermi" and the close button: the code of the row last clicked
    // goes back, and the picker closes.
    void chiudi();
    // Both search boxes back to the window's colour.
    void chiaro();

    items::InizioSceltaBarcodeAcquisto inizio_;
    std::optional<QString> cliccato_;
};

} // namespace vesk
