#pragma once
// The range of document numbers typed in a print window's "Dal Numero" and
// "Al Numero" boxes, read once for every print window: each box a whole
// number within the range its numbers are kept in, and, where the window
// wants it, the first not above the last.

#include "core/formato.h"

#include <QString>
#include <variant>

namespace vesk::sales::delivery {

// The number typed in a box called `nome`: a whole number (halves go to
// the even neighbour) within `ammesso`; otherwise the message that refuses
// it, naming the box.
std::variant<int, QString> numeroDigitato(const QString &testo, const QString &nome, Intervallo ammesso);

struct IntervalloDigitato {
    int dal = 0;
    int al = 0;
};

// Which box a refusal points at, and what it says.
struct RifiutoIntervallo {
    bool alNumero = false;      // the "Al Numero" box, else "Dal Numero"
    QString testo;
};

// The two boxes read in order; with `ordinato`, a first number above the
// last is refused on the first box.
std::variant<IntervalloDigitato, RifiutoIntervallo> intervalloDigitato(const QString &dal, const QString &al,
                                                                       Intervallo ammesso, bool ordinato);

} // namespace vesk::sales::delivery
