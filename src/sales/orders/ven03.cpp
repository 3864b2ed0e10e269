#include "sales/orders/ven03.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "customers/contesto_clienti.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/elenco_ordini.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::orders;

namespace {

const QString EditorOrdini = QStringLiteral("ven02");

DefinizioneElenco elencoOrdini(const data::CondizioneSql *condizione)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("testa");
    d.filtro = [condizione] { return *condizione; };
    d.colonne = {{QStringLiteral("dataor"), QStringLiteral("DataOrdine"), 1000, Formato::Data, {}, true},
                 {QStringLiteral("numero"), QStringLiteral("Numero"), 650, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Cliente"), 2900},
                 {QStringLiteral("dscsede"), QStringLiteral("Sede"), 3100},
                 {QStringLiteral("codlis"), QStringLiteral("Lis"), 500},
                 {QStringLiteral("flagfa"), QStringLiteral("Stato"), 500},
                 {QStringLiteral("fl1ts"), QStringLiteral("Stampa"), 700},
                 {QStringLiteral("anno"), QStringLiteral("Anno"), 1000, Formato::Intero}};
    d.ordine = QStringLiteral("numero");
    d.chiave = QStringLiteral("numero");
    d.griglia = QStringLiteral("DBGrid1");
    d.inFondo = true;
    return d;
}

} // namespace

ven03::ven03(QWidget *parent) : FinestraElenco(elencoOrdini(&condizione_), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Ordini"));
    DBGrid1 = griglia();
    // Nothing is listed before the load chooses the state.
    usa(nessunOrdine());
    costruisciSelezione();
    costruisciPulsanti();
    ordineTab(campi_.inOrdine() + kit::nellOrdine(pulsanti()));
    catenaInvio({annow, Text1});
}

void ven03::costruisciSelezione()
{
    using Finestra = ven03;
    const auto ricerca = [](Campo c) { return c.inCornice(u"Frame1", u"Selezione Ordini Clienti"); };
    const auto stato = [](Campo c) { return c.inCornice(u"Frame2", u"Selezione"); };
    campi_.crea(this, {
        ricerca(Campo{VESK_CASELLA(Option2), {}, u"Anno "}),
        ricerca(Campo{VESK_CASELLA(annow)}.conLarghezza(4).accantoAlPrecedente()),
        ricerca(Campo{VESK_CASELLA(Option1), {}, u" Data Ordine"}),
        ricerca(Campo{VESK_CASELLA(Text1)}.conLarghezza(10).accantoAlPrecedente()),
        ricerca(Campo::riquadro([this](QWidget *genitore) {
            Command1 = kit::pulsante(genitore, u"Command1", QStringLiteral("Ricerca"));
            return Command1;
        })),
        stato(Campo{VESK_CASELLA(Option3), {}, u"In corso"}.cornicePrecedente()),
        stato(Campo{VESK_CASELLA(Option4), {}, u"Bollettati"}),
        stato(Campo{VESK_CASELLA(Option5), {}, u"Fatturati"}),
        stato(Campo{VESK_CASELLA(Option6), {}, u"Annullati"}),
    });
    auto *sopra = new QVBoxLayout;
    sopra->setContentsMargins(0, 0, 0, 0);
    corpo()->insertLayout(0, sopra);
    campi_.disponi(sopra);
    Frame1 = campi_.cornice(u"Frame1");
    Frame2 = campi_.cornice(u"Frame2");

    connect(Command1, &QPushButton::clicked, this, &ven03::ricerca);
    const std::pair<QRadioButton *, StatoElenco> stati[] = {{Option3, StatoElenco::InCorso},
                                                            {Option4, StatoElenco::Bollettati},
                                                            {Option5, StatoElenco::Fatturati},
                                                            {Option6, StatoElenco::Annullati}};
    for (const auto &[opzione, s] : stati)
        connect(opzione, &QRadioButton::clicked, this, [this, s = s] { selezionaStato(s); });
}

void ven03::costruisciPulsanti()
{
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Nuovo Ordine"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    pulsanti()->addWidget(Command2);
    pulsanti()->addWidget(Command4);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command3);
    connect(Command2, &QPushButton::clicked, this, &ven03::nuovoOrdine);
    connect(Command4, &QPushButton::clicked, this, &ven03::gestione);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool ven03::carica()
{
    Contesto &c = contesto();
    c.codice_articolo.clear();
    const int anno = c.anno_lavoro != 0 ? c.anno_lavoro : QDate::currentDate().year();
    annow->setText(QString::number(anno));
    contesto<ContestoOrdini>().anno_ordine = annoDigitato(annow->text());
    c.numero_documento = 0;
    contesto<ContestoOrdini>().numero_vendita = 0;
    c.modo_documento = QStringLiteral("N");
    Option2->setChecked(true);
    Option3->setChecked(true);
    // The open orders of the working year, even when that is 0 (an empty
    // list) and the box shows the current year.
    usa(condizioneElenco(c.codice_societa, c.anno_lavoro, StatoElenco::InCorso));
    // Without the order editor there is nothing to open.
    const bool editor = registro().registrata(EditorOrdini);
    Command2->setEnabled(editor);
    Command4->setEnabled(editor);
    return FinestraElenco::carica();
}

void ven03::usa(const CondizioneElenco &c) { condizione_ = {c.sql, c.valori}; }

void ven03::elenca(const CondizioneElenco &c)
{
    usa(c);
    rileggi();
}

// The state options always list the working year, whatever the box says.
void ven03::selezionaStato(StatoElenco stato)
{
    elenca(condizioneElenco(contesto().codice_societa, contesto().anno_lavoro, stato));
}

void ven03::ricerca()
{
    const int anno = annoDigitato(annow->text());
    contesto<ContestoOrdini>().anno_ordine = anno;
    const int societa = contesto().codice_societa;
    if (Option1->isChecked()) {
        const auto data = leggiData(Text1->text().trimmed());
        if (!data) {
            messaggio(MsgDataOrdineErrata, Icona::Informazione);
            return;
        }
        elenca(condizioneData(societa, *data));
    } else {
        if (anno == 0) {
            messaggio(MsgAnnoRicerca, Icona::Nessuna);
            return;
        }
        elenca(condizioneElenco(societa, anno, StatoElenco::InCorso));
    }
    if (modello()->rowCount() == 0)
        messaggio(MsgNessunOrdine, Icona::Informazione);
}

void ven03::gestione()
{
    const auto riga = rigaCorrente();
    if (!riga) {
        messaggio(MsgScegliOrdine, Icona::Nessuna);
        return;
    }
    apriOrdine(*riga);
}

void ven03::rigaConfermata(const data::Row &riga)
{
    if (Command4->isEnabled())
        apriOrdine(riga);
}

// The order is read from the row's own fields, never from the text its
// cells show.
void ven03::apriOrdine(const data::Row &riga)
{
    const auto apertura = ordineDellaRiga(contesto().codice_societa, riga);
    if (!apertura) {
        messaggio(MsgScegliOrdine, Icona::Nessuna);
        return;
    }
    Contesto &c = contesto();
    c.anno_lavoro = apertura->chiave.anno;
    contesto<ContestoOrdini>().numero_vendita = double(apertura->chiave.numero);
    contesto<ContestoOrdini>().data_documento = apertura->data;
    c.listino_corrente = apertura->listino;
    c.modo_documento = QStringLiteral("N");
    apriEditor(*apertura);
}

void ven03::nuovoOrdine()
{
    // The year is checked before anything changes.
    const int anno = annoDigitato(annow->text());
    if (anno == 0) {
        messaggio(MsgAnnoNuovoOrdine, Icona::Nessuna);
        return;
    }
    Contesto &c = contesto();
    c.anno_lavoro = anno;
    c.codice_cliente = 0;
    c.codice_sede = 0;
    contesto<ContestoClienti>().descrizione_cliente = QString();
    contesto<ContestoOrdini>().numero_vendita = 0;
    c.modo_documento = QStringLiteral("S");
    apriEditor({{c.codice_societa, anno, 0}, QDate::currentDate(), {}});
}

// The list gives way to the editor; it stays when the editor did not open
// (the editor has said why).
void ven03::apriEditor(const AperturaOrdine &apertura)
{
    if (registro().mostraCon(EditorOrdini, nullptr, apertura))
        close();
}

} // namespace vesk
