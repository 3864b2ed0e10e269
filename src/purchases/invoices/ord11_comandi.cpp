// The commands of the supplier invoice editor: the header saved, the block
// toggle, the windows it opens on its invoice, the print and the deletion.

#include "purchases/invoices/ord11.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/invoices/fattura_fornitore.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::invoices;

bool ord11::creot()
{
    // Nothing is saved before a supplier is chosen.
    if (fornitore_ == 0)
        return true;
    TestataFatturaFornitore t;
    t.chiave = chiave_;
    t.nuova = nuovo_;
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
    nuovo_ = false;
    return leggiDocumento();
}

void ord11::bloccaSblocca()
{
    if (!domandaNo(DomandaBloccaFattura, TitoloBloccaFattura, Icona::Errore, this))
        return;
    // No header yet: nothing to block, the question is repeated.
    if (nuovo_) {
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
    if (nuovo_ || !registro().registrata(FinestraImporto))
        return;
    if (bloccata_) {
        messaggio(MsgFatturaBloccata, Icona::Errore);
        return;
    }
    registro().mostraCon(FinestraImporto, this, chiave_);
}

void ord11::conferma()
{
    if (nuovo_ || !registro().registrata(FinestraConferma))
        return;
    registro().mostraCon(FinestraConferma, this, chiave_);
}

// The invoice as the editor shows it; it has no delivery date.
void ord11::stampa()
{
    if (nuovo_)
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
    if (nuovo_ || !fornitoreInserito())
        return;
    apriFinestraRiga(FinestraRiga, RigaFatturaAperta{chiave_, 0, QString()});
}

void ord11::apriRiga(int riga)
{
    if (const auto r = rigaDellaGriglia(riga))
        apriFinestraRiga(FinestraRiga, RigaFatturaAperta{chiave_, r->first, r->second});
}

void ord11::cancella()
{
    // A blocked invoice is refused before the question.
    if (!nuovo_ && bloccata_) {
        messaggio(MsgFatturaBloccata, Icona::Errore);
        return;
    }
    cancellaDocumento(DomandaCancellaFattura, TitoloCancellaFattura, Icona::Errore,
                      [this] { return eliminaFattura(db_, chiave_); });
}

} // namespace vesk
