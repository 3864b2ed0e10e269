#pragma once
// The rows of a sales price list (`listi01`) as the contents window and
// the row editor handle them: the cost refresh of a whole list, the
// price computation of the row editor, and the reading, saving and
// deleting of one row by list, item and validity date.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>

#include <optional>

namespace vesk::pricelists {

inline const QString ListinoSenzaArticoli = QStringLiteral("ATTENZIONE !!!. Il Listino non contiene Articoli !!!");
inline const QString DomandaEliminaArticoloListino =
    QStringLiteral("Sei sicuro di voler cancellare questo Articolo ...");

// Sets the cost of every row of `codlis` to the cost of its item, in one
// statement and one transaction; rows whose item is no longer on file
// keep their cost.
Status aggiornaCostiListino(const data::Database &db, const QString &codlis);

// The row editor's computation, from the cost and the markup as typed
// (decimals kept), the discount and the item's cost handed over by the
// contents window.  Amounts are rounded to 4 decimals; a value not
// computed is left empty (the box keeps what it shows).
struct CalcoloPrezzo {
    Decimal prezzo;
    std::optional<Decimal> margine;         // when the price is not zero
    std::optional<Decimal> prezzoPromo;     // when the discount is not zero
    std::optional<Decimal> marginePromo;    // markup of the promotion price on the item's cost
};
CalcoloPrezzo calcolaPrezzoListino(Decimal costo, Decimal ricarico, Decimal sconto, Decimal costoArticolo);

// The margin of a price over a cost, in percent to 4 decimals (empty when
// the price is 0).
std::optional<Decimal> margineListino(Decimal prezzo, Decimal costo);

// The sale price from the finished cost and the markup in percent,
// computed exactly and rounded once, to the cent (halves to even): the
// price the row editor shows and stores.
Decimal prezzoDaRicarico(Decimal costo, Decimal ricarico);
// The markup in percent that gives `prezzo` over `costo`, computed
// exactly and rounded once to two decimals; none when the cost is 0.
std::optional<Decimal> ricaricoDaPrezzo(Decimal costo, Decimal prezzo);

// One row of a list: its key.
struct ChiaveRigaListino {
    QString codlis;
    QString codart;
    QDate datval;           // invalid: a row without a date
};

// The row of the list `codlis` for the item `codart` with the first
// validity date, when there is one.
Result<std::optional<ChiaveRigaListino>> primaRigaListino(const data::Database &db, const QString &codlis,
                                                          const QString &codart);

// The row as stored, or none.
Result<std::optional<data::Row>> leggiRigaListino(const data::Database &db, const ChiaveRigaListino &chiave);

// What the row editor writes.  The promotion, the cost, the supplier, the
// group and the row's flag stay as stored.
struct ValoriRigaListino {
    QString desart;
    QString umart;
    QString ivart;
    Decimal ricart;
    Decimal przart;
    std::optional<qint64> imbart;
    QDate data;             // valid: the new validity and registration date
};

// Writes `valori` over the row `chiave` in one transaction; a refusal of
// the database (a date the list already holds for the item, a value out
// of range) or a row no longer on file is returned as the error.
Status salvaRigaListino(const data::Database &db, const ChiaveRigaListino &chiave, const ValoriRigaListino &valori);

} // namespace vesk::pricelists
