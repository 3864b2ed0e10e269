#include "tables/ord06.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "core/griglia_tabella.h"
#include "tables/listini_fornitori.h"
#include "tables/ord07.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using Finestra = ord06;

namespace {

DefinizioneElenco elencoListini()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("fistini");
    d.colonne = {{QStringLiteral("codlis"), QStringLiteral("Codice"), 600},
                 {QStringLiteral("dsclistino"), QStringLiteral("Descrizione"), 2400},
                 {QStringLiteral("datval"), QStringLiteral("DataIn"), 1000, Formato::Data},
                 {QStringLiteral("note"), QStringLiteral("Note"), 4500}};
    d.ordine = QStringLiteral("dsclistino");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

QList<RicercaElenco> ricercheListini()
{
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca Anagrafica"}, QStringLiteral("dsclistino")}};
}

} // namespace

ord06::ord06(QWidget *parent) : FinestraElenco(elencoListini(), ricercheListini(), parent)
{
    setWindowTitle(QStringLiteral("Tabelle"));
    costruisciRicerche();
    DBGrid1 = griglia();
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Creazione Listini Fornitori"));
    corpo()->insertWidget(0, Label1);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Visual./Modifica"), QStringLiteral("Visualizza/Modifica  Listino"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Nuovo"), QStringLiteral("Creazione  Listino"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Elimina"), QStringLiteral("Elimina Listino"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Stampa"), QStringLiteral("Stampa Listini"));
    Command2 = kit::pulsante(this, u"Command2", {}, QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);
    for (QPushButton *p : {Command1, Command3, Command4, Command5, Command2})
        pulsanti()->addWidget(p);

    Command1->setEnabled(false);
    Command4->setEnabled(false);
    // The layout gives the print button no action: it stays, disabled.
    Command5->setEnabled(false);
    // The row under the grid's cursor is the chosen list.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &corrente) { scegli(corrente.row()); });
    connect(Command1, &QPushButton::clicked, this, &ord06::modifica);
    connect(Command3, &QPushButton::clicked, this, &ord06::nuovo);
    connect(Command4, &QPushButton::clicked, this, &ord06::elimina);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void ord06::primaDellaRicerca(int i)
{
    Q_UNUSED(i);
    coloraGiallo(ricw);
}

bool ord06::carica()
{
    if (!FinestraElenco::carica())
        return false;
    return true;
}

// A list read again has no row chosen; its columns are as wide as their
// headings.
void ord06::dopoLettura()
{
    scelto_.reset();
    Command1->setEnabled(false);
    Command4->setEnabled(false);
}

void ord06::scegli(int riga)
{
    if (riga < 0 || riga >= modello()->rowCount())
        return;
    scelto_ = modello()->riga(riga).text(QStringLiteral("codlis"));
    Command1->setEnabled(true);
    Command4->setEnabled(true);
}

void ord06::modifica()
{
    if (!scelto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return;
    }
    registro().mostra<ord07>(this, tables::ListinoDaCambiare{*scelto_});
    close();
}

void ord06::nuovo()
{
    registro().mostra(QStringLiteral("ord07a"), this);
    close();
}

void ord06::elimina()
{
    if (!scelto_) {
        messaggio(MessaggioListinoNonScelto, Icona::Errore);
        return;
    }
    eliminaConDomanda({QStringLiteral("Sei sicuro di voler eliminare questo Listino ..."), Icona::Nessuna,
                       [codice = *scelto_](const data::Database &db) { return tables::eliminaListino(db, codice); }, QString()});
}

} // namespace vesk
