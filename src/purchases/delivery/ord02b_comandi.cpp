// The commands of the supplier delivery-note editor: the supplier confirmed
// and the header saved, the windows it opens on its note, the print, the
// cancellation, and the list of notes it goes back to when it closes.

#include "purchases/delivery/ord02b.h"

#include "core/messaggi.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::delivery;
using namespace vesk::purchases::orders;

bool ord02b::confermaFornitore(bool daNome)
{
    // Without a note, or on an invoiced one, the supplier is not taken.
    return !caricata_ || soloLettura_ || EditoreTestataOrdine::confermaFornitore(daNome);
}

bool ord02b::creot()
{
    // Nothing is saved without a note, nor on an invoiced one.
    if (!caricata_ || soloLettura_ || fornitore_ == 0)
        return true;
    TestataOrdineFornitore t;
    t.nuovo = false;
    return salvaTestata(t) && leggiDocumento();
}

void ord02b::controfattura()
{
    if (!caricata_ || !registro().registrata(FinestraControfattura))
        return;
    registro().mostraCon(FinestraControfattura, this, chiave_);
}

// The note as the editor shows it, the delivery date as typed included.
void ord02b::stampa()
{
    if (!caricata_)
        return;
    const VociStampaAcquisto voci{numerw->text(), dataw->text(), desforw->text().trimmed(),
                                  datacow->text(), totcow->text(), qcow->text()};
    if (Status s = stampaDocumentoAcquisto(this, db_, chiave_, voci); !s)
        messaggio(s.error(), Icona::Errore);
}

void ord02b::inserimento()
{
    if (!caricata_ || !registro().registrata(FinestraRiga) || !fornitoreInserito())
        return;
    // An open line window only comes forward, with what it shows.
    if (registro().aperta(FinestraRiga)) {
        registro().mostra(FinestraRiga);
        return;
    }
    registro().mostraCon(FinestraRiga, this, RigaOrdineFornitore{chiave_, 0, QString()});
}

void ord02b::cancella()
{
    cancellaDocumento(DomandaCancellaBolla, TitoloCancellaBolla, Icona::Errore, [this] {
        Status s = cancellaBolla(db_, chiave_);
        if (s)
            caricata_ = false;
        return s;
    });
}

// Whatever closed the editor, the user is back in the list of notes.
void ord02b::tornaIndietro() { tornaAllElenco(ElencoBolle, StatoRicevuto); }

} // namespace vesk
