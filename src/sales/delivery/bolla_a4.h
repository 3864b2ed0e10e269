#pragma once
// The delivery note on a plain A4 sheet: a full transport document with
// the title block, thirty labelled boxes, the company letterhead, the
// place of destination and the consignee, the codes and payment rows, the
// department, the lines in four columns (26 to a page), the transport
// data on the last page and the sale conditions.  Also the run that prints
// a range of notes, one print job each.

#include "core/stampa_dichiarata.h"
#include "sales/delivery/corsa_bolle.h"
#include "sales/delivery/stampa_bolle.h"

class QWidget;

namespace vesk {

class Stampa;

namespace sales::delivery {

// The user scale of the layout: x from 0 to 520, y from 0 to 680.
inline constexpr double LarghezzaBollaA4 = 520;
inline constexpr double AltezzaBollaA4 = 680;
// Lines printed on one page; a page that is full starts the next one.
inline constexpr int RigheBollaA4PerPagina = 26;
// Where the destination block and the department line are printed.
inline constexpr double CimaDestinazioneA4 = 112;
inline constexpr double CimaRepartoA4 = 227;

// The face of the boxes' labels and of the sale conditions.
inline const QString FacciaEtichetteA4 = QStringLiteral("TERMINAL");
// The destination printed when the note has no delivery site.
inline const QString DestinazioneIdem = QStringLiteral("I D E M");

// A box of the A4 documents' frame, with its label when `etichetta` is
// given.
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

// The company letterhead at the top left of an A4 document (name, street,
// town, telephones, VAT number, e-mail), which the A4 invoice prints too.
void intestazioneDittaA4(Stampa &s, const DittaDocumento &d);

// Draws the note `b` of company `ditta` on `s`, every page with its frame
// and header; the note must have its customer.  The document is not
// ended here.
void disegnaBollaA4(Stampa &s, const BollaStampa &b, const DittaDocumento &ditta);

// Prints every note of the range as one job of `copie` copies on the
// printer, in ascending order.  Numbers without a note, and notes whose
// customer is not in the archive, are skipped and named in one message at
// the end; a missing company record or a print that cannot start stops
// the run with a message.  `stampata` is called after each printed note.
// The answer: the numbers printed.
QList<int> stampaBolleA4(QWidget *finestra, const data::Database &db, CorsaBolle c,
                         const std::function<void()> &stampata = {});

} // namespace sales::delivery
} // namespace vesk
