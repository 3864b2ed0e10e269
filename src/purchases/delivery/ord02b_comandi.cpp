// The commands of the supplier delivery-note editor: the supplier confirmed
// and the header saved, the windows it opens on its note, the print, the
// cancellation, and the list of notes it goes back to when it closes.

#include "purchases/delivery/ord02b.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "documents/selezione.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/orders/casella_fornitore.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "suppliers/scheda_fornitore.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <cmath>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::delivery;
using namespace vesk::purchases::orders;

// The supplier's record stays in this editor: nothing of it goes to the
// working context, where another window would take it for its own.
void ord02b::anagr()
{
    if (fornitore_ == 0)
        return;
    const auto listino = purchases::orders::mostraFornitore(db_, fornitore_, {desforw, indirw, capw, cittaw, pivaw});
    if (listino && !listino->isEmpty())
        listino_ = *listino;
}

bool ord02b::confermaFornitore(bool daNome)
{
    if (!caricata_ || soloLettura_)
        return true;
    const auto codice = purchases::orders::fornitoreDigitato(this, db_, codforw, daNome);
    if (!codice)
        return false;
    if (*codice == 0)
        return true;
    fornitore_ = *codice;
    anagr();
    if (!creot())
        return false;
    chiaro();
    return true;
}

bool ord02b::creot()
{
    // Nothing is saved without a note, nor on an invoiced one.
    if (!caricata_ || soloLettura_ || fornitore_ == 0)
        return true;
    TestataOrdineFornitore t;
    t.chiave = chiave_;
    t.nuovo = false;
    t.fornitore = fornitore_;
    t.nome = desforw->text().trimmed();
    t.riferimento = riforw->text();
    t.consegna = datacow->text();
    auto salvata = salvaTestataOrdine(db_, t);
    if (!salvata) {
        const bool data = salvata.error() == MsgDataConsegnaMancante || salvata.error() == MessaggioDataNonCorretta;
        kit::rifiuta(this, salvata.error(), data ? datacow : codforw);
        return false;
    }
    return leggiBolla();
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
    if (!caricata_ || !registro().registrata(FinestraRiga))
        return;
    if (fornitore_ == 0 || desforw->text().left(2).trimmed().isEmpty()) {
        messaggio(MsgSelezionaFornitore, Icona::Errore);
        return;
    }
    chiaro();
    // An open line window only comes forward, with what it shows.
    if (registro().aperta(FinestraRiga)) {
        registro().mostra(FinestraRiga);
        return;
    }
    registro().mostraCon(FinestraRiga, this, RigaOrdineFornitore{chiave_, 0, QString()});
}

void ord02b::apriRiga(int riga)
{
    if (!caricata_ || riga < 0 || riga >= flex1->righe() || !registro().registrata(FinestraRiga))
        return;
    const Row r = flex1->riga(riga);
    registro().chiudi(FinestraRiga);
    registro().mostraCon(FinestraRiga, this,
                         RigaOrdineFornitore{chiave_, int(r.integer(QStringLiteral("bns"))), rtrim(r.text(QStringLiteral("articoli")))});
}

void ord02b::cancella()
{
    if (!caricata_)
        return;
    if (!domandaNo(DomandaCancellaBolla, TitoloCancellaBolla, Icona::Errore, this))
        return;
    if (Status s = cancellaBolla(db_, chiave_); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    caricata_ = false;
    close();
}

void ord02b::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    // Whatever closed the editor, the user is back in the list of notes.
    if (!ev->isAccepted() || registro().chiudeTutte() || !registro().registrata(ElencoBolle))
        return;
    if (registro().aperta(ElencoBolle)) {
        registro().mostra(ElencoBolle);
        return;
    }
    documents::SelezioneDocumenti s;
    s.societa = chiave_.societa;
    s.anno = chiave_.anno;
    s.lato = documents::Lato::Acquisto;
    s.stato = StatoRicevuto;
    registro().mostraCon(ElencoBolle, nullptr, s);
}

} // namespace vesk
