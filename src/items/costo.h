#pragma once
// An item's final purchase cost: the base cost after three discounts one
// after the other, a goods discount written "paid+free" ("10+1": ten paid,
// one free) and a packaging levy per unit.  The item cards and the
// purchase lines compute it here, on numbers or on the texts of their
// boxes.

#include "data/decimal.h"
#include "data/result.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace vesk::items {

// The cost and levy masks of the item cards.
inline const QString MascheraConai = QStringLiteral("###,##0.00000");

// Costs and the levy carry five decimals, the discounts are per cent.
struct CostoAcquisto {
    Decimal base;
    Decimal sconto1, sconto2, sconto3;
    QString scontoMerce;                            // "10+1"
    Decimal conai;
};

// A goods discount: so many pieces paid, so many free.
struct ScontoMerce {
    qint64 pagati = 0;
    qint64 omaggio = 0;
};

// The goods discount written in the first five characters of `testo`:
// the numbers before and after the first "+" among them, each read as far
// as it is a number (blanks skipped, 0 when there is none) and rounded to
// a whole number, halves to even.  None when no "+" is there ("", "SM",
// "OM", "12345+1").
std::optional<ScontoMerce> leggiScontoMerce(const QString &testo);

// The cost fields of a supplier-list row (cobart, sc1art, sc2art, sc3art,
// scomag, conan), each read through `campo`.
CostoAcquisto costoDiRigaFornitore(const std::function<QVariant(const QString &)> &campo);

// The final cost, worked out exactly and rounded once to 5 decimals,
// halves to even, as the cards show it (the goods discount's quotient is
// itself rounded to 5 decimals before the levy is added).  A goods
// discount with nothing paid leaves the cost as it is; one with a negative
// part, or a cost too large to work out, is refused with a message.
Result<Decimal> costoFinito(const CostoAcquisto &costo);

// The boxes of the "Costo Acquisto" frame, as typed or as shown.
struct CaselleCosto {
    QString base, sconto1, sconto2, sconto3, scontoMerce, conai, finito, medio;
};

enum class CasellaCosto { Nessuna, Base, Sconto1, Sconto2, Sconto3, ScontoMerce, Conai, Medio };

// What the average-cost box shows after the computation: the creation
// card follows the final cost; the modification card keeps the item's
// average cost, taking the final cost only while it is 0.
enum class CostoMedio { SegueFinito, PrimoNonZero };

struct CalcoloCosto {
    CaselleCosto caselle;       // what the boxes show afterwards
    Decimal finito;
    QString errore;             // empty when the cost was computed
    CasellaCosto casella = CasellaCosto::Nessuna;   // the box refused
    bool ok() const { return errore.isEmpty(); }
};

// The computation over the boxes' texts, read exactly as typed with the
// Italian separators (five decimals at most, more are rounded half to
// even): empty boxes become "0", the base
// cost, the final cost, the average cost and the levy are shown in their
// masks, the discounts stay as typed.  A box that holds no number, a
// negative cost, levy or average cost, a discount above 100 (or a goods
// discount with a negative part) stops it: nothing is computed and
// the boxes are given back as they were, with the message and the box.
CalcoloCosto calcola(const CaselleCosto &caselle, CostoMedio medio);

} // namespace vesk::items
