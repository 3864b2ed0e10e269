#pragma once
// The print "LISTINO CLIENTI" of one sales price list: a ruled table on a
// 450 x 650 page scale, a page header on every page and one line per row
// (code, description, unit, price, VAT code), 35 lines a page.

#include "data/database.h"

#include <QDate>

namespace vesk {
class Stampa;
}

namespace vesk::pricelists {

// The layout's fixed measures, in page units.
struct MisureListino {
    static constexpr double Larghezza = 450;
    static constexpr double Altezza = 650;
    static constexpr int RighePerPagina = 35;
};

// The price as its cell shows it: nothing for 0; otherwise 6 - d blanks
// (d <= 3) or 5 - d blanks (d >= 4, the thousands point takes one), d being
// the characters of the integer part with its sign, and none when the price
// is wider still; a whole price as "###,##0.00", any other as the plain
// number with its decimals and the Italian comma, after the blank of the
// sign.
QString cellaPrezzoListino(Decimal prezzo);

// Draws `righe` (rows of `listi01` with codart, desart, umart, przart,
// ivart) on `s`, without ending the document.  A page is started only
// before a row that does not fit, so no page holds the header alone; with
// no rows the header page is drawn.  `societa` is cut to 25 characters.
void stampaListino(Stampa &s, const QList<data::Row> &righe, const QString &codlis, const QString &descrizione,
                   const QString &societa, const QDate &oggi);

} // namespace vesk::pricelists
