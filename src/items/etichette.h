#pragma once
// The barcode-label sheet: one page of at most 20 EAN-13 labels, 4 columns
// of 5, gathered from the label queue (`codean` rows with `flagean` "S") of
// one supplier.  The same routine draws the page on the preview window and
// on paper; a page remembers its supplier and the rows whose labels are all
// on it, so printing it takes exactly those rows out of the queue.

#include "core/stampa.h"
#include "data/database.h"
#include "items/items.h"

#include <QList>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace vesk::items {

inline constexpr int EtichettePerColonna = 5;
// The page in drawing units (screen pixels of the preview): it is laid
// out across this width on paper.
inline constexpr double LarghezzaPaginaEtichette = 800;

// One label: the texts printed under and beside the symbol, each padded
// or cut to its width.
struct EtichettaPagina {
    QString cifra_iniziale;     // 1: character 1 of the code
    QString gruppo_sinistro;    // 6: characters 2 to 7
    QString riga_codice;        // 19: characters 8 to 13, "  /", supplier's item code
    QString riga_descrizione;   // 25: description/colour/size

    bool operator==(const EtichettaPagina &) const = default;
};

// The label of one queued barcode row.
EtichettaPagina etichettaDi(const data::Row &riga);

// What a page prints and which rows leave the queue once it is printed.
struct PaginaEtichette {
    QString fornitore;
    QList<EtichettaPagina> etichette;       // at most 20, in gathering order
    QStringList codiciStampati;             // `eanare` of the rows wholly on the page
    bool togliDallaCoda = true;             // false for a proof sheet
};

// How the labels are gathered.
enum class Raccolta {
    PaginaPiena,    // each row gives `neti` labels, up to 20 on the page
    Prova,          // one label per row, nothing leaves the queue
};

// The queued rows of `fornitore` (by supplier item code, then colour),
// gathered into one page.  With `conGiacenza` a row whose `egia` is 0 gives
// no label and stays queued.  A row whose labels do not all fit stays
// queued; a row asking no labels that comes before the cut leaves it.
Result<PaginaEtichette> raccogliPagina(const data::Database &db, const QString &fornitore, bool conGiacenza,
                                       Raccolta modo = Raccolta::PaginaPiena);
// One page per queued row of `fornitore` with its labels (at most 20; a
// row asking more stays queued).  Rows asking no label are on the
// first page's list of printed rows and give no page of their own.
Result<QList<PaginaEtichette>> raccogliUnaPerPagina(const data::Database &db, const QString &fornitore,
                                                    bool conGiacenza);

// Where label number `j` (from 1) of a page stands: its origin.
QPointF origineEtichetta(int j);

// Draws one EAN-13 symbol with its digits at origin (x0, y0), in drawing
// units: bars one unit wide, guards from y0 + 30 to y0 + 85, digit bars to
// y0 + 80, the digits in Times New Roman 8.25 at y0 + 85.  `restoRiga`
// follows the right group of digits.  A code that is not 13 digits gets
// its digits and no bars, so no scanner ever reads a wrong code.
void disegnaSimbolo(Stampa &s, double x0, double y0, const QString &cifra, const QString &sinistro,
                    const QString &destro, const QString &restoRiga = QString());
// Draws the labels of `pagina` on the current page of `s`, whose scale is
// in drawing units.
void disegnaPagina(Stampa &s, const PaginaEtichette &pagina);
// Sets the scale of a sheet of paper so that a page of labels fits across it.
void preparaFoglio(Stampa &s);
// Draws `pagina` on a window through `painter`, one drawing unit a pixel.
void disegnaPaginaSu(QPainter &painter, const QPaintDevice *finestra, const PaginaEtichette &pagina);

// Prints `pagine` on the default printer, one sheet each, then takes out
// of the queue the rows they printed.  No printer, a failed print: the
// error, and the queue is untouched.
Status stampaPagine(const data::Database &db, const QList<PaginaEtichette> &pagine);
// Takes the printed rows of `pagine` out of the queue, in one transaction.
// A row already out of it stays as it is.
Status togliDallaCoda(const data::Database &db, const QList<PaginaEtichette> &pagine);
// Empties the whole queue, every supplier; returns the rows taken out.
Result<qint64> svuotaCoda(const data::Database &db);

// What the queue holds for every supplier: how many barcodes and how many
// labels they ask for.
struct CodaEtichette {
    qint64 barcode = 0;
    qint64 etichette = 0;
};
Result<CodaEtichette> contaCoda(const data::Database &db);
// The question asked before the whole queue is emptied.
QString domandaSvuotaCoda(const CodaEtichette &coda);

} // namespace vesk::items
