#pragma once
// The form the two supplier-invoice windows share: the invoice's number,
// year and date (frame "Controfattura"), the supplier's own invoice
// (frame "Dati fattura Fornitore"), the transport boxes, the totals with
// their four headings and the five-row VAT table.  Built into a window
// like the transport card: field rows, Enter along the chain to the
// window's button, the box with the focus light green.  It shows the
// totals it is given and reads the typed discounts, expenses and
// rounding; what the button does is the window's.

#include "core/campi.h"
#include "data/database.h"
#include "documents/salvataggio.h"
#include "documents/modulo_trasporto.h"
#include "documents/totali_acquisto.h"

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace vesk {

class ModuloFatturaAcquisto {
public:
    struct Opzioni {
        QString pulsante = QStringLiteral("Crea Fattura");  // the button's caption
        // The rounding box "Arrotond." (read into the totals, Enter in it
        // recomputes them and goes to the button).
        bool arrotondamento = false;
        // The expenses repeated among the totals under "Spese Trasporto";
        // without, that box stays empty and has no caption.
        bool speseNeiTotali = true;
    };

    QLineEdit *numordw = nullptr;       // "Numero" of frame "Controfattura"
    QLineEdit *annordw = nullptr;       // "Anno"
    QLineEdit *datordw = nullptr;       // "Data "
    QLineEdit *numbow = nullptr;        // "Numero" of frame "Dati fattura Fornitore"
    QLineEdit *annobow = nullptr;       // "Anno"
    QLineEdit *datbolw = nullptr;       // "Data Fatt."
    ModuloTrasporto trasporto;          // colliw, pesow, DBCombo4, notew, spesew
    QLineEdit *quantiw = nullptr;       // "Totale Quantità"
    QLineEdit *impmerw = nullptr;       // "Importo Merce"
    QLineEdit *sco1w = nullptr;         // "Sc. 1"
    QLineEdit *sco2w = nullptr;         // "Sc. 2"
    QLineEdit *spesetw = nullptr;       // "Spese Trasporto" among the totals
    QLineEdit *arrow = nullptr;         // "Arrotond." (with that option only)
    QLineEdit *Text19 = nullptr;        // heading "Totale Sconto"
    QLineEdit *Text14 = nullptr;        // heading "Tot.Imponibile"
    QLineEdit *Text11 = nullptr;        // heading "Totale Iva"
    QLineEdit *Text16 = nullptr;        // heading "Totale Fattura"
    QLineEdit *totscw = nullptr;
    QLineEdit *timpw = nullptr;
    QLineEdit *tivaw = nullptr;
    QLineEdit *totalew = nullptr;
    // The VAT table, row by row: code, taxable amount, tax, exemption.
    std::array<QLineEdit *, 5> aliquote {};     // iva1w ... iva5w
    std::array<QLineEdit *, 5> imponibili {};   // impo1w ... impo5w
    std::array<QLineEdit *, 5> imposte {};      // imps1w, Text4, Text6, Text7, Text8
    std::array<QLineEdit *, 5> esenzioni {};    // Text2, Text1, Text3, Text5, Text9
    QLineEdit *desutew = nullptr;       // "Società"
    QPushButton *Command2 = nullptr;    // the window's button
    QPushButton *Command6 = nullptr;    // exit, writes nothing

    // Builds the controls into `finestra` and lays them out; Enter in the
    // expenses, the discounts and the rounding runs `ricalcola`.
    void crea(QWidget *finestra, const Opzioni &opzioni, std::function<void()> ricalcola);

    // The opening both windows share: the document's company and year (the
    // session's when it names none), the company archive into `db`, the
    // transport reasons with the invoice's reason chosen; false once the
    // failure was shown.
    bool apri(documents::ChiaveDocumento &chiave, data::Database &db);

    // Shows the totals: goods, discount, quantity, taxable, tax and total,
    // the expenses again, and the table's five rows (a slot without a
    // taxable amount shows an empty row).  A document without lines shows
    // nothing.
    void mostra(const documents::TotaliAcquisto &t);

    // The discounts, expenses and rounding as typed (an empty box reads 0
    // and shows "0"); the first box that is not a number is refused.
    struct LetturaTermini {
        documents::TerminiAcquisto termini;
        QString errore;
        QLineEdit *casella = nullptr;
        bool ok() const { return errore.isEmpty(); }
    };
    LetturaTermini termini() const;

private:
    Campi campi_;
    Opzioni opzioni_;
};

} // namespace vesk
