#pragma once
// The print of the cash-book view: its movements as a ruled table, 35 to a
// page under a header repeated on every page, and the row of its totals.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <QString>

namespace vesk {
class Stampa;
}

namespace vesk::cashbook {

// What the print takes from the view: the rows it lists, in its order,
// and the texts of its boxes.
struct DatiStampaPrimaNota {
    QString societa;                // the company's name
    QDate dal;                      // invalid: printed blank
    QDate al;
    Decimal saldoIniziale;          // zero: the title of the whole cash book
    QString banca;                  // the view's bank box
    QString dataSaldo;              // the view's opening-balance date box
    QString dare;                   // the view's totals, as formatted there
    QString avere;
    QString saldo;
    bool saldoNegativo = false;     // "Saldo Avere" beside the balance
    data::Rows righe;
};

// Rows a page holds under its header.
inline constexpr int RighePerPagina = 35;

// Draws the whole print on `s` and ends it.
Status stampaPrimaNota(Stampa &s, const DatiStampaPrimaNota &d);

} // namespace vesk::cashbook
