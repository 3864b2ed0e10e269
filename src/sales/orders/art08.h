#pragma once
// art08 - "Immissione Vendita": puts many lines on the order open in the
// order editor at once, for goods sold by model and size.  The grid lists
// the barcodes with their item, model, size and stock; the quantity to
// sell is typed on each and kept at once with the barcode.  "Confermi"
// writes one sale line per barcode with a quantity into the order, in one
// save, sets the quantities back to 0 and brings the editor to the front.
// Order lines move no stock.

#include "core/griglia_tabella.h"
#include "sales/orders/ordine_in_gestione.h"
#include "sales/orders/ordini.h"

class QLineEdit;
class QPushButton;

namespace vesk {

namespace sales::orders {
struct RicercaGriglia;
}

class art08 : public GrigliaTabella, public ApertaCon<OrdineInGestione> {
    Q_OBJECT
    VESK_FINESTRA(art08)
public:
    explicit art08(QWidget *parent = nullptr);

    // Takes the order of the editor that opens the window.
    bool apri(const OrdineInGestione &ordine) override;
    // Opens only on an order that is stored and open.
    bool carica() override;

    QLineEdit *ricw = nullptr;      // "Ricerca  alfabetica": descriptions of the current list
    QLineEdit *Codfow = nullptr;    // "Codice Art.": item codes
    QLineEdit *deslisw = nullptr;   // the current list's description
    QPushButton *Cmdesc = nullptr;  // "Confermi"

    enum Colonna { Codice, QtaOrd, Descrizione, Modello, Taglia, Giac, CodiceEan, Fornitore, Listino };

    // "Confermi": the chosen barcodes become lines of the order.
    void conferma();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void cerca(const sales::orders::RicercaGriglia &ricerca);
    void evidenzia(QLineEdit *casella);
    std::optional<OrdineInGestione> ordine_;    // the order of the editor that opened the window
    QString listino_;       // the order's price list
};

} // namespace vesk
