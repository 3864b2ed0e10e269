#pragma once
// The print "CONTROLLO GIACENZE" of the minimum-stock list: a ruled table
// on a 450 x 650 page scale, a page header on every page, one row per item
// and a block of six totals after the last row.

#include "data/database.h"

#include <QDate>

namespace vesk {
class Stampa;
}

namespace vesk::items {

// The layout's fixed measures, in page units.
struct MisureScorta {
    static constexpr double Larghezza = 450;
    static constexpr double Altezza = 650;
    static constexpr int RighePerPagina = 50;
    static constexpr double AltezzaRiga = 10;
    static constexpr double AltezzaTotale = 15;
    static constexpr int Totali = 6;
};

// Draws `righe` (rows of `articoli` with codart, desart, desfor, umart,
// qinv, qacq, qres, qven, qgia, valgia) on `s`, without ending the
// document.  `posizione` is the price-list position of the selection
// (" ", "1", "2"), `societa` the company's description.  A page is started
// before a row or the totals block that would not fit, so no page holds the
// header alone; the totals are summed exactly and rounded once, when
// printed.
void stampaScortaMinima(Stampa &s, const QList<data::Row> &righe, const QString &posizione, const QString &societa,
                        const QDate &oggi);

} // namespace vesk::items
