#pragma once
// art07 - "Immissione Vendita": puts many lines on the order open in the
// order editor at once from the item table of the current price list
// (named by the list's code followed by "listi").  The quantity typed on
// a row is kept at once in that table; "Confermi " writes one sale line
// per row with a quantity, in one save, and empties the quantities.
// Order lines move no stock.  A double click on a row proposes the
// quantity 1; F5 lists the table again as at opening.

#include "core/griglia_tabella.h"
#include "sales/orders/ordine_in_gestione.h"

class QLineEdit;
class QPushButton;

namespace vesk {

namespace sales::orders {
struct RicercaGriglia;
enum class UsoArticoliListino;
}

class art07 : public GrigliaTabella, public ApertaCon<OrdineInGestione> {
    Q_OBJECT
    VESK_FINESTRA(art07)
public:
    explicit art07(QWidget *parent = nullptr);

    // Takes the order of the editor that opens the window.
    bool apri(const OrdineInGestione &ordine) override;
    // Opens only on the item table of the order's list, and only for an
    // order that is stored and open.
    bool carica() override;

    QLineEdit *codw = nullptr;      // "Ricerca x Codice "
    QLineEdit *ricw = nullptr;      // "Ricerca  alfabetica"
    QLineEdit *deslisw = nullptr;   // "Listino  Articoli"
    QPushButton *Cmdesc = nullptr;  // closes the window
    // Command1 of the grid window is "Confermi ".

    enum Colonna { Quantita, Codice, Descrizione, UnitaM, Imballo, Prezzo, PrezzoListino, Iva, Fornitore, Barcode,
                   Costo };

    // "Confermi ": the rows with a quantity become lines of the order.
    void conferma();
    // The quantity of the row becomes 1 when it is 0 or empty.
    void proponiUno(int riga);
    // Every row again, as at opening, the search boxes emptied.
    void ricarica();

protected:
    // The grid over the list's item table for the window of `uso`: the
    // inventory entry (art07i) is this window with its own caption, rows,
    // columns, checks and line price.
    art07(sales::orders::UsoArticoliListino uso, QWidget *parent);

    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

    // The order the lines go to, checked again when they are written.
    std::optional<OrdineInGestione> ordine_;
    sales::orders::UsoArticoliListino uso() const { return uso_; }
    // After the lines are written: the window closes.
    virtual void confermato() {}

private:
    sales::orders::UsoArticoliListino uso_;
    void elenca(const sales::orders::RicercaGriglia &ricerca, bool caricamento);
    // The columns of the rows at opening (the price written into the line,
    // the barcode and the cost) or after a search (the list's price).
    void vedo(bool caricamento);
    void chiaro();
};

} // namespace vesk
