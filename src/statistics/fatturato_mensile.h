#pragma once
// The yearly turnover by month: the company's sales-document lines of a
// period totalled by the month of their document date (the year plays no
// part, so two Januaries add into one row), with the margin, the markup
// on cost and the change against the month before; and the list of the
// suspicious lines (unit cost above the unit price, or zero).

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <QStringList>
#include <array>

namespace vesk::statistics {

// Month tables indexed 0 to 12: slot NN is month NN, slot 0 is never
// filled and stands as the month before January.
using TabellaMesi = std::array<Decimal, 13>;

struct FatturatoMensile {
    qint64 righe = 0;               // lines of the period, note lines included
    TabellaMesi costo{};            // unit cost x quantity
    TabellaMesi fatturato{};        // line totals
    TabellaMesi utile{};
    TabellaMesi ricarico{};         // % markup on cost, 0 without cost
    TabellaMesi variazione{};       // % change on the month before, 0 after a month without turnover
    Decimal totaleCosto;
    Decimal totaleFatturato;
    // The print lines of the suspicious lines, in order of item code.
    QStringList sospette;
};

// The run over the lines of company `societa` whose header's document
// date lies in [dal, al] (an invalid date is no bound).  Item lines of
// every kind count; note lines and lines without a type add nothing, and
// an empty amount counts as 0.  Sums are rounded to 4 decimals.
Result<FatturatoMensile> fatturatoMensile(const data::Database &db, int societa, const QDate &dal, const QDate &al);

// The months' derived figures from the sums (margin, markup, change) and
// the totals; the run calls it, tests may too.
void calcolaMesi(FatturatoMensile &f);

// One line of the suspicious-lines list: item, unit cost, unit price and
// document number three blanks apart, a number in its general form; a
// zero cost adds "***** Costo = 0" right after the number.
QString rigaSospetta(const QString &articolo, Decimal costo, Decimal prezzo, qint64 numero, bool costoZero);

// The displayed totals row: the total margin is the difference of the
// displayed two-decimal totals; the markup is empty when the displayed
// cost is 0 (the box keeps what it showed).
struct TotaliMostrati {
    QString costo, fatturato, utile, ricarico;
};
TotaliMostrati totaliMostrati(const FatturatoMensile &f);

inline const QString MascheraMese = QStringLiteral("###,###,##0.00");
inline const QString MascheraPercentuale = QStringLiteral("##0.00");

} // namespace vesk::statistics
