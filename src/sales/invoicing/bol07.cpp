#include "sales/invoicing/bol07.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "sales/invoicing/elenco_controllo_bolle.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/invoicing/controllo_bolle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::invoicing;

namespace {

const QString EditorBolle = QStringLiteral("bol04");
const QString FatturazioneDifferita = QStringLiteral("bol03");

} // namespace

bol07::bol07(QWidget *parent) : FinestraElenco(elencoControlloBolle(&societa_), {}, parent)
{
    setWindowTitle(QStringLiteral("Correzione Dati Movimenti"));
    flex1 = griglia();
    costruisciTestata();
    costruisciPulsanti();
    ordineTab(kit::nellOrdine(pulsanti()));
}

void bol07::costruisciTestata()
{
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Società"));
    desutew = kit::casellaGrigia(this, u"desutew");
    desutew->setMaximumWidth(kit::twip(4000));
    auto *riga = new QHBoxLayout;
    riga->addWidget(Label1);
    riga->addWidget(desutew);
    riga->addStretch();
    corpo()->insertLayout(0, riga);
}

void bol07::costruisciPulsanti()
{
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Crea Fatture"), QStringLiteral("Aggiorna dati"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita programma"));
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command1);
    pulsanti()->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, &bol07::tornaAllaFatturazione);
    connect(Command2, &QPushButton::clicked, this, &bol07::tornaAllaFatturazione);
}

bool bol07::carica()
{
    const Contesto &c = contesto();
    if (c.codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    societa_ = c.codice_societa;
    desutew->setText(c.descrizione_societa.trimmed());
    return FinestraElenco::carica();
}

void bol07::tornaAllaFatturazione()
{
    close();
    if (registro().registrata(FatturazioneDifferita))
        registro().mostra(FatturazioneDifferita);
}

// The note is named by the row's own fields, never by the text its cells
// show.
void bol07::rigaConfermata(const data::Row &riga)
{
    if (riga.isNull(QStringLiteral("anno")) || riga.isNull(QStringLiteral("numero")))
        return;
    const sales::delivery::AperturaBolla apertura{
        {societa_, int(riga.integer(QStringLiteral("anno"))), riga.integer(QStringLiteral("numero"))}, false};
    registro().mostraCon(EditorBolle, this, apertura);
}

} // namespace vesk
