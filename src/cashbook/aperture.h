#pragma once
// What the cash-book windows are opened with.

#include "cashbook/prima_nota.h"

namespace vesk::cashbook {

// The maintenance of one movement: the company's movement `codice`, and
// the selection of the view that opened it, given back to the view when
// the maintenance is stored or left.
struct AperturaMovimento {
    int societa = 0;
    qint64 codice = 0;
    SelezionePrimaNota vista;
};

} // namespace vesk::cashbook
