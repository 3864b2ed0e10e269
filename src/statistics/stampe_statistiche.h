#pragma once
// The prints of the purchase statistics: the purchases per supplier and
// month, on a sheet on its side ("FATTURATO  FORNITORI"), and the
// purchase totals per item ("TOTALI PER ARTICOLO").  Each draws the whole
// document on the job it is given; the caller ends it.

#include "data/database.h"

#include <QDate>
#include <QStringList>

namespace vesk {

class Stampa;

// The layout of the supplier print: a 650 x 450 scale, rows 20 high, a
// new page once the print position after a row reaches FineFornitori.
inline constexpr double LarghezzaFornitori = 650;
inline constexpr double AltezzaFornitori = 450;
inline constexpr double FineFornitori = 430;
inline constexpr int CaratteriFornitore = 23;

// The supplier rows (`desfor`, `ip01` ... `ip12`, `tota`) in their order.
void stampaFornitori(Stampa &s, const data::Rows &righe, const QDate &oggi);

// The header and totals of the item print, as the window shows them.
struct TestataArticoli {
    QString societa;
    QString fornitore;
    QString gruppo;
    QString periodo;            // "Acquisti dal ... Al ..."
    QString quantita;           // the totals, formatted
    QString valoreCosto;
    QString valoreAcquisto;
    QString margine;
};

inline constexpr int RigheArticoliPerPagina = 50;

// The item rows of `stati03` in their order, 50 a page, then the totals.
void stampaTotaliArticoli(Stampa &s, const data::Rows &righe, const TestataArticoli &t, const QDate &oggi);

} // namespace vesk
