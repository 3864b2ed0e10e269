#include "documents/totali.h"

namespace vesk::documents {

Decimal totaleRiga(RegolaTotaleRiga regola, bool rigaArticolo, Decimal quantita, Decimal prezzo, Decimal sconto)
{
    Decimal totale = quantita * prezzo;
    if (regola == RegolaTotaleRiga::Ordine && rigaArticolo)
        totale = totale.rounded(2);
    if (sconto != Decimal())
        totale = totale - totale * sconto / Decimal::fromInt(100);
    return totale;
}

} // namespace vesk::documents
