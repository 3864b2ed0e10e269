// The commands of the supplier invoice editor: the supplier confirmed and
// the header saved, the block toggle, the windows it opens on its invoice,
// the print, the deletion, and the way back to its opener.

#include "purchases/invoices/ord11.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/orders/casella_fornitore.h"
#include "purchases/orders/ordine_fornitore.h"
#include "suppliers/scheda_fornitore.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::invoices;

// The supplier's record stays in this editor: nothing of it goes to the
// working context.  A supplier removed since leaves the stored name.
void ord11::anagr()
{
    if (fornitore_ == 0)
        return;
    if (!purchases::orders::mostraFornitore(db_, fornitore_, {desforw, indirw, capw, cittaw, pivaw}))
        return;
    auto letto = suppliers::leggiFornitore(db_, fornitore_);
    if (letto && letto->has_value() && !(**letto).isNull(QStringLiteral("provincia")))
        Provw->setText(rtrim((**letto).text(QStringLiteral("provincia"))));
}

bool ord11::confermaFornitore(bool daNome)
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

bool ord11::creot()
{
    // Nothing is saved before a supplier is chosen.
    if (fornitore_ == 0)
        return true;
    TestataFatturaFornitore t;
    t.chiave = chiave_;
    t.nuova = nuova_;
    t.serie = serie_;
    t.tipo = tipo_;
    t.data = dataw->text();
    t.fornitore = fornitore_;
    t.nome = desforw->text().trimmed();
    auto salvata = salvaTestataFattura(db_, t);
    if (!salvata) {
        kit::rifiuta(this, salvata.error(), salvata.error() == MessaggioDataNonCorretta ? dataw : codforw);
        return false;
    }
    nuova_ = false;
    return leggiFattura();
}

void ord11::bloccaSblocca()
{
    if (!domandaNo(DomandaBloccaFattura, TitoloBloccaFattura, Icona::Errore, this))
        return;
    // No header yet: nothing to block, the question is repeated.
    if (nuova_) {
        messaggio(DomandaBloccaFattura, Icona::Informazione, Pulsanti::Ok, TitoloBloccaFattura, this);
        return;
    }
    auto b = bloccaSbloccaFattura(db_, chiave_);
    if (!b) {
        messaggio(b.error(), Icona::Errore);
        return;
    }
    bloccata_ = *b;
    cmd7->setVisible(bloccata_);
    messaggio(bloccata_ ? MsgFatturaOraBloccata : MsgFatturaSbloccata, Icona::Informazione, Pulsanti::Ok,
              TitoloBloccaFattura, this);
}

void ord11::importoBolle()
{
    if (nuova_ || !registro().registrata(FinestraImporto))
        return;
    if (bloccata_) {
        messaggio(MsgFatturaBloccata, Icona::Errore);
        return;
    }
    registro().mostraCon(FinestraImporto, this, chiave_);
}

void ord11::conferma()
{
    if (nuova_ || !registro().registrata(FinestraConferma))
        return;
    registro().mostraCon(FinestraConferma, this, chiave_);
}

// The invoice as the editor shows it; it has no delivery date.
void ord11::stampa()
{
    if (nuova_)
        return;
    const purchases::delivery::VociStampaAcquisto voci{numerw->text(), dataw->text(), desforw->text().trimmed(),
                                                       QString(), totcow->text(), qcow->text()};
    if (Status s = purchases::delivery::stampaDocumentoAcquisto(this, db_, disposizioneFattureFornitori(), chiave_, voci,
                                                                fatturaScomparsa(chiave_));
        !s)
        messaggio(s.error(), Icona::Errore);
}

void ord11::articoli()
{
    if (nuova_)
        return;
    if (fornitore_ == 0 || desforw->text().left(2).trimmed().isEmpty()) {
        messaggio(purchases::orders::MsgSelezionaFornitore, Icona::Errore);
        return;
    }
    chiaro();
    registro().chiudi(FinestraRiga);
    registro().mostraCon(FinestraRiga, this, RigaFatturaAperta{chiave_, 0, QString()});
}

void ord11::apriRiga(int riga)
{
    if (nuova_ || riga < 0 || riga >= flex1->righe())
        return;
    const Row r = flex1->riga(riga);
    registro().chiudi(FinestraRiga);
    registro().mostraCon(FinestraRiga, this,
                         RigaFatturaAperta{chiave_, int(r.integer(QStringLiteral("bns"))),
                                           r.isNull(QStringLiteral("articoli")) ? QString()
                                                                               : rtrim(r.text(QStringLiteral("articoli")))});
}

void ord11::cancella()
{
    if (nuova_)
        return;
    // A blocked invoice is refused before the question.
    if (bloccata_) {
        messaggio(MsgFatturaBloccata, Icona::Errore);
        return;
    }
    if (!domandaNo(DomandaCancellaFattura, TitoloCancellaFattura, Icona::Errore, this))
        return;
    if (Status s = eliminaFattura(db_, chiave_); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    close();
}

void ord11::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    if (ev->isAccepted() && !registro().chiudeTutte())
        registro().tornaAChiHaAperto(nome);
}

} // namespace vesk
