#include "searches/bol09.h"

#include "searches/colonne_ricerca.h"
#include "searches/ricerche.h"

namespace vesk {

using namespace vesk::searches;

bol09::bol09(QWidget *parent)
    : GrigliaRicerca({colonna("numero", "Numero", 750, Formato::Intero), colonna("data", "Data", 1000, Formato::Data),
                      colonna("tipodoc", "Tipodoc", 1000), colonna("cliente", "Cliente", 700, Formato::Intero),
                      colonna("dsccliente", "Descrizione", 3000), colonna("dscsede", "Sede", 3500),
                      colonna("totale", "Totale", 0, Formato::Numero), colonna("anno", "Anno", 0, Formato::Intero),
                      colonna("bns", "Riga", 0, Formato::Intero), colonnaSocieta()},
                     {QStringLiteral("data"), QStringLiteral("anno"), QStringLiteral("numero"), QStringLiteral("bns")},
                     {QStringLiteral("Selezione Dati Movimenti "), QStringLiteral("FIL01"), QStringLiteral("Imporw"),
                      QStringLiteral("Label2"), QStringLiteral("Totali Importo"), QStringLiteral("###,###,##0.00"),
                      QStringLiteral("Attenzione!    Devi prima selezionere un Ordine"), false},
                     parent)
{
}

Result<Decimal> bol09::totale(const data::Database &db, int operatore) { return totaleImporti(db, operatore); }

} // namespace vesk
