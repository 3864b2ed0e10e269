#include "searches/bol06.h"

#include "core/formato.h"
#include "searches/colonne_ricerca.h"
#include "searches/ricerche.h"

namespace vesk {

using namespace vesk::searches;

bol06::bol06(QWidget *parent)
    : GrigliaRicerca({colonna("numero", "Numero", 650, Formato::Intero), colonna("data", "Data", 1000, Formato::Data),
                      colonna("tipodoc", "Tipodoc", 1000), colonna("dsccliente", "Cliente", 2000),
                      colonna("codart", "Codice", 1500), colonna("desart", "Descrizione", 2000),
                      colonna("qua", "Qua", 0, Formato::Numero), colonna("przven", "Prezzo", 0, Formato::Numero),
                      colonna("valven", "Totale", 0, Formato::Numero), colonna("ivart", "Iva", 400),
                      colonna("umart", "UM", 400), colonna("anno", "Anno", 0, Formato::Intero),
                      colonna("bns", "Riga", 0, Formato::Intero), colonnaSocieta()},
                     {QStringLiteral("data"), QStringLiteral("anno"), QStringLiteral("numero"), QStringLiteral("bns")},
                     {QStringLiteral("Selezione Dati Movimenti"), QStringLiteral("FIL01"), QStringLiteral("quanw"),
                      QStringLiteral("Label1"), QString::fromUtf8("Totali Quantità Vendite"), MascheraTotale,
                      QStringLiteral("Attenzione!    Devi prima selezionere un Ordine"), false},
                     parent)
{
}

Result<Decimal> bol06::totale(const data::Database &db, int operatore) { return quantitaVendute(db, operatore); }

} // namespace vesk
