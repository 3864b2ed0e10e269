#include "customers/cli03.h"
#include "customers/scheda_cliente.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "core/stato.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/definizioni_clienti.h"
#include "data/database.h"
#include "suppliers/contesto_fornitori.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using customers::RifiutoCliente;

namespace {

// The search boxes in their Enter order; the name and the address box
// also search "contains" on Enter.
constexpr int RicercaNomeCli03 = 0;
constexpr int RicercaIndirizzoCli03 = 2;
// The columns after "stato" are shown by the load only, not by searches.
constexpr int PrimaColonnaDelCaricoCli03 = 8;

QList<RicercaElenco> ricercheCli03()
{
    using Finestra = cli03;
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("dsccliente")},
            {{VESK_CASELLA(pivaw), {}, u"Ricerca per Partita Iva"}, QStringLiteral("piva")},
            {{VESK_CASELLA(indw), {}, u"Ricerca per indirizzo"}, QStringLiteral("indirizzo")},
            {{VESK_CASELLA(codw), {}, u"Per Codice", Formato::Intero}, QStringLiteral("codcliente")}};
}

// What the filter box says the load lists, by state.
QString testoFiltroCli03(const QString &filtro)
{
    if (filtro == QStringLiteral("A"))
        return QStringLiteral("           A T T I V I");
    if (filtro == QStringLiteral("S"))
        return QStringLiteral("           S O S P E S I ");
    return QStringLiteral("           T U T T I ");
}

// Deletes the customer `codice` with its delivery sites, all or nothing,
// unless rows declared as its referrers still name it; a refusal is the
// text to show.
Status eliminaClienteCli03(const Database &db, qint64 codice)
{
    const DefinizioneTabella def{QStringLiteral("clienti"), QStringLiteral("codcliente"),
                                 QStringLiteral("dsccliente"), 45, 2147483647, std::nullopt, QString()};
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto fatto = ArchivioTabella(db, def).elimina(codice, schemaProgramma()); !fatto)
        return fatto;
    if (auto sedi = db.remove(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), codice}}); !sedi)
        return sedi.failure();
    return tx.commit();
}

} // namespace

// One fixed condition serves the load and every search: each part is
// switched on by a bound flag, and every value is bound.
DefinizioneElenco cli03::definizione(const cli03 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("clienti");
    d.condizione = QStringLiteral("(? = 0 OR stato = ?) AND (? = 0 OR capo = ?) AND (? = 0 OR agente = ?)"
                                  " AND (? = 0 OR dsccliente LIKE ? ESCAPE '\\')"
                                  " AND (? = 0 OR indirizzo LIKE ? ESCAPE '\\')");
    d.parametri = [w] { return w->condizione(); };
    d.colonne = {{QStringLiteral("codcliente"), QStringLiteral("Codice"), 600, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Descrizione"), 3300},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3200},
                 {QStringLiteral("codlis"), QStringLiteral("Listino"), 700},
                 {QStringLiteral("piva"), QStringLiteral("P.Iva"), 1200},
                 {QStringLiteral("telefono1"), QStringLiteral("Telefono"), 1200},
                 {QStringLiteral("agente"), QStringLiteral("Agente"), 600, Formato::Intero},
                 {QStringLiteral("stato"), QStringLiteral("Stato"), 500},
                 {QStringLiteral("cap"), QStringLiteral("C.A.P."), 700},
                 {QStringLiteral("citta"), QStringLiteral("Città"), 1500},
                 {QStringLiteral("provincia"), QStringLiteral("Prov."), 600},
                 {QStringLiteral("telefono2"), QStringLiteral("Telefono 2"), 1200},
                 {QStringLiteral("codpagamento"), QStringLiteral("Pagamento"), 1000, Formato::Intero},
                 {QStringLiteral("bofa"), QStringLiteral("Documento"), 1000}};
    d.ordine = QStringLiteral("dsccliente");
    return d;
}

cli03::cli03(QWidget *parent) : FinestraElenco(definizione(this), ricercheCli03(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    costruisciRicerche();
    flex1 = griglia();
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("    Clienti Selezionati "));
    deslisw = kit::casella(this, u"deslisw");
    deslisw->setReadOnly(true);
    deslisw->setFocusPolicy(Qt::NoFocus);
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(Label1);
    filtro->addWidget(deslisw, 1);
    corpo()->insertLayout(0, filtro);
    costruisciPulsanti();
    costruisciPannello();
}

void cli03::costruisciPulsanti()
{
    command2 = kit::pulsante(this, u"command2", QStringLiteral("Nuovo"), QStringLiteral("Nuovo Cliente"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina il Cliente scelto"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Visualizza/Modifica"),
                             QStringLiteral("Scheda del Cliente scelto"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Sedi di consegna"),
                             QStringLiteral("Sedi di consegna del Cliente scelto"));
    Command7 = kit::pulsante(this, u"Command7", QStringLiteral("Trasmissione Dati"),
                             QStringLiteral("Trasmissione dati agli agenti"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    for (QPushButton *p : {command2, Command6, Command4, Command5, Command7})
        pulsanti()->addWidget(p);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    Command4->installEventFilter(this);

    connect(command2, &QPushButton::clicked, this, &cli03::nuovo);
    connect(Command6, &QPushButton::clicked, this, &cli03::elimina);
    connect(Command4, &QPushButton::clicked, this, &cli03::visualizza);
    connect(Command5, &QPushButton::clicked, this, &cli03::sedi);
    connect(Cmdesc, &QPushButton::clicked, this, &cli03::esci);
}

// The panel of the agents' data transmission: "Trasmissione Dati" starts
// the agents' files and their upload, a job of the data exchange reached
// through the registry by name and handed the panel's status box;
// "Uscita" hides the panel again.
void cli03::costruisciPannello()
{
    Frame13 = kit::cornice(this, u"Frame13", QStringLiteral("Trasmissione Dati"));
    txtStatus = kit::casellaNote(Frame13, u"txtStatus");
    txtStatus->setReadOnly(true);
    txtStatus->setMaximumHeight(kit::twip(1200));
    Command11 = kit::pulsante(Frame13, u"Command11", QStringLiteral("Trasmissione Dati"),
                              QStringLiteral("Prepara e invia agli agenti i file di clienti, sedi e listini"));
    Command13 = kit::pulsante(Frame13, u"Command13", QStringLiteral("Uscita"), QStringLiteral("Chiude la trasmissione"));
    auto *riga = new QHBoxLayout(Frame13);
    riga->addWidget(txtStatus, 1);
    auto *colonna = new QVBoxLayout;
    colonna->addWidget(Command11);
    colonna->addWidget(Command13);
    colonna->addStretch();
    riga->addLayout(colonna);
    corpo()->insertWidget(corpo()->indexOf(flex1) + 1, Frame13);
    Frame13->hide();
    connect(Command7, &QPushButton::clicked, Frame13, &QWidget::show);
    connect(Command11, &QPushButton::clicked, this, [this] {
        registro().mostraCon(QStringLiteral("clienti_internet"), this, ScrittoreStato{txtStatus});
    });
    connect(Command13, &QPushButton::clicked, Frame13, &QWidget::hide);
}

bool cli03::carica()
{
    perCarico_ = true;
    contiene_ = -1;
    filtroCarico_ = contesto<ContestoFornitori>().filtro_lista.trimmed();
    agenteCarico_ = contesto<ContestoFornitori>().codice_agente;
    contesto().tabella_lavoro = QStringLiteral("clienti");
    mostraFiltro();
    return FinestraElenco::carica();
}

// The load lists the state ("A", "S"), or only the customers checked OK
// ("K"), of the agent chosen (0 every agent); a search looks at every
// customer, and Enter in the name or address box at those containing it.
QVariantList cli03::condizione() const
{
    const bool perStato = perCarico_ && (filtroCarico_ == QStringLiteral("A") || filtroCarico_ == QStringLiteral("S"));
    const bool soloOk = perCarico_ && filtroCarico_ == QStringLiteral("K");
    const bool perAgente = perCarico_ && agenteCarico_ != 0;
    return {perStato ? 1 : 0,          filtroCarico_, soloOk ? 1 : 0, QStringLiteral("TARVO"),
            perAgente ? 1 : 0,         agenteCarico_, contiene_ == RicercaNomeCli03 ? 1 : 0, contieneTesto_,
            contiene_ == RicercaIndirizzoCli03 ? 1 : 0, contieneTesto_};
}

void cli03::mostraFiltro() { deslisw->setText(testoFiltroCli03(filtroCarico_)); }

void cli03::primaDellaRicerca(int i)
{
    perCarico_ = false;
    if (perInvio_)
        return;
    contiene_ = -1;
    contesto().codice_cliente = 0;
    for (QLineEdit *box : {ricw, pivaw, indw, codw})
        coloreNormale(box);
    coloraGiallo(casellaRicerca(i));
}

void cli03::cercaContiene(int i)
{
    QLineEdit *box = casellaRicerca(i);
    const QString testo = box->text();
    contiene_ = testo.isEmpty() ? -1 : i;
    contieneTesto_ = likePattern(QLatin1Char('*') + testo + QLatin1Char('*'));
    // The list is read in this box's order from its first row, kept to
    // the rows containing the text; the box keeps what was typed.
    const QSignalBlocker blocco(box);
    const int cursore = box->cursorPosition();
    box->setText(QString());
    perInvio_ = true;
    cerca(i);
    perInvio_ = false;
    box->setText(testo);
    box->setCursorPosition(cursore);
}

void cli03::dopoLettura()
{
    for (int c = PrimaColonnaDelCaricoCli03; c < modello()->columnCount(); ++c)
        flex1->setColumnHidden(c, !perCarico_);
}

void cli03::scegli(const Row &riga)
{
    contesto().codice_cliente = int(riga.integer(QStringLiteral("codcliente")));
    contesto<ContestoClienti>().descrizione_cliente = riga.text(QStringLiteral("dsccliente"));
}

bool cli03::scegliRigaAttuale()
{
    std::optional<Row> riga = rigaCorrente();
    if (!riga && modello()->rowCount() > 0)
        riga = modello()->riga(0);
    if (riga)
        scegli(*riga);
    else
        contesto().codice_cliente = 0;
    if (contesto().codice_cliente != 0)
        return true;
    messaggio(ClienteNonScelto, Icona::Errore);
    return false;
}

void cli03::rigaCliccata(const Row &riga)
{
    scegli(riga);
    apriScheda();
}

void cli03::rigaConfermata(const Row &riga)
{
    scegli(riga);
    apriScheda();
}

void cli03::apriScheda()
{
    registro().chiudi(QStringLiteral("cli05"));
    if (contesto().codice_cliente == 0) {
        messaggio(ClienteNonScelto, Icona::Errore);
        return;
    }
    registro().mostraCon(QStringLiteral("cli05"), this, customers::CodiceCliente{contesto().codice_cliente});
}

void cli03::visualizza()
{
    if (scegliRigaAttuale())
        apriScheda();
}

// The list closes only once the card is open: with no customer it
// stays, with its message.
void cli03::visualizzaChiudendo()
{
    if (contesto().codice_cliente == 0) {
        messaggio(ClienteNonScelto, Icona::Errore);
        return;
    }
    // Until the older card is part of the program, the full card serves.
    const QString scheda = registro().registrata(SchedaRidotta) ? SchedaRidotta : QStringLiteral("cli05");
    registro().chiudi(scheda);
    if (registro().mostraCon(scheda, nullptr, customers::CodiceCliente{contesto().codice_cliente}))
        close();
}

void cli03::nuovo()
{
    contesto().codice_cliente = 0;
    registro().chiudi(QStringLiteral("cli05"));
    if (registro().mostra(QStringLiteral("cli05")))
        close();
}

void cli03::sedi()
{
    if (!scegliRigaAttuale())
        return;
    // The site list loads anew for the customer chosen now.
    registro().chiudi(QStringLiteral("sed02"));
    registro().mostra(QStringLiteral("sed02"), this);
}

void cli03::esci()
{
    close();
    contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
}

void cli03::elimina()
{
    if (!scegliRigaAttuale())
        return;
    const qint64 codice = contesto().codice_cliente;
    if (eliminaConDomanda({DomandaCancellaCliente, Icona::Nessuna,
                           [codice](const Database &db) { return eliminaClienteCli03(db, codice); }, RifiutoCliente}))
        contesto().codice_cliente = 0;
}

void cli03::dopoUltimaRicerca() { Command4->setFocus(Qt::OtherFocusReason); }

bool cli03::eventFilter(QObject *obj, QEvent *ev)
{
    if (eInvio(ev)) {
        if (obj == Command4) {
            visualizzaChiudendo();
            return true;
        }
        if (obj == ricw)
            cercaContiene(RicercaNomeCli03);
        else if (obj == indw)
            cercaContiene(RicercaIndirizzoCli03);
    }
    return FinestraElenco::eventFilter(obj, ev);
}

} // namespace vesk
