#include "suppliers/for03.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
namespace {

QList<RicercaElenco> ricercheFor03()
{
    using Finestra = for03;
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("dscfornitore")},
            {{VESK_CASELLA(pivaw), {}, u"Ricerca per Partita Iva"}, QStringLiteral("piva")},
            {{VESK_CASELLA(indw), {}, u"Ricerca per indirizzo"}, QStringLiteral("indirizzo")},
            {{VESK_CASELLA(codw), {}, u"Per Codice", Formato::Intero}, QStringLiteral("codfornitore")}};
}

// What the list box says it shows, by status.
QString testoStatoFor03(const QString &filtro)
{
    if (filtro == QStringLiteral("A"))
        return QStringLiteral("           A T T I V I");
    if (filtro == QStringLiteral("S"))
        return QStringLiteral("           S O S P E S I ");
    return QStringLiteral("           T U T T I ");
}

// Deletes the supplier `codice` and nothing else, unless rows declared as
// its referrers still name it.
Status eliminaFornitoreFor03(const Database &db, qint64 codice)
{
    const DefinizioneTabella def{QStringLiteral("fornitori"), QStringLiteral("codfornitore"),
                                 QStringLiteral("dscfornitore"), 45, 2147483647, std::nullopt, QString()};
    return ArchivioTabella(db, def).elimina(codice, schemaProgramma());
}

} // namespace

DefinizioneElenco for03::definizione(const for03 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("fornitori");
    d.condizione = QStringLiteral("? = 1 OR stato = ?");
    d.parametri = [w] { return w->condizioneStato(); };
    d.colonne = {{QStringLiteral("codfornitore"), QStringLiteral("Codice"), 600, Formato::Intero},
                 {QStringLiteral("dscfornitore"), QStringLiteral("Descrizione"), 3200},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3200},
                 {QStringLiteral("codlif"), QStringLiteral("Listino"), 700},
                 {QStringLiteral("piva"), QStringLiteral("P.Iva"), 1200},
                 {QStringLiteral("telefono1"), QStringLiteral("Telefono"), 1200},
                 {QStringLiteral("agefor"), QStringLiteral("Agente"), 600, Formato::Intero},
                 {QStringLiteral("stato"), QStringLiteral("Stato"), 500}};
    d.ordine = QStringLiteral("dscfornitore");
    return d;
}

for03::for03(QWidget *parent) : FinestraElenco(definizione(this), ricercheFor03(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Fornitori"));
    costruisciRicerche();
    flex1 = griglia();
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Fornitori Selezionati "));
    deslisw = kit::casella(this, u"deslisw");
    deslisw->setReadOnly(true);
    deslisw->setFocusPolicy(Qt::NoFocus);
    auto *stato = new QHBoxLayout;
    stato->addWidget(Label1);
    stato->addWidget(deslisw, 1);
    corpo()->insertLayout(0, stato);

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Cambia"), QStringLiteral("Attivi / Sospesi"));
    command2 = kit::pulsante(this, u"command2", QStringLiteral("Nuovo"), QStringLiteral("Nuovo Fornitore"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Visualizza/Modifica"),
                             QStringLiteral("Scheda del Fornitore scelto"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina il Fornitore scelto"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    for (QPushButton *p : {Command1, command2, Command4, Command6})
        pulsanti()->addWidget(p);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    Command4->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &for03::cambia);
    connect(command2, &QPushButton::clicked, this, &for03::nuovo);
    connect(Command4, &QPushButton::clicked, this, &for03::visualizza);
    connect(Command6, &QPushButton::clicked, this, &for03::elimina);
    connect(Cmdesc, &QPushButton::clicked, this, &for03::esci);
}

bool for03::carica()
{
    perStato_ = true;
    ultimaRicerca_ = -1;
    contesto().tabella_lavoro = QStringLiteral("fornitori");
    mostraStato();
    return FinestraElenco::carica();
}

// A search lists suppliers of every status; the status listing (load,
// "Cambia") only those of the status chosen, all for " ".
QVariantList for03::condizioneStato() const
{
    const QString filtro = contesto<ContestoFornitori>().filtro_lista.trimmed();
    const bool tutti = !perStato_ || filtro.isEmpty();
    return {tutti ? 1 : 0, filtro};
}

void for03::mostraStato() { deslisw->setText(testoStatoFor03(contesto<ContestoFornitori>().filtro_lista.trimmed())); }

void for03::primaDellaRicerca(int i)
{
    perStato_ = false;
    ultimaRicerca_ = i;
    coloraGiallo(casellaRicerca(i));
}

void for03::leggi()
{
    QLineEdit *box = perStato_ ? casellaRicerca(ultimaRicerca_) : nullptr;
    if (!box) {
        rileggi();
        return;
    }
    // The status listing keeps the order of the last search but not the
    // place it started from: the box's text is set aside while the list is
    // read, and the box keeps it.
    const QString testo = box->text();
    const QSignalBlocker blocco(box);
    box->setText(QString());
    rileggi();
    box->setText(testo);
}

void for03::cambia()
{
    FixedText<1> &filtro = contesto<ContestoFornitori>().filtro_lista;
    filtro = filtro == QStringLiteral("A") ? QStringLiteral("S") : QStringLiteral("A");
    perStato_ = true;
    mostraStato();
    leggi();
}

void for03::scegli(const Row &riga)
{
    contesto().codice_fornitore = int(riga.integer(QStringLiteral("codfornitore")));
    contesto<ContestoFornitori>().descrizione_fornitore = riga.text(QStringLiteral("dscfornitore"));
}

void for03::rigaCliccata(const Row &riga) { scegli(riga); }

void for03::rigaConfermata(const Row &riga)
{
    scegli(riga);
    apriScheda();
}

// The card of the supplier chosen, which it reads from the working
// context; the list stays open.
void for03::apriScheda()
{
    if (contesto().codice_fornitore == 0) {
        messaggio(MessaggioFornitoreNonScelto, Icona::Errore);
        return;
    }
    registro().mostra(QStringLiteral("for01"), this);
}

void for03::visualizza()
{
    if (auto r = rigaScelta())
        scegli(*r);
    apriScheda();
}

void for03::visualizzaChiudendo()
{
    close();
    if (contesto().codice_fornitore == 0) {
        messaggio(MessaggioFornitoreNonScelto, Icona::Errore);
        return;
    }
    registro().mostra(QStringLiteral("for01"));
}

void for03::nuovo()
{
    close();
    contesto().codice_fornitore = 0;
    registro().mostra(QStringLiteral("for01"));
}

void for03::esci()
{
    close();
    contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
}

void for03::elimina()
{
    const auto riga = rigaScelta();
    if (riga)
        scegli(*riga);
    const qint64 codice = contesto().codice_fornitore;
    if (codice == 0) {
        messaggio(MessaggioFornitoreNonScelto, Icona::Errore);
        return;
    }
    // With an empty list the code is the supplier chosen elsewhere, which
    // is not among the rows listed here: it is refused.
    eliminaConDomanda({DomandaCancellaFornitore, Icona::Nessuna,
                       [listato = riga.has_value(), codice](const Database &db) -> Status {
                           if (!listato)
                               return fail(suppliers::RifiutoFornitore, Causa::Riferita);
                           return eliminaFornitoreFor03(db, codice);
                       },
                       suppliers::RifiutoFornitore});
}

void for03::dopoUltimaRicerca() { Command4->setFocus(Qt::OtherFocusReason); }

bool for03::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Command4 && ev->type() == QEvent::KeyPress) {
        const int k = static_cast<const QKeyEvent *>(ev)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            visualizzaChiudendo();
            return true;
        }
    }
    return FinestraElenco::eventFilter(obj, ev);
}

} // namespace vesk
