#include "purchases/orders/prt15.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "purchases/orders/stampa_ordini.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::purchases::orders;

namespace {

// Order numbers are 32-bit and never negative; copies are few.
constexpr Intervallo IntervalloOrdini{0.0, 2147483647.0};
constexpr Intervallo IntervalloCopie{1.0, 99.0};

} // namespace

prt15::prt15(QWidget *parent) : FinestraStampa(parent, Forma{QStringLiteral("Conferma Stampa"), 10, true, false})
{
    setWindowTitle(QStringLiteral("Stampa Ordini a Fornitori"));
    Command2->setText(QStringLiteral(" Stampa"));
    // This print has one layout: the A4 and continuous-form choice of the
    // other print windows is not offered.
    Command1->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto *societa = new QHBoxLayout;
    societa->addWidget(Label3);
    societa->addWidget(Label4, 1);
    layout->addLayout(societa);
    auto *g = new QGridLayout;
    kit::righe(g, {{QStringLiteral("Dal Numero"), ninizw},
                   {QStringLiteral("Al Numero"), Nfiniw},
                   {QStringLiteral("  Anno"), Annow},
                   {QStringLiteral("Copie"), copiew}});
    layout->addLayout(g);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);
    ordineTab(kit::nellOrdine(pulsanti));
    installaTasti(this);
    connect(Command2, &QPushButton::clicked, this, &prt15::stampa);
}

bool prt15::apri(const AperturaStampaOrdini &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt15::carica()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    mostra(contesto().descrizione_societa.trimmed(), apertura_.anno, apertura_.dal, apertura_.al);
    copiew->setText(QStringLiteral("1"));
    Command2->setFocus();
    return true;
}

void prt15::stampa()
{
    const auto numeri = intervallo(IntervalloOrdini, false);
    if (!numeri)
        return;
    const auto copie = FinestraStampa::copie(IntervalloCopie);
    if (!copie)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const auto stampante = documents::stampanteDocumenti();
    if (!stampante)
        return;
    const Contesto &c = contesto();
    stampaOrdini(this, *db, CorsaOrdini{c.codice_societa, anno(), numeri->first, numeri->second, *copie, *stampante},
                 IntestazioneOrdine{QDate::currentDate(), c.descrizione_societa.trimmed()});
}

} // namespace vesk
