#include "admin/ute08.h"

#include "admin/accesso.h"
#include "admin/larghezze.h"
#include "admin/schedasocieta.h"
#include "core/contesto.h"
#include "core/impostazioni.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "data/database.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace vesk {

using namespace vesk::data;
using Finestra = ute08;

namespace {

const QString MsgSelezionare = QStringLiteral("ATTENZIONE !!!. Selezionare prima una Società ...");
const QString MsgElimina = QStringLiteral("Sei sicuro di voler cancellare questo Utente ...");
const QString Tutti = QStringLiteral("           T U T T I ");

DefinizioneElenco elencoSocieta()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("utenti");
    d.colonne = {{QStringLiteral("codutente"), QStringLiteral("Codice"), 600},
                 {QStringLiteral("dscutente"), QStringLiteral("Descrizione"), 3300},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3300},
                 {QStringLiteral("piva"), QStringLiteral("P.Iva"), 1400},
                 {QStringLiteral("annoc"), QStringLiteral("Anno Mag."), 1400},
                 {QStringLiteral("annok"), QStringLiteral("Anno Cont."), 1400}};
    d.ordine = QStringLiteral("dscutente");
    return d;
}

// Each box starts the list at the typed value in its field's order; the
// code box at the whole number the typed text starts with.
QList<RicercaElenco> ricercheSocieta()
{
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("dscutente")},
            {{VESK_CASELLA(pivaw), {}, u"Ricerca per Partita Iva"}, QStringLiteral("piva")},
            {{VESK_CASELLA(indw), {}, u"Ricerca per indirizzo"}, QStringLiteral("indirizzo")},
            {{VESK_CASELLA(codw), {}, u"Per Codice", Formato::Intero}, QStringLiteral("codutente")}};
}

} // namespace

ute08::ute08(QWidget *parent) : FinestraElenco(elencoSocieta(), ricercheSocieta(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Società"));
    resize(900, 520);
    costruisciRicerche();
    QLabel **etichette[] = {&Label1, &Label2, &Label3, &Label4};
    for (int i = 0; i < 4; ++i) {
        *etichette[i] = etichettaRicerca(i);
        (*etichette[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    limitaRicerche();
    deslisw = kit::casella(this, u"deslisw");
    deslisw->setReadOnly(true);
    deslisw->setFocusPolicy(Qt::NoFocus);
    barra()->addWidget(deslisw, 1, 4);
    flex1 = griglia();

    command2 = kit::pulsante(this, u"command2", QStringLiteral("Nuovo"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Visualizza/Modifica"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Sedi di consegna"));
    Cmdesc = kit::pulsante(this, u"Cmdesc", {}, QStringLiteral("Uscita"), QStyle::SP_DialogCloseButton);
    for (QPushButton *b : {command2, Command4, Command6, Command5})
        pulsanti()->addWidget(b);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);

    connect(command2, &QPushButton::clicked, this, &ute08::nuovo);
    connect(Command4, &QPushButton::clicked, this, &ute08::visualizza);
    connect(Command6, &QPushButton::clicked, this, &ute08::elimina);
    connect(Command5, &QPushButton::clicked, this, &ute08::sedi);
    connect(Cmdesc, &QPushButton::clicked, this, &QWidget::close);
    Command4->installEventFilter(this);
}

// Each search box takes as many characters as the field it searches: the
// declared width of a text column, the digits of the highest code.
void ute08::limitaRicerche()
{
    const QList<RicercaElenco> ricerche = ricercheSocieta();
    for (int i = 0; i < ricerche.size(); ++i) {
        const int larghezza = larghezzaColonna(QStringLiteral("utenti"), ricerche.at(i).campo);
        casellaRicerca(i)->setMaxLength(larghezza > 0 ? larghezza : int(QString::number(MassimoCodiceSocieta).size()));
    }
}

// Every column at least as wide as its heading and the values it shows,
// and the grid wide enough to show them all.
void ute08::dopoLettura()
{
    QHeaderView *intestazioni = flex1->horizontalHeader();
    const QHeaderView *righe = flex1->verticalHeader();
    int totale = (righe->isHidden() ? 0 : righe->width()) + 2 * flex1->frameWidth() +
                 flex1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flex1);
    // The table view keeps the width its values need protected; the item
    // view gives it.
    const QAbstractItemView *vista = flex1;
    for (int i = 0; i < modello()->columnCount(); ++i) {
        if (flex1->isColumnHidden(i))
            continue;
        const int larghezza =
            std::max({flex1->columnWidth(i), intestazioni->sectionSizeHint(i), vista->sizeHintForColumn(i)});
        flex1->setColumnWidth(i, larghezza);
        totale += larghezza;
    }
    flex1->setMinimumWidth(totale);
}

bool ute08::carica()
{
    Contesto &c = contesto();
    c.tabella_lavoro = QStringLiteral("utenti");
    deslisw->setText(Tutti);
    return FinestraElenco::carica();
}

// Typing a name to look for leaves no company chosen; the other searches
// leave no customer chosen, as the old list did.
void ute08::primaDellaRicerca(int i)
{
    if (i == 0) {
        contesto().codice_societa = 0;
        scelta_ = 0;
    } else {
        contesto().codice_cliente = 0;
    }
}

void ute08::dopoUltimaRicerca() { Command4->setFocus(Qt::OtherFocusReason); }

void ute08::scegliRiga(int riga)
{
    if (riga < 0 || riga >= modello()->rowCount())
        return;
    scegli(modello()->riga(riga));
}

void ute08::scegli(const Row &riga)
{
    Contesto &c = contesto();
    scelta_ = int(riga.integer(QStringLiteral("codutente")));
    c.codice_societa = scelta_;
    c.descrizione_societa = riga.text(QStringLiteral("dscutente"));
}

void ute08::rigaCliccata(const Row &riga) { scegli(riga); }

void ute08::rigaConfermata(const Row &riga)
{
    scegli(riga);
    apriScheda();
}

void ute08::apriScheda()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    // A card left open shows another company: it loads again.
    registro().chiudi(QStringLiteral("ute07"));
    registro().mostra(QStringLiteral("ute07"), this);
}

void ute08::visualizza()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    QWidget *apertura = registro().apertaDa(QStringLiteral("ute08"));
    close();
    registro().chiudi(QStringLiteral("ute07"));
    registro().mostra(QStringLiteral("ute07"), apertura);
}

// The delivery sites of the customer last chosen elsewhere (this list
// only clears it); the site list loads anew for it.
void ute08::sedi()
{
    if (contesto().codice_cliente == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    registro().chiudi(QStringLiteral("sed02"));
    registro().mostra(QStringLiteral("sed02"), this);
}

void ute08::nuovo()
{
    auto db = archivioSocieta();
    auto master = db ? apriMaster() : Result<Database>(db.failure());
    if (!master) {
        errore(master.error());
        return;
    }
    auto codice = nuovoCodiceSocieta(*db, *master);
    if (!codice) {
        errore(codice.error());
        return;
    }
    contesto().codice_societa = *codice;
    registro().chiudi(QStringLiteral("ute07"));
    registro().mostra(QStringLiteral("ute07"), this);
}

// Deletes the company chosen in the grid, and no other.
void ute08::elimina()
{
    if (scelta_ == 0) {
        messaggio(MsgSelezionare, Icona::Errore);
        return;
    }
    if (messaggio(MsgElimina, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto db = archivioSocieta();
    auto master = db ? apriMaster() : Result<Database>(db.failure());
    if (!master) {
        errore(master.error());
        return;
    }
    auto fatto = eliminaSocieta(*db, *master, scelta_, contesto().percorso_archivio.trimmed());
    if (!fatto) {
        errore(fatto.error());
        return;
    }
    scelta_ = 0;
    rileggi();
}

bool ute08::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            if (obj == Command4) {
                visualizza();
                return true;
            }
            // Enter in a grid with no row opens the company chosen before,
            // or says none is.
            if (obj == flex1 && !rigaCorrente()) {
                apriScheda();
                return true;
            }
        }
    }
    return FinestraElenco::eventFilter(obj, ev);
}

} // namespace vesk
