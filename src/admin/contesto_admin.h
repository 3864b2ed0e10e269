#pragma once
// The working-context values of the shared checks and conversions: what a
// window puts in before calling `ctraliquota`, `ctrdata`, `ctrpiva`,
// `creaean` or `civagen`, and what they leave there.

#include "core/contesto.h"
#include "core/fixedtext.h"

namespace vesk {

struct ContestoAdmin {
    FixedText<11> partita_iva_controllo;
    FixedText<2> esito_partita_iva;
    FixedText<10> data_digitata;
    FixedText<10> data_normalizzata;
    FixedText<1> errore_iva;
    FixedText<45> descrizione_iva_omaggio;
    FixedText<2> codice_iva;
    double importo_iva = 0;
    FixedText<1> tipo_riga;
    FixedText<13> codice_ean;
    FixedText<1> errore_ean;
};

} // namespace vesk
