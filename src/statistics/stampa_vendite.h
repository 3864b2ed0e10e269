#pragma once
// The print of the per-item sales statistics, "TOTALI PER ARTICOLO": one
// row of boxed cells per row (code, description, quantity, average cost,
// cost value, average price, sales value, markup, supplier), 50 a page
// under a page header with the date, the company, the group and the
// period, then a band and the line of the window's totals.  It draws the
// whole document on the job it is given; the caller ends it.

#include "data/database.h"

#include <QDate>

namespace vesk {

class Stampa;

// The header and totals of the print, as the window shows them.
struct TestataVendite {
    QString societa;
    QString gruppo;
    QString periodo;            // "Vendite dal ... Al ..."
    QString quantita;           // the totals, formatted
    QString valoreCosto;
    QString valoreVendita;
    QString ricarica;
};

inline constexpr int RigheVenditePerPagina = 50;

// The rows of `stati01` in their order.
void stampaVenditeArticoli(Stampa &s, const data::Rows &righe, const TestataVendite &t, const QDate &oggi);

} // namespace vesk
