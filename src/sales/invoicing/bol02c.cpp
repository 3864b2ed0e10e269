#include "sales/invoicing/bol02c.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "sales/invoicing/conversioni_fattura.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/contesto_ordini.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::invoicing;

bol02c::bol02c(QWidget *parent)
    : FinestraTrasportoFattura({QStringLiteral("Storno Totale Fattura"), QStringLiteral("Nota di Credito"),
                                QStringLiteral("Crea N.C."), QStringLiteral("Crea la nota di credito che storna la fattura"),
                                true},
                               parent)
{
    connect(Command2, &QPushButton::clicked, this, &bol02c::creaNota);
}

bool bol02c::apri(const documents::ChiaveDocumento &fattura)
{
    fattura_ = fattura;
    return true;
}

bool bol02c::carica()
{
    if (!preparaArchivio())
        return false;
    auto fattura = leggiFattura(db_, fattura_);
    if (!fattura || !fattura->has_value()) {
        messaggio(fattura ? MsgFatturaNonPresente : fattura.error(), Icona::Errore);
        return false;
    }
    mostraNuovo(fattura_.societa, TipoNotaCredito, **fattura);
    return true;
}

void bol02c::creaNota()
{
    const auto nuovo = leggiNuovo();
    if (!nuovo)
        return;
    CreazioneNotaCredito c;
    static_cast<NuovoDocumentoFattura &>(c) = *nuovo;
    c.fattura = fattura_;
    auto creata = creaNotaCredito(db_, c);
    if (!esitoCreazione(creata))
        return;
    contesto<ContestoOrdini>().numero_vendita = 0;
    registro().chiudi(QStringLiteral("ven02"));
    stampaDocumento(creata->chiave);
}

} // namespace vesk
