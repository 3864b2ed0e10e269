#include "sales/invoicing/bol02a.h"

#include "core/formato.h"
#include "core/messaggi.h"
#include "documents/stati.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/invoicing/trasporto_fattura.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::invoicing;

bol02a::bol02a(QWidget *parent)
    : FinestraTrasportoFattura({QStringLiteral("Creazione Fattura"), QStringLiteral("Fattura"), QStringLiteral("Stampa"),
                                QStringLiteral("Salva i dati del trasporto e stampa la fattura"), false},
                               parent)
{
    connect(Command2, &QPushButton::clicked, this, &bol02a::stampa);
}

bool bol02a::apri(const documents::ChiaveDocumento &fattura)
{
    chiave_ = fattura;
    bolla_.reset();
    return true;
}

bool bol02a::apri(const sales::delivery::FatturaDellaBolla &bolla)
{
    bolla_ = bolla.bolla;
    return true;
}

bool bol02a::carica()
{
    if (!preparaArchivio())
        return false;
    if (bolla_) {
        auto trovata = fatturaDellaBolla(db_, *bolla_);
        if (!trovata || !trovata->has_value()) {
            messaggio(trovata ? nessunaFatturaDellaBolla(*bolla_) : trovata.error(), Icona::Errore);
            return false;
        }
        chiave_ = **trovata;
    }
    auto fattura = leggiFattura(db_, chiave_);
    if (!fattura || !fattura->has_value()) {
        messaggio(fattura ? MsgFatturaNonPresente : fattura.error(), Icona::Errore);
        return false;
    }
    const data::Row &testata = **fattura;
    annobow->setText(QString::number(chiave_.anno));
    numbow->setText(QString::number(chiave_.numero));
    const QDateTime adesso = QDateTime::currentDateTime();
    trasporto.mostra(testata, adesso);
    // A departure not yet stated is proposed for tomorrow.
    if (testata.text(QStringLiteral("dataus")).trimmed().isEmpty())
        trasporto.data2w->setText(dataBreve(adesso.date().addDays(1)));
    totimpw->setText(formatta(testata.decimal(QStringLiteral("totimp")), MascheraImporto));
    totivaw->setText(formatta(testata.decimal(QStringLiteral("totiva")), MascheraImporto));
    totalew->setText(formatta(testata.decimal(QStringLiteral("totale")), MascheraImporto));
    bloccata_ = !documents::consentita(documents::statoDi(QStringLiteral("fatte"), testata), documents::Azione::Modifica);
    trasporto.blocca(bloccata_);
    return true;
}

bool bol02a::calcola()
{
    if (!FinestraTrasportoFattura::calcola())
        return false;
    const Decimal spese = leggiImporto(trasporto.spesew->text()).value_or(Decimal());
    auto totali = totaliConSpese(db_, chiave_, spese);
    if (!totali) {
        messaggio(totali.error(), Icona::Errore);
        return false;
    }
    totimpw->setText(formatta(totali->totali.totimp, MascheraImporto));
    totivaw->setText(formatta(totali->totali.totiva, MascheraImporto));
    totalew->setText(formatta(totali->totali.totale, MascheraImporto));
    return true;
}

void bol02a::stampa()
{
    if (!bloccata_) {
        const auto dati = leggiDati(chiave_.anno);
        if (!dati)
            return;
        auto salvata = salvaTrasportoFattura(db_, chiave_, *dati);
        if (!salvata) {
            messaggio(salvata.error(), Icona::Errore);
            return;
        }
        bloccata_ = !*salvata;
    }
    // A blocked invoice keeps what it holds and is printed as it is.
    if (bloccata_)
        messaggio(MsgFatturaBloccata, Icona::Informazione);
    stampaDocumento(chiave_);
}

} // namespace vesk
