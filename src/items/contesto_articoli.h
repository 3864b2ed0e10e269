#pragma once
// The working-context values of the item windows: what the item card
// hands to the barcode window and the item pickers to the documents.  The
// current item code (`codice_articolo`), the barcode with its check
// result (`codice_ean`, `errore_ean`), the VAT code (`codice_iva`) and the
// supplier's name (`descrizione_fornitore`) are the ones the other
// subsystems already keep, and so is the model of the current barcode (`colore_articolo`, with the
// models window that writes it).

#include "core/contesto.h"
#include "core/fixedtext.h"
#include "data/decimal.h"

namespace vesk {

struct ContestoArticoli {
    FixedText<35> descrizione_articolo;
    FixedText<10> codice_fornitore_articolo;    // the supplier's own code of the item
    FixedText<20> descrizione_gruppo;
    FixedText<2> unita_misura_acquisto;
    FixedText<2> unita_misura_vendita;
    FixedText<1> tipo_gestione;                 // "D", "M", "E"
    FixedText<1> flag_articolo;
    FixedText<15> codice_articolo_primario;
    int prisec_articolo = 0;                    // 0 none, 1 primary, 2 secondary
    FixedText<1> ritorno_ean;                   // "A" once the barcode window stored a barcode
    FixedText<2> numero_etichette;
    int imballo_articolo = 0;
    Decimal costo_articolo;                     // finished cost of the chosen item
    FixedText<1> modo_ean;
    FixedText<3> taglia_articolo;
    FixedText<15> codice_articolo_al;
    // "1" when the item card was opened from a supplier document's line
    // entry.
    FixedText<1> da_ordine;
};

} // namespace vesk
