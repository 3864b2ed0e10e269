#pragma once
// The due-date charts drawn through the print layer: the pie and the bars
// of the window, and the print of the bars.  The windows draw them onto
// their surface, the print onto the printer, the tests onto the
// recording device: one routine each, whatever the device.

#include "cashbook/scadenze_agenda.h"

#include <QRgb>
#include <array>

namespace vesk {
class Stampa;
}

namespace vesk::cashbook {

// The 16 colours of the charts, by number.
extern const std::array<QRgb, 16> Tavolozza;
// The colour of the bar or sector in position `i` (from 1).
QRgb colorePosizione(int i);

// The line width of the window's charts: 2 screen pixels, in printer dots.
inline constexpr int SpessoreGrafico = 13;

// The pie: the share of each category as a sector of the circle of radius
// 0.5 in the -1..1 scale, one after the other clockwise from three
// o'clock in the order of the categories.
void disegnaTorta(Stampa &s, const SommeCategorie &somme);

// The bars' geometry: 20 high with gaps of 10 for up to 15 categories,
// 10 high with gaps of 5 beyond, from y = 100.
inline constexpr int PrimaRigaBarre = 100;
int altezzaBarra(qsizetype categorie);
// Where the bar of `importo` ends on the 0..639 scale: 100 plus its share
// of 500, rounded with halves to even.
qint64 fineBarra(Decimal importo, Decimal totale);

// The axis texts under the bars, in the window and on paper.
QString assePiccolo();
QString etichettePiccole();
QString asseStampato();
QString etichetteStampate();

// The window's bars on the 0..639 x 0..479 scale: names, bars,
// percentages, axis pieces, the axis, its labels and `ultimaRiga`.
void disegnaBarre(Stampa &s, const SommeCategorie &somme, const QString &ultimaRiga);

// What the print of the bars shows besides them.
struct DatiStampaBarre {
    QString intestazione;
    QDate dal;              // invalid: printed blank
    QDate al;
    QString totale;         // the window's total, as shown
    QString societa;        // the company's name
};

// Prints the chart on `s` and ends the document.
Status stampaBarre(Stampa &s, const SommeCategorie &somme, const DatiStampaBarre &d);

} // namespace vesk::cashbook
