// The commands of the supplier-order editor: the supplier confirmed and
// the header saved, the windows it opens on its order, the deletion, the
// confirmation of the quantities, and the order list it goes back to when
// it closes.

#include "purchases/orders/ord02.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/righe_griglia.h"
#include "core/messaggi.h"
#include "documents/selezione.h"
#include "purchases/orders/casella_fornitore.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "suppliers/scheda_fornitore.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <cmath>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::orders;

// The supplier's record stays in this editor: nothing of it goes to the
// working context, where another window would take it for its own.
void ord02::anagr()
{
    if (fornitore_ == 0)
        return;
    const auto listino = purchases::orders::mostraFornitore(db_, fornitore_, {desforw, indirw, capw, cittaw, pivaw});
    if (listino && !listino->isEmpty())
        listino_ = *listino;
}

bool ord02::confermaFornitore(bool daNome)
{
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

bool ord02::creot()
{
    // Nothing is saved before a supplier is chosen, nor on an invoiced
    // order.
    if (soloLettura_ || fornitore_ == 0)
        return true;
    TestataOrdineFornitore t;
    t.chiave = chiave_;
    t.nuovo = nuovo_;
    t.serie = serie_;
    t.tipo = tipo_;
    t.data = dataNuovoOrdine(chiave_.anno);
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
    nuovo_ = false;
    return leggiOrdine();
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
    if (nuovo_)
        return;
    if (fornitore_ == 0 || desforw->text().left(2).trimmed().isEmpty()) {
        messaggio(MsgSelezionaFornitore, Icona::Errore);
        return;
    }
    chiaro();
    registro().chiudi(FinestraRiga);
    registro().mostraCon(FinestraRiga, this, RigaOrdineFornitore{chiave_, 0, QString()});
}

void ord02::apriRiga(int riga)
{
    if (nuovo_ || riga < 0 || riga >= flex1->righe() || !registro().registrata(FinestraRiga))
        return;
    const Row r = flex1->riga(riga);
    registro().chiudi(FinestraRiga);
    registro().mostraCon(FinestraRiga, this,
                         RigaOrdineFornitore{chiave_, int(r.integer(QStringLiteral("bns"))), rtrim(r.text(QStringLiteral("articoli")))});
}

void ord02::cancella()
{
    if (nuovo_)
        return;
    if (!domandaNo(DomandaCancellaOrdine, TitoloCancellaOrdine, Icona::Informazione, this))
        return;
    if (Status s = eliminaOrdine(db_, chiave_, serie_); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    close();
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

void ord02::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    // Whatever closed the editor, the user is back in the order list.
    if (!ev->isAccepted() || registro().chiudeTutte() || !registro().registrata(ElencoOrdini))
        return;
    if (registro().aperta(ElencoOrdini)) {
        registro().mostra(ElencoOrdini);
        return;
    }
    documents::SelezioneDocumenti s;
    s.societa = chiave_.societa;
    s.anno = chiave_.anno;
    s.lato = documents::Lato::Acquisto;
    s.stato = stato_.isEmpty() ? StatoOrdine : stato_;
    registro().mostraCon(ElencoOrdini, nullptr, s);
}

} // namespace vesk
