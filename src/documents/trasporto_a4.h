#pragma once
// The transport document on a plain A4 sheet, as the delivery notes and
// the returns print it: the title block, thirty labelled boxes, the
// company letterhead, the place of destination and the consignee, the
// codes and payment rows, the department, the lines in four columns (26
// to a page), the transport data on the last page and the sale
// conditions.  The A4 invoice prints the same frame, letterhead and
// conditions.

#include "core/stampa_dichiarata.h"
#include "documents/documento_stampa.h"

namespace vesk {

class Stampa;

namespace documents {

// The user scale of the layout: x from 0 to 520, y from 0 to 680.
inline constexpr double LarghezzaBollaA4 = 520; // double: a page position
inline constexpr double AltezzaBollaA4 = 680; // double: a page position
// Lines printed on one page; a page that is full starts the next one.
inline constexpr int RigheBollaA4PerPagina = 26;
// Where the destination block and the department line are printed.
inline constexpr double CimaDestinazioneA4 = 112; // double: a page position
inline constexpr double CimaRepartoA4 = 227; // double: a page position

// The face of the boxes' labels and of the sale conditions.
inline const QString FacciaEtichetteA4 = QStringLiteral("TERMINAL");
// The destination printed when the document has no delivery site.
inline const QString DestinazioneIdem = QStringLiteral("I D E M");

// A box of the A4 documents' frame, with its label when `etichetta` is
// given.
// double: page positions and a line width.
RiquadroDichiarato riquadroA4(double x1, double y1, double x2, double y2, const char *etichetta = nullptr,
                              double ex = 0, double ey = 0, double punti = 0);
// The boxes the A4 delivery note and invoice share: the header's
// (destination, consignee, codes, payment and bank rows) and the
// transport data's, with their labels.
QList<RiquadroDichiarato> corniceTestataA4();
QList<RiquadroDichiarato> corniceTrasportoA4();

// The sale conditions at the foot of every A4 page (delivery note and
// invoice): one paragraph wrapped at its blanks inside the page, from
// y 654 down, one line every 6 units in size 6 of the labels' face,
// smaller when it would not fit above the page's bottom.
void condizioniVenditaA4(Stampa &s);

// Draws the document `b` of company `ditta` on `s`, every page with its
// frame and header; the document must have its party.  The document is
// not ended here.
void disegnaBollaA4(Stampa &s, const BollaStampa &b, const DittaDocumento &ditta);

} // namespace documents
} // namespace vesk
