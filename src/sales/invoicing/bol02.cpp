#include "sales/invoicing/bol02.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/invoicing/conversioni_fattura.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/contesto_ordini.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::invoicing;

bol02::bol02(QWidget *parent)
    : FinestraTrasportoFattura({QStringLiteral("Creazione Fattura"), QStringLiteral("Fattura"),
                                QStringLiteral("Crea Fattura"), QStringLiteral("Crea la fattura immediata da questo ordine"),
                                true},
                               parent)
{
    connect(Command2, &QPushButton::clicked, this, &bol02::creaFattura);
}

bool bol02::apri(const sales::orders::AperturaOrdine &apertura)
{
    apertura_ = apertura;
    return true;
}

bool bol02::carica()
{
    if (!preparaArchivio())
        return false;
    auto ordine = sales::orders::leggiOrdine(db_, apertura_.chiave);
    if (!ordine || !ordine->has_value()) {
        messaggio(ordine ? sales::delivery::MsgOrdineNonPresente : ordine.error(), Icona::Errore);
        return false;
    }
    mostraNuovo(apertura_.chiave.societa, TipoFatturaImmediata, **ordine);
    return true;
}

void bol02::creaFattura()
{
    const auto nuovo = leggiNuovo();
    if (!nuovo)
        return;
    CreazioneFatturaImmediata c;
    static_cast<NuovoDocumentoFattura &>(c) = *nuovo;
    c.vendita = apertura_.chiave;
    c.clienteSbloccato = apertura_.clienteSbloccato;
    c.oggi = QDate::currentDate();
    auto creata = creaFatturaImmediata(db_, c);
    if (!esitoCreazione(creata))
        return;
    contesto<ContestoOrdini>().numero_vendita = 0;
    // The order editor goes, bringing the order list back as it closes.
    registro().chiudi(QStringLiteral("ven02"));
    stampaDocumento(creata->chiave);
}

} // namespace vesk
