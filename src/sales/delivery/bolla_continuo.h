#pragma once
// The delivery note on continuous stationery: the form is preprinted, so
// the layout only fills it in at fixed places, with no frame, no column
// headings and no prices.  Every page carries the title, the destination
// and consignee, the codes row and the payment row; the body holds 17
// lines a page with the markers of free goods and goods discount; the last
// page ends with the transport data.  Also the run that prints a range of
// notes, one print job of one copy each.

#include "sales/delivery/corsa_bolle.h"
#include "sales/delivery/stampa_bolle.h"

class QWidget;

namespace vesk {

class Stampa;

namespace sales::delivery {

// The user scale of the form: x from 0 to 520, y from 0 to 680.
inline constexpr double LarghezzaBollaContinuo = 520;
inline constexpr double AltezzaBollaContinuo = 680;
// Lines printed on one page of the form.
inline constexpr int RigheBollaContinuoPerPagina = 17;
// Where the department line goes, and the row above the first line of
// the second and later pages (the first page's lines start 10 lower).
inline constexpr double CimaRepartoContinuo = 260;
inline constexpr double CimaCorpoContinuo = 270;
// Where the carriage of the transport block goes.
inline constexpr double CimaTrasportoContinuo = 497;

// The texts the form prints beside the lines: free goods and goods
// discount, in the marker column, and the goods discount's own note.
inline const QString MarcaOmaggio = QStringLiteral("OM");
inline const QString MarcaScontoMerce = QStringLiteral("SM");
inline const QString NotaScontoMerce = QStringLiteral("Sconto Merce");

// The transport row of the continuous forms (delivery note and invoice)
// at height `y`: carrier, appearance, packages, weight, departure date and
// time; the note 30 units below.
void trasportoModuloContinuo(Stampa &s, double y, const documents::TestataStampa &t);

// Draws the note `b` of the company whose record is `ditta` on `s`, every
// page with its header and the transport block on the last.  A missing
// customer or company record leaves its places blank.  The document is
// not ended here.
void disegnaBollaContinuo(Stampa &s, const BollaStampa &b, const std::optional<DittaDocumento> &ditta);

// Prints every note of the range as one job of one copy on the printer, in
// ascending order.  Numbers without a note are skipped and named in one
// message at the end; a print that cannot start stops the run with a
// message.  `stampata` is called after each printed note.  The answer: the
// numbers printed.
QList<int> stampaBolleContinuo(QWidget *finestra, const data::Database &db, CorsaBolle c,
                               const std::function<void()> &stampata = {});

} // namespace sales::delivery
} // namespace vesk
