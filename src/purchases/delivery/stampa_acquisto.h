#pragma once
// The purchase document print: one supplier document (a delivery note,
// later an invoice) on the default printer, on a page 450 units across and
// 650 down: a framed header on every page (today's date, the document's
// number and date, the company, the supplier, the delivery date, eleven
// column headings), one row per line with its code, supplier code and
// description, the line's barcode split (`ordean`) as detail rows (the
// first on the line's own row), and a framed totals block with the
// ordered and the delivered quantity.  Every row counts towards the 50 of
// a page; the totals block goes to a new page when the rows left no room
// above it.

#include "data/database.h"
#include "data/result.h"
#include "documents/salvataggio.h"
#include "purchases/orders/stampa_ordini.h"

#include <optional>

class QWidget;

namespace vesk {

class Stampa;

namespace purchases::delivery {

inline constexpr int RigheAcquistoPerPagina = 50;

// What a print shows as its editor shows it: the texts of its boxes (the
// number, the dates, the supplier and the two quantity totals).  None
// given: the stored document's own values.
struct VociStampaAcquisto {
    QString numero;
    QString data;
    QString fornitore;
    QString consegna;
    QString ordinate;
    QString consegnate;
};

// One printed row: the line's own row (code, supplier code, description),
// a detail row, or both.
struct RigaStampaAcquisto {
    bool riga = false;          // the line's own row
    bool dettaglio = false;     // carries a detail row's cells
    QString codice;
    QString codiceFornitore;
    QString descrizione;
    QString ean;
    QString colore;
    QString stato;
    QString taglia;
    QString ordinata;
    QString consegnata;
    QString costo;
    QString iva;
};

struct DocumentoAcquistoStampa {
    orders::TestataPaginaAcquisto testata;
    QString ordinate;
    QString consegnate;
    QList<RigaStampaAcquisto> righe;
};

// The final cost as the print shows it: rounded to two decimals, then in
// the general number form (12.50 " 12,5 ", 2.456 " 2,46 ", 7 " 7 ").
QString costoStampato(const QVariant &costo);

// The document `chiave` of supplier orders and notes read for its print:
// its lines and, in one query, their barcode split; the editor's texts
// `voci` where given.  None when the document is not on file.
Result<std::optional<DocumentoAcquistoStampa>> leggiDocumentoAcquisto(const data::Database &db,
                                                                      const documents::ChiaveDocumento &chiave,
                                                                      const std::optional<VociStampaAcquisto> &voci,
                                                                      const QString &societa, const QDate &oggi);

// The same for a document of another layout (a supplier invoice), whose
// lines have no barcode split.
Result<std::optional<DocumentoAcquistoStampa>> leggiDocumentoAcquisto(const data::Database &db,
                                                                      const documents::Disposizione &disposizione,
                                                                      const documents::ChiaveDocumento &chiave,
                                                                      const std::optional<VociStampaAcquisto> &voci,
                                                                      const QString &societa, const QDate &oggi);

// Draws the document on `s`; the document is not ended here.
void disegnaDocumentoAcquisto(Stampa &s, const DocumentoAcquistoStampa &d);

// Prints the purchase document `chiave` for `finestra` on the default
// printer; a failure names what went wrong.
Status stampaDocumentoAcquisto(QWidget *finestra, const data::Database &db, const documents::ChiaveDocumento &chiave);
// The same with the texts its editor shows.
Status stampaDocumentoAcquisto(QWidget *finestra, const data::Database &db, const documents::ChiaveDocumento &chiave,
                               const VociStampaAcquisto &voci);
// A document of another layout with its editor's texts; `scomparso` is
// the refusal when the document is no longer on file.
Status stampaDocumentoAcquisto(QWidget *finestra, const data::Database &db, const documents::Disposizione &disposizione,
                               const documents::ChiaveDocumento &chiave, const VociStampaAcquisto &voci,
                               const QString &scomparso);

} // namespace purchases::delivery
} // namespace vesk
