#pragma once
// What the two windows of a payment term, and the two of a payment
// method, share besides their field tables: how the boxes are laid out and
// how they are read.  Both work on the boxes by the columns they are bound
// to.

#include "core/campi.h"

class QGridLayout;

namespace vesk::tables {

// The instalment count and the six day boxes of a term, the same rows in
// both windows (each window has its own members of the same names).
template <class Finestra>
QList<Campo> campiRate(QStringView etichettaRate)
{
    return {
        Campo{VESK_CASELLA(nratew), u"tnrate", etichettaRate, Formato::NumeroLibero}.conLarghezza(1),
        Campo{VESK_CASELLA(priw), u"tprima", u"Giorni Rate:", Formato::NumeroLibero}.conLarghezza(35),
        Campo{VESK_CASELLA(secw), u"tseconda", {}, Formato::NumeroLibero}.conLarghezza(35),
        Campo{VESK_CASELLA(terw), u"tterza", {}, Formato::NumeroLibero}.conLarghezza(35),
        Campo{VESK_CASELLA(quaw), u"tquarta", {}, Formato::NumeroLibero}.conLarghezza(35),
        Campo{VESK_CASELLA(quiw), u"tquinta", {}, Formato::NumeroLibero}.conLarghezza(35),
        Campo{VESK_CASELLA(sesw), u"tsesta", {}, Formato::NumeroLibero}.conLarghezza(35),
    };
}

// Lays out the boxes of `campi` in `griglia`, each beside its label: the
// six day boxes in one row under the numbers 1 to 6, the end-of-month box
// with the hint "Si/No" on its right.
void disponiTermine(QGridLayout *griglia, const Campi &campi);

// The term's columns besides code and description, after the checks of
// controllaTermine: the first refused box with its message, or the record.
Lettura leggiTermine(const Campi &campi);

// The columns of a payment method besides code and description, with the
// bank `banca`; no instalments are refused.
Lettura leggiModalita(const Campi &campi, qint64 banca);

} // namespace vesk::tables
