#include "pricelists/lis06.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "pricelists/testata_listini.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using Finestra = lis06;
using namespace vesk::pricelists;

namespace {

DefinizioneElenco elencoListini()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("listini");
    d.colonne = {{QStringLiteral("codlis"), QStringLiteral("Codice"), 600},
                 {QStringLiteral("dsclistino"), QStringLiteral("Descrizione"), 2500},
                 {QStringLiteral("perce"), QStringLiteral("Perc"), 400, Formato::Numero},
                 {QStringLiteral("datval"), QStringLiteral("DataIn"), 900, Formato::Data},
                 {QStringLiteral("note"), QStringLiteral("Note"), 4500}};
    d.ordine = QStringLiteral("codlis");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

QList<RicercaElenco> ricercheListini()
{
    return {{{VESK_CASELLA(codicew), {}, u"Ricerca x codice"}, QStringLiteral("codlis")},
            {{VESK_CASELLA(ricw), {}, u"Ricerca Anagrafica"}, QStringLiteral("dsclistino")}};
}

} // namespace

lis06::lis06(QWidget *parent) : FinestraElenco(elencoListini(), ricercheListini(), parent)
{
    setWindowTitle(QStringLiteral("Listini"));
    costruisciRicerche();
    DBGrid1 = griglia();
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("             Creazione Listini"));
    corpo()->insertWidget(0, Label1);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Visual./Modifica"), QStringLiteral("Visualizza/Modifica  Listino"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Nuovo"), QStringLiteral("Creazione  Listino"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Elimina"), QStringLiteral("Elimina Listino"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Stampa"), QStringLiteral("Stampa Listini"));
    Command2 = kit::pulsante(this, u"Command2", {}, QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);
    for (QPushButton *p : {Command1, Command3, Command4, Command5, Command2})
        pulsanti()->addWidget(p);

    // No print of the register exists: the button stays, disabled.
    Command5->setEnabled(false);
    // The row under the grid's cursor is the chosen list.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &corrente) { scegli(corrente.row()); });
    connect(Command1, &QPushButton::clicked, this, &lis06::modifica);
    connect(Command3, &QPushButton::clicked, this, &lis06::nuovo);
    connect(Command4, &QPushButton::clicked, this, &lis06::elimina);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void lis06::primaDellaRicerca(int i) { coloraGiallo(i == 0 ? codicew : ricw); }

// A list read again has no row chosen.
void lis06::dopoLettura() { scelto_.reset(); }

void lis06::scegli(int riga)
{
    if (riga < 0 || riga >= modello()->rowCount())
        return;
    scelto_ = modello()->riga(riga).text(QStringLiteral("codlis"));
}

void lis06::modifica()
{
    if (!scelto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return;
    }
    registro().mostraCon(QStringLiteral("lis07"), this, pricelists::CodiceListinoVendita{*scelto_});
    close();
}

void lis06::nuovo()
{
    registro().mostra(QStringLiteral("lis07a"), this);
    close();
}

void lis06::elimina()
{
    if (!scelto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return;
    }
    eliminaConDomanda({DomandaEliminaListino, Icona::Nessuna,
                       [codice = *scelto_](const data::Database &db) { return eliminaListinoVendita(db, codice); }, QString()});
}

} // namespace vesk
