#pragma once
// The barcode-label sheet: one page of at most 20 EAN-13 labels, 4 columns
// of 5, gathered from the label queue (`codean` rows with `flagean` "S") of
// one supplier (items/coda_etichette.h).  The same routine draws the page on the preview window and
// on paper; a page remembers its supplier and the rows whose labels are all
// on it, so printing it takes exactly those rows out of the queue.

#include "core/stampa.h"
#include "data/database.h"
#include "items/coda_etichette.h"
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

} // namespace vesk::items
