#include "purchases/returns/prt13.h"

#include "core/contesto.h"
#include "purchases/returns/resi.h"
#include "sales/delivery/bolla_a4.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace vesk {

using sales::invoicing::AperturaStampaFatture;

namespace {

// The editor of the returns documents, which closes with the print it
// opened.
const QString EditoreResi = QStringLiteral("fat07");

} // namespace

// The range this window printed last, which it shows when it is opened
// with none.
struct ContestoStampaResi {
    std::array<int, 2> numero_stampa_dal_al{0, 0};
};

prt13::prt13(QWidget *parent)
    : FinestraStampa(parent, Forma{QStringLiteral("Confermi Stampa Documenti"), 6, true, true})
{
    setWindowTitle(QStringLiteral("Stampa Documenti"));
    auto *layout = new QVBoxLayout(this);
    disponiTestata(layout);
    disponiCampiInRighe(layout);
    // The documents print on A4 sheets only.
    Command2->hide();
    disponiPulsanti(layout, {Command1, Command6});
    attendiStampante({Command1});

    connect(DBCombo1, &QComboBox::activated, this, &prt13::sceltaStampante);
    connect(Command1, &QPushButton::clicked, this, &prt13::stampaA4);
}

bool prt13::apri(const AperturaStampaFatture &apertura)
{
    if (!caricata_)
        apertura_ = apertura;
    return true;
}

bool prt13::carica()
{
    if (caricata_)
        return true;
    Contesto &c = contesto();
    c.codice_sede = 0;
    c.codice_cliente = 0;
    const auto &ultimo = contesto<ContestoStampaResi>().numero_stampa_dal_al;
    mostraApertura(c.descrizione_societa.value().trimmed(), apertura_, ultimo[0], ultimo[1]);
    copiew->setText(QStringLiteral("2"));
    if (!elencaStampanti())
        return false;
    caricata_ = true;
    return true;
}

void prt13::sceltaStampante(int indice) { FinestraStampa::sceltaStampante(indice); }

void prt13::stampaA4()
{
    // A range typed backwards is refused on its box: nothing prints.
    const auto numeri = intervallo(IntervalloIntero16, true);
    if (!numeri)
        return;
    const auto copie = FinestraStampa::copie(IntervalloIntero16);
    if (!copie)
        return;
    const auto [dal, al] = *numeri;
    contesto<ContestoStampaResi>().numero_stampa_dal_al = {dal, al};
    sales::delivery::CorsaBolle corsa{contesto().codice_societa, anno_, dal, al, std::max(*copie, 1)};
    corsa.disposizione = purchases::returns::disposizioneResi();
    sales::delivery::stampaBolleDallaFinestra(this, sales::delivery::stampaBolleA4, std::move(corsa), {});
    close();
}

void prt13::closeEvent(QCloseEvent *ev)
{
    // Opened by the document editor, the print ends the editor's work too.
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    FinestraStampa::closeEvent(ev);
    if (ev->isAccepted() && !registro().chiudeTutte() && apertaDa && registro().nomeDi(apertaDa) == EditoreResi)
        apertaDa->close();
}

} // namespace vesk
