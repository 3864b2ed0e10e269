#include "searches/bol06a.h"

#include "searches/colonne_ricerca.h"
#include "searches/ricerche.h"

#include <QKeyEvent>
#include <QTableView>

namespace vesk {

using namespace vesk::searches;

bol06a::bol06a(QWidget *parent)
    : GrigliaRicerca({colonna("numfa", "Numfa", 650, Formato::Intero), colonna("datafa", "Datafa", 1000, Formato::Data),
                      colonna("tipodoc", "Tipodoc", 1300), colonna("dsccliente", "Fornitore", 2000),
                      colonna("codart", "Codice", 1500), colonna("desart", "Descrizione", 2000),
                      colonna("qua", "Qua", 0, Formato::Numero), colonna("przven", "Costo", 0, Formato::Numero),
                      colonna("valven", "Totale", 0, Formato::Numero), colonna("ivart", "Iva", 400),
                      colonna("umart", "UM", 400), colonna("anno", "Anno", 0, Formato::Intero),
                      colonna("bns", "Riga", 0, Formato::Intero), colonna("numero", "Numero", 0, Formato::Intero),
                      colonna("data", "Data", 0, Formato::Data), colonnaSocieta()},
                     {QStringLiteral("data"), QStringLiteral("anno"), QStringLiteral("numero"), QStringLiteral("bns")},
                     {QStringLiteral("Selezione Dati Movimenti"), QStringLiteral("FIL04"), QStringLiteral("quanw"),
                      QStringLiteral("Label1"), QString::fromUtf8("Totali Quantità Evase"), QStringLiteral("###,###,##0"),
                      QStringLiteral("Attenzione!    Devi prima selezionere un un movimento"), true},
                     parent)
{
    flex1->installEventFilter(this);
}

Result<Decimal> bol06a::totale(const data::Database &db, int operatore) { return passaDoppioni(db, operatore); }

// Any key that types a character opens the current row, as Enter does.
bool bol06a::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex1 && ev->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(ev);
        if (!k->text().isEmpty()) {
            if (auto r = rigaCorrente())
                apriRiga(*r);
            return true;
        }
    }
    return GrigliaRicerca::eventFilter(obj, ev);
}

} // namespace vesk
