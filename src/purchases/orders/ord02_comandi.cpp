// The commands of the supplier-order editor: the header saved, the windows
// it opens on its order, the deletion, the confirmation of the quantities,
// and the order list it goes back to when it closes.

#include "purchases/orders/ord02.h"

#include "core/messaggi.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::orders;

bool ord02::creot()
{
    // Nothing is saved before a supplier is chosen, nor on an invoiced
    // order.
    if (soloLettura_ || fornitore_ == 0)
        return true;
    TestataOrdineFornitore t;
    t.nuovo = nuovo_;
    t.serie = serie_;
    t.tipo = tipo_;
    t.data = dataNuovoOrdine(chiave_.anno);
    if (!salvaTestata(t))
        return false;
    nuovo_ = false;
    return leggiDocumento();
}

void ord02::apriConversione(const QString &finestra)
{
    if (nuovo_ || !registro().registrata(finestra))
        return;
    if (consegnate_ == Decimal()) {
        messaggio(MsgConsegnateNulle, Icona::Errore);
        return;
    }
    registro().mostraCon(finestra, this, chiave_);
}

void ord02::bolla() { apriConversione(FinestraBolla); }

void ord02::controfattura() { apriConversione(FinestraControfattura); }

void ord02::stampa()
{
    if (nuovo_)
        return;
    const int numero = int(chiave_.numero);
    registro().mostraCon(FinestraStampa, this, AperturaStampaOrdini{numero, numero, chiave_.anno});
}

void ord02::inserimento()
{
    if (nuovo_ || !fornitoreInserito())
        return;
    apriFinestraRiga(FinestraRiga, RigaOrdineFornitore{chiave_, 0, QString()});
}

void ord02::cancella()
{
    cancellaDocumento(DomandaCancellaOrdine, TitoloCancellaOrdine, Icona::Informazione,
                      [this] { return eliminaOrdine(db_, chiave_, serie_); });
}

void ord02::confermaQuantita()
{
    if (nuovo_)
        return;
    if (auto n = purchases::orders::confermaQuantita(db_, chiave_); !n) {
        messaggio(n.error(), Icona::Errore);
        return;
    }
    leggiRighe();
}

// Whatever closed the editor, the user is back in the order list.
void ord02::tornaIndietro() { tornaAllElenco(ElencoOrdini, stato_.isEmpty() ? StatoOrdine : stato_); }

} // namespace vesk
