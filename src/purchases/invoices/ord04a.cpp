#include "purchases/invoices/ord04a.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/totali_acquisto.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::purchases::invoices;

namespace {

const QString EditorOrdini = QStringLiteral("ord02");
const QString ElencoOrdini = QStringLiteral("ord05");
const QString SelezioneOrdini = QStringLiteral("ord03");

} // namespace

ord04a::ord04a(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Carico Fornitori"));
    modulo.crea(this, {}, [this] { ricalcola(); });
    connect(modulo.Command2, &QPushButton::clicked, this, &ord04a::elabora);
}

bool ord04a::apri(const documents::ChiaveDocumento &chiave)
{
    chiave_ = chiave;
    return true;
}

bool ord04a::carica()
{
    if (!modulo.apri(chiave_, db_))
        return false;
    // The company's transport VAT code, as its record holds it now.
    auto iva = purchases::invoices::ivaTrasporto(db_, chiave_.societa);
    if (!iva) {
        messaggio(iva.error(), Icona::Errore);
        return false;
    }
    ivaTrasporto_ = *iva;
    auto a = aperturaControfattura(db_, chiave_, QDate::currentDate());
    if (!a) {
        messaggio(a.error(), Icona::Errore);
        return false;
    }
    evasa_ = a->evasa;
    bolla_ = a->bolla;
    modulo.annordw->setText(QString::number(chiave_.anno));
    modulo.numordw->setText(a->numero);
    modulo.datordw->setText(a->data);
    modulo.numbow->setText(a->numeroFornitore);
    modulo.datbolw->setText(a->dataFornitore);
    modulo.annobow->setText(QString::number(a->annoFornitore));
    modulo.trasporto.colliw->setText(a->colli);
    modulo.trasporto.pesow->setText(a->peso);
    modulo.trasporto.spesew->setText(a->spese);
    modulo.trasporto.notew->setText(a->note);
    modulo.sco1w->setText(a->sconto1);
    modulo.sco2w->setText(a->sconto2);
    modulo.desutew->setText(contesto().descrizione_societa.trimmed());
    ricalcola();
    modulo.numbow->setFocus();
    return true;
}

void ord04a::ricalcola()
{
    const ModuloFatturaAcquisto::LetturaTermini l = modulo.termini();
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return;
    }
    documents::TerminiAcquisto t = l.termini;
    t.ivaTrasporto = ivaTrasporto_;
    auto totali = documents::totaliAcquisto(db_, purchases::orders::disposizioneOrdiniFornitori(), chiave_,
                                            documents::VarianteAcquisto::daOrdine(), t);
    if (!totali) {
        messaggio(totali.error(), Icona::Errore);
        return;
    }
    modulo.mostra(*totali);
}

void ord04a::elabora()
{
    ControfatturaDigitata d;
    d.numeroFornitore = modulo.numbow->text();
    d.dataFornitore = modulo.datbolw->text();
    d.numero = modulo.numordw->text();
    d.data = modulo.datordw->text();
    d.trasporto = modulo.trasporto.digitato();
    d.sconto1 = modulo.sco1w->text();
    d.sconto2 = modulo.sco2w->text();
    d.evasa = evasa_;
    d.bolla = bolla_;
    const LetturaControfattura l = leggiControfattura(d);
    if (!l.ok()) {
        QWidget *casella = nullptr;
        switch (l.casella) {
        case CasellaControfattura::DataFornitore: casella = modulo.datbolw; break;
        case CasellaControfattura::NumeroFornitore: casella = modulo.numbow; break;
        case CasellaControfattura::Numero: casella = modulo.numordw; break;
        case CasellaControfattura::Data: casella = modulo.datordw; break;
        case CasellaControfattura::Sconto1: casella = modulo.sco1w; break;
        case CasellaControfattura::Sconto2: casella = modulo.sco2w; break;
        case CasellaControfattura::Trasporto: casella = modulo.trasporto.casella(l.casellaTrasporto); break;
        case CasellaControfattura::Nessuna: break;
        }
        kit::rifiuta(this, l.errore, casella, l.informazione ? Icona::Informazione : Icona::Errore);
        return;
    }
    auto esito = creaControfattura(db_, chiave_, l.dati);
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        // A source gone from the archive leaves nothing to invoice here.
        if (esito.error() == purchases::delivery::MsgOrdineNonPresente)
            chiudiEMostraSelezione();
        return;
    }
    messaggio(MsgControfatturaCreata, Icona::Informazione);
    // The stock a line could not reach (an item or barcode no longer on
    // file) is told, never skipped silently.
    if (!esito->salvataggio.avvisi.isEmpty())
        messaggio(esito->salvataggio.avvisi.join(QLatin1Char('\n')), Icona::Informazione);
    chiudiEMostraSelezione();
}

void ord04a::chiudiEMostraSelezione()
{
    // A delivery-note editor that opened this window stays open.
    close();
    for (const QString &nome : {EditorOrdini, ElencoOrdini})
        if (registro().aperta(nome))
            registro().chiudi(nome);
    registro().mostra(SelezioneOrdini);
}

} // namespace vesk
