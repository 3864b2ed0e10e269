#include "searches/bol09a.h"

#include "searches/colonne_ricerca.h"
#include "searches/ricerche.h"

namespace vesk {

using namespace vesk::searches;

// The rows come by invoice date and number; the list of supplier
// delivery notes keeps the same order, their date and number being the
// note's in the columns that follow.
bol09a::bol09a(QWidget *parent)
    : GrigliaRicerca({colonna("numfa", "NumFa", 750, Formato::Intero), colonna("datafa", "DataFa", 1000, Formato::Data),
                      colonna("tipodoc", "Tipodoc", 1300), colonna("numbol", "NumBol", 750),
                      colonna("datbol", "DataBo", 1000, Formato::Data), colonna("cliente", "Fornitore", 700, Formato::Intero),
                      colonna("dsccliente", "Descrizione", 3200), colonna("totale", "Totale", 0, Formato::Numero),
                      colonna("anno", "Anno", 0, Formato::Intero), colonna("numero", "Numero", 0, Formato::Intero),
                      colonna("data", "Data", 0, Formato::Data), colonna("bns", "Riga", 0, Formato::Intero),
                      colonnaSocieta()},
                     {QStringLiteral("datafa"), QStringLiteral("numfa"), QStringLiteral("bns")},
                     {QStringLiteral("Selezione  Dati Movimenti "), QStringLiteral("FIL04"), QStringLiteral("Imporw"),
                      QStringLiteral("Label2"), QStringLiteral("Totali Importo"), QStringLiteral("###,###,##0.00"),
                      QStringLiteral("Attenzione!    Devi prima selezionere un un movimento"), true},
                     parent)
{
}

Result<Decimal> bol09a::totale(const data::Database &db, int operatore) { return totaleImporti(db, operatore); }

} // namespace vesk
