#include "purchases/invoices/ord04b.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "purchases/invoices/conferma_fattura.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::purchases::invoices;

namespace {

const QString EditorFatture = QStringLiteral("ord11");
const QString ElencoFatture = QStringLiteral("ord10");
const QString SelezioneFatture = QStringLiteral("ord09");

} // namespace

ord04b::ord04b(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Fatture  Fornitori"));
    ModuloFatturaAcquisto::Opzioni o;
    o.pulsante = QStringLiteral("Conferma");
    o.arrotondamento = true;
    o.speseNeiTotali = false;
    modulo.crea(this, o, [this] { ricalcola(); });
    connect(modulo.Command2, &QPushButton::clicked, this, &ord04b::elabora);
}

bool ord04b::apri(const documents::ChiaveDocumento &chiave)
{
    chiave_ = chiave;
    return true;
}

bool ord04b::carica()
{
    if (!modulo.apri(chiave_, db_))
        return false;
    auto c = caricaConferma(db_, chiave_, QDate::currentDate());
    if (!c) {
        messaggio(c.error(), Icona::Errore);
        return false;
    }
    modulo.numordw->setText(c->numero);
    modulo.annordw->setText(c->anno);
    modulo.datordw->setText(c->data);
    modulo.numbow->setText(c->numeroFornitore);
    modulo.annobow->setText(c->annoFornitore);
    modulo.datbolw->setText(c->dataFornitore);
    modulo.trasporto.colliw->setText(c->colli);
    modulo.trasporto.pesow->setText(c->peso);
    modulo.trasporto.spesew->setText(c->spese);
    modulo.trasporto.notew->setText(c->note);
    if (c->causale)
        modulo.trasporto.mostraCausale(c->causale->descrizione);
    modulo.sco1w->setText(c->sconto1);
    modulo.sco2w->setText(c->sconto2);
    modulo.arrow->setText(c->arrotondamento);
    modulo.desutew->setText(contesto().descrizione_societa.trimmed());
    modulo.mostra(c->totali);
    modulo.numbow->setFocus();
    // Lines the totals cannot take are said once; "Conferma" refuses them.
    if (!c->avviso.isEmpty())
        messaggio(c->avviso, Icona::Errore);
    return true;
}

void ord04b::ricalcola()
{
    const ModuloFatturaAcquisto::LetturaTermini l = modulo.termini();
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return;
    }
    const documents::TerminiAcquisto &t = l.termini;
    auto totali = totaliConferma(db_, chiave_, t.sconto1, t.sconto2, t.spese, t.arrotondamento);
    if (!totali) {
        messaggio(totali.error(), Icona::Errore);
        return;
    }
    modulo.mostra(*totali);
}

void ord04b::elabora()
{
    ConfermaDigitata d;
    d.data = modulo.datordw->text();
    d.numeroFornitore = modulo.numbow->text();
    d.dataFornitore = modulo.datbolw->text();
    d.trasporto = modulo.trasporto.digitato();
    d.sconto1 = modulo.sco1w->text();
    d.sconto2 = modulo.sco2w->text();
    d.arrotondamento = modulo.arrow->text();
    const LetturaConferma l = leggiConferma(d);
    if (!l.ok()) {
        QWidget *casella = nullptr;
        switch (l.casella) {
        case CasellaConferma::DataFornitore: casella = modulo.datbolw; break;
        case CasellaConferma::NumeroFornitore: casella = modulo.numbow; break;
        case CasellaConferma::Data: casella = modulo.datordw; break;
        case CasellaConferma::Sconto1: casella = modulo.sco1w; break;
        case CasellaConferma::Sconto2: casella = modulo.sco2w; break;
        case CasellaConferma::Arrotondamento: casella = modulo.arrow; break;
        case CasellaConferma::Trasporto: casella = modulo.trasporto.casella(l.casellaTrasporto); break;
        case CasellaConferma::Nessuna: break;
        }
        kit::rifiuta(this, l.errore, casella, l.informazione ? Icona::Informazione : Icona::Errore);
        return;
    }
    auto esito = confermaFattura(db_, chiave_, l.dati, modulo.trasporto.campiTestata());
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        // An invoice gone from the archive, or blocked in the editor, has
        // nothing to confirm here: back to the selection, as after a
        // confirmation.  Any other failure leaves the window as typed.
        if (esito.error() == fatturaScomparsa(chiave_) || esito.error() == MsgFatturaBloccata)
            chiudiEMostraSelezione();
        return;
    }
    messaggio(esito->messaggio, Icona::Informazione);
    chiudiEMostraSelezione();
}

void ord04b::chiudiEMostraSelezione()
{
    close();
    for (const QString &nome : {ElencoFatture, EditorFatture})
        if (registro().aperta(nome))
            registro().chiudi(nome);
    registro().mostra(SelezioneFatture);
}

} // namespace vesk
