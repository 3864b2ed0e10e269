#include "customers/sed02.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "customers/contesto_clienti.h"
#include "customers/definizioni_sedi.h"
#include "customers/scheda_sede.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

DefinizioneElenco sed02::definizione(const sed02 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("sedi");
    d.condizione = SediDiUnCliente;
    d.parametri = [w] { return QVariantList{w->cliente_}; };
    // The customer's code and name are in the heading: their columns stay
    // hidden, so the list fits its window.
    d.colonne = {{QStringLiteral("codsed"), QStringLiteral("Codice"), 600, Formato::Intero},
                 {QStringLiteral("desede"), QStringLiteral("Descrizione"), 3500},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3500},
                 {QStringLiteral("citta"), QStringLiteral("Città"), 2000},
                 {QStringLiteral("codcliente"), QStringLiteral("Cod.Cliente"), 0, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Cliente"), 0}};
    d.ordine = QStringLiteral("desede");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

sed02::sed02(QWidget *parent) : FinestraElenco(definizione(this), {}, parent)
{
    setWindowTitle(QStringLiteral("Sedi di Consegna"));
    costruisciRicerche();
    DBGrid1 = griglia();
    QPalette blu = DBGrid1->palette();
    blu.setColor(QPalette::Text, QColor(0, 0, 255));
    DBGrid1->setPalette(blu);

    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Cliente"));
    Label3 = kit::etichetta(this, u"Label3", QString());
    Label1 = kit::etichetta(this, u"Label1", QString());
    auto *testa = new QHBoxLayout;
    testa->addWidget(Label2);
    testa->addWidget(Label3);
    testa->addWidget(Label1, 1);
    corpo()->insertLayout(0, testa);

    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Inserimento"), QStringLiteral("Nuova Sede"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina la Sede scelta"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Visualizza/Modifica"),
                             QStringLiteral("Scheda della Sede scelta"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    for (QPushButton *p : {Command3, Command6, Command1})
        pulsanti()->addWidget(p);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command2);

    connect(Command3, &QPushButton::clicked, this, &sed02::inserimento);
    connect(Command6, &QPushButton::clicked, this, &sed02::elimina);
    connect(Command1, &QPushButton::clicked, this, &sed02::visualizza);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &sed02::rigaCorrenteCambiata);
}

bool sed02::carica()
{
    cliente_ = contesto().codice_cliente;
    Label3->setText(QString::number(cliente_));
    Label1->setText(contesto<ContestoClienti>().descrizione_cliente.value().trimmed());
    return FinestraElenco::carica();
}

// Every reading of the rows starts with no site chosen.
void sed02::dopoLettura()
{
    sede_ = 0;
    contesto().codice_sede = 0;
}

void sed02::scegli(const Row &riga)
{
    if (riga.isNull(QStringLiteral("codsed")))
        return;
    sede_ = int(riga.integer(QStringLiteral("codsed")));
    contesto().codice_sede = sede_;
}

// A row made current with the arrow keys is chosen as a click chooses it.
void sed02::rigaCorrenteCambiata(const QModelIndex &indice)
{
    if (indice.isValid() && indice.row() < modello()->rowCount())
        scegli(modello()->riga(indice.row()));
}

void sed02::rigaConfermata(const Row &riga)
{
    scegli(riga);
    visualizza();
}

bool sed02::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DBGrid1 && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Delete) {
        if (const auto riga = rigaScelta())
            scegli(*riga);
        elimina();
        return true;
    }
    return FinestraElenco::eventFilter(obj, ev);
}

void sed02::visualizza()
{
    if (sede_ == 0) {
        messaggio(SedeNonScelta, Icona::Errore);
        return;
    }
    close();
    contesto().codice_cliente = int(cliente_);
    contesto().codice_sede = sede_;
    registro().mostra(QStringLiteral("sed01"));
}

void sed02::inserimento()
{
    close();
    contesto().codice_cliente = int(cliente_);
    contesto().codice_sede = 0;
    registro().mostra(QStringLiteral("sed01"));
}

void sed02::elimina()
{
    if (sede_ == 0) {
        messaggio(SedeNonScelta, Icona::Errore);
        return;
    }
    eliminaConDomanda({DomandaEliminaSede, Icona::Domanda,
                       [cliente = cliente_, sede = sede_](const Database &db) {
                           return eliminaSede(db, schemaProgramma(), cliente, sede);
                       },
                       RifiutoSede});
}

} // namespace vesk
