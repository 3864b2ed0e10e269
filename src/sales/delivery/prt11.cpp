#include "sales/delivery/prt11.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/delivery/bolla_a4.h"
#include "sales/delivery/bolla_continuo.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using sales::delivery::AperturaStampaBolle;

namespace {

inline const QString DomandaStampaA4 = QStringLiteral("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");
inline const QString TitoloDomandaA4 = QStringLiteral("Stampa Fattura");

} // namespace

prt11::prt11(QWidget *parent)
    : FinestraStampa(parent, Forma{QStringLiteral("Confermi Stampa Bolle"), 6, true, true})
{
    auto *layout = new QVBoxLayout(this);
    disponiTestata(layout);
    disponiCampiInRighe(layout);
    disponiPulsanti(layout, {Command2, Command1, Command6});

    connect(DBCombo1, &QComboBox::activated, this, &prt11::sceltaStampante);
    connect(Command2, &QPushButton::clicked, this, &prt11::stampaModuloContinuo);
    connect(Command1, &QPushButton::clicked, this, &prt11::stampaA4);
}

bool prt11::apri(const AperturaStampaBolle &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt11::carica()
{
    ContestoBolle &bolle = contesto<ContestoBolle>();
    if (bolle.numero_copie == 0)
        bolle.numero_copie = 1;
    mostraApertura(contesto().descrizione_societa.trimmed(), apertura_, bolle.numero_stampa_dal_al[0],
                   bolle.numero_stampa_dal_al[1]);
    copiew->setText(QString::number(apertura_ ? std::max(apertura_->copie, 1) : bolle.numero_copie));

    return elencaStampanti();
}

void prt11::sceltaStampante(int indice) { FinestraStampa::sceltaStampante(indice); }

void prt11::stampaA4()
{
    // A range typed backwards is accepted: it prints nothing.
    const auto numeri = intervallo(IntervalloIntero16, false);
    if (!numeri)
        return;
    const auto [dal, al] = *numeri;
    const auto copie = FinestraStampa::copie(IntervalloIntero16);
    if (!copie)
        return;
    ContestoBolle &bolle = contesto<ContestoBolle>();
    bolle.numero_stampa_dal_al = {dal, al};
    bolle.numero_copie = std::max(*copie, 1);
    bolle.stampa_eseguita = QStringLiteral("0");
    if (contesto().codice_societa != 1 || domandaNo(DomandaStampaA4, TitoloDomandaA4, Icona::Errore, this))
        stampaIntervallo(dal, al, bolle.numero_copie, sales::delivery::stampaBolleA4);
    if (apertura_ && apertura_->dallOrdine)
        tornaAgliOrdini();
    close();
}

void prt11::stampaModuloContinuo()
{
    const auto numeri = intervallo(IntervalloIntero16, false);
    if (!numeri)
        return;
    const auto [dal, al] = *numeri;
    ContestoBolle &bolle = contesto<ContestoBolle>();
    bolle.numero_stampa_dal_al = {dal, al};
    bolle.stampa_eseguita = QStringLiteral("0");
    stampaIntervallo(dal, al, 1, sales::delivery::stampaBolleContinuo);
    // Only this window closes: on the order road the order list is
    // already open beneath it.
    close();
}

void prt11::stampaIntervallo(int dal, int al, int copie, sales::delivery::CorsaStampaBolle corsa)
{
    sales::delivery::CorsaBolle c{contesto().codice_societa, anno_, dal, al, copie};
    sales::delivery::stampaBolleDallaFinestra(
        this, corsa, std::move(c), [] { contesto<ContestoBolle>().stampa_eseguita = QStringLiteral("1"); });
}

void prt11::tornaAgliOrdini()
{
    registro().chiudi(QStringLiteral("ven02"));
    registro().chiudi(QStringLiteral("bol01"));
    contesto().codice_cliente = 0;
    registro().mostra(QStringLiteral("ven03"));
}

} // namespace vesk
