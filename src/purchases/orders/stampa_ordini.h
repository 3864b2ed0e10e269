#pragma once
// The supplier-order print: one document per order, on a page 450 units
// across and 650 down, with a framed header on every page (today's date,
// the order's number and date, the company, the supplier and the delivery
// date, the column headings), one framed row of nine cells per line, 50
// rows to a page, and a framed totals block with the ordered and the
// delivered quantity and the ordered amount.  Also the run that prints a
// range of orders.

#include "data/database.h"
#include "documents/documento_letto.h"

#include <QDate>

#include <array>

class QWidget;

namespace vesk {

class Stampa;
struct Carattere;

namespace purchases::orders {

inline constexpr double LarghezzaOrdine = 450;
inline constexpr double AltezzaOrdine = 650;
inline constexpr int RigheOrdinePerPagina = 50;
// The totals block stands from y 550 to 590 on the page where the rows
// end; rows that reach below its frame's top send it to a new page.
inline constexpr double CimaTotaliOrdine = 550;

// What the print of one order shows besides its rows.
struct IntestazioneOrdine {
    QDate oggi;
    QString societa;            // the company's name, cut to 25 characters
};

// The page header every purchase document print shares: today's date, the
// title with the document's number and date, the company (its first 25
// characters), the supplier and the delivery date, then the column
// headings in bold 8-point, each in its frame.  The texts are given as
// printed.  Answers the top of the headings' band, which is
// AltezzaIntestazioniAcquisto high; the line width is left at 1.
struct TestataPaginaAcquisto {
    QDate oggi;
    QString societa;
    QString numero;
    QString data;
    QString fornitore;
    QString consegna;
};
struct ColonnaAcquisto {
    double x1 = 0;
    double x2 = 0;
    QString intestazione;
};
inline constexpr double AltezzaIntestazioniAcquisto = 15;
double testataAcquisto(Stampa &s, const TestataPaginaAcquisto &t, const QList<ColonnaAcquisto> &colonne);

// The totals block of a purchase document print: a frame from 8 below
// `fondo` (the bottom of the last thing drawn) down to CimaTotaliOrdine
// and right to `destra`, then two rows of framed cells from y 550 and
// 570, each label 2 units right of its cell's left edge and its value
// (none when empty) 50 units right of it, in bold 10-point.
struct CellaTotaliAcquisto {
    double x1 = 0;
    double x2 = 0;
    QString etichetta;
    QString valore;
};
using RigheTotaliAcquisto = std::array<QList<CellaTotaliAcquisto>, 2>;
void totaliAcquisto(Stampa &s, double fondo, double destra, const RigheTotaliAcquisto &righe);

// The "times new roman" font of the purchase prints.
Carattere carattereAcquisti(double punti, bool grassetto);

// Draws the order `ordine` (header, lines, supplier) on `s`, every page
// with its header.  The document is not ended here.
void disegnaOrdine(Stampa &s, const documents::DocumentoLetto &ordine, const IntestazioneOrdine &intestazione);

struct CorsaOrdini {
    int societa = 0;
    int anno = 0;
    int dal = 0;
    int al = 0;
    int copie = 1;
    QString stampante;          // empty: the default printer
};

// Prints every order of the range as one job, in ascending order; numbers
// with no order are skipped and named in one message at the end; a print
// that cannot start stops the run with its message.  The answer: the
// numbers printed.
QList<int> stampaOrdini(QWidget *finestra, const data::Database &db, const CorsaOrdini &c,
                        const IntestazioneOrdine &intestazione);

} // namespace purchases::orders
} // namespace vesk
