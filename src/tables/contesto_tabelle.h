#pragma once
// The working-context values the reference-table windows hand to others.

#include "core/contesto.h"
#include "core/fixedtext.h"

namespace vesk {

struct ContestoTabelle {
    int codice_colore = 0;              // the colour just chosen or added
    // The model chosen last, by its description: the models window and the
    // barcode window write it.
    FixedText<15> colore_articolo;
    double percentuale_iva_ali02 = 0;   // double: the rate of the VAT code picked
    // The payment term just chosen: set by pag01 on a pick and by pag01a
    // to the code it proposes; the supplier card and listing read it.
    int codice_pagamento = 0;
};

} // namespace vesk
