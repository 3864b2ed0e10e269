#pragma once
// The windows that take an invoice's transport data: the immediate invoice
// of an order (bol02), the credit note reversing an invoice (bol02c) and
// the transport data of a stored invoice (bol02a).  They share the boxes:
// company, customer and the card's notes, year and number of the document,
// the delivery folder's transport form (Enter along it to the button, the
// box with the focus light green on light grey, Enter on the expenses
// recomputing what they give), the totals, the button and the exit.

#include "core/campi.h"
#include "data/database.h"
#include "documents/modulo_trasporto.h"
#include "sales/invoicing/conversioni_fattura.h"

#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

namespace vesk {

struct FormaTrasportoFattura {
    QString titolo;             // the window's caption
    QString cornice;            // the caption of the year and number frame
    QString pulsante;           // the caption of Command2
    QString suggerimento;       // its tool tip
    bool documentoNuovo = true; // customer boxes, year and number typed
};

class FinestraTrasportoFattura : public QWidget {
    Q_OBJECT
public:
    QLineEdit *desutew = nullptr;       // "Società"
    QLineEdit *codcliw = nullptr;       // "Cliente"
    QLineEdit *descliw = nullptr;
    QLineEdit *notecw = nullptr;        // the customer card's notes
    QLineEdit *annobow = nullptr;       // "Anno"
    QLineEdit *numbow = nullptr;        // "Numero"
    ModuloTrasporto trasporto;
    QLineEdit *totimpw = nullptr;       // "Totale imponibile"
    QLineEdit *totivaw = nullptr;       // "Totale Iva"
    QLineEdit *totalew = nullptr;       // "Totale Fattura"
    QPushButton *Command2 = nullptr;
    QPushButton *Command6 = nullptr;    // exit

    // Enter in "Spese Trasporto": checks the expenses; true when they are
    // a number.
    virtual bool calcola();

protected:
    FinestraTrasportoFattura(const FormaTrasportoFattura &forma, QWidget *parent);

    // The company database, the company's description and the transport
    // choices; false after saying why.
    bool preparaArchivio();
    // A new document's boxes: the working year (this year without one),
    // the next number of the series of `tipo`, the customer of `origine`
    // with the card's notes, today's transport data.
    void mostraNuovo(int societa, const QString &tipo, const data::Row &origine);
    // A new document's boxes read and checked; none after the refusal was
    // shown on its box.
    std::optional<sales::invoicing::NuovoDocumentoFattura> leggiNuovo();
    // The transport boxes read and checked, with the date in `anno`; none
    // after the refusal was shown on its box.
    std::optional<documents::DatiTrasporto> leggiDati(int anno);
    // Shows the refusal of a run, or the lines that moved no stock; true
    // when the document was made.
    bool esitoCreazione(const Result<sales::invoicing::DocumentoFatturaCreato> &creata);
    // Closes the window and hands the document to the invoice print
    // window, when that is registered.
    void stampaDocumento(const documents::ChiaveDocumento &chiave);

    data::Database db_;
    Campi campi_;
};

} // namespace vesk
