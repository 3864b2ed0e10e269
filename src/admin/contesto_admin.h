#pragma once
// The working-context values of login and administration: what a window
// puts in before calling the shared checks and conversions (`ctraliquota`,
// `ctrdata`, `ctrpiva`, `creaean`, `civagen`) and what they leave there,
// and the ledger account handed back by the account picker.

#include "core/contesto.h"
#include "core/fixedtext.h"
#include "data/decimal.h"

namespace vesk {

struct ContestoAdmin {
    FixedText<11> partita_iva_controllo;
    FixedText<2> esito_partita_iva;
    FixedText<10> data_digitata;
    FixedText<10> data_normalizzata;
    FixedText<1> errore_iva;
    FixedText<45> descrizione_iva_omaggio;
    FixedText<2> codice_iva;
    Decimal importo_iva;
    FixedText<1> tipo_riga;
    FixedText<13> codice_ean;
    FixedText<1> errore_ean;

    // The ledger account chosen in the account picker; the cards put
    // them back to 0 after use.
    int gruppo_conto = 0, conto_conto = 0;
    double sottoconto_conto = 0;
};

} // namespace vesk
