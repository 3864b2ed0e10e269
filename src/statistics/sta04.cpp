#include "statistics/sta04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "items/art03.h"
#include "items/codici_articolo.h"
#include "items/contesto_articoli.h"
#include "statistics/contesto_statistiche.h"
#include "statistics/stampe_statistiche.h"
#include "statistics/statistiche_acquisti.h"
#include "suppliers/contesto_fornitori.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using Finestra = sta04;

namespace {

const QString Titolo = QStringLiteral("     TOTALI PER ARTICOLO ");

DefinizioneElenco elencoArticoli(const int *commesso)
{
    DefinizioneElenco d;
    d.tabella = statistics::TabellaTotaliArticoli;
    d.filtro = [commesso] { return statistics::condizioneArticoli(*commesso); };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 700},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3200},
                 {QStringLiteral("qua"), QStringLiteral("Quantità"), 600, Formato::Importo},
                 {QStringLiteral("cosmp"), QStringLiteral("Costo medio"), 900, Formato::NumeroLibero},
                 {QStringLiteral("valcos"), QStringLiteral("Valore costo"), 900, Formato::Importo},
                 {QStringLiteral("przven"), QStringLiteral("Prezzo medio"), 900, Formato::NumeroLibero},
                 {QStringLiteral("valven"), QStringLiteral("Valore"), 900, Formato::Importo},
                 {QStringLiteral("ricarica"), QStringLiteral("Margine %"), 700, Formato::Importo},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 1500},
                 {QStringLiteral("desgru"), QStringLiteral("Gruppo"), 1200},
                 {QStringLiteral("tipart"), QStringLiteral("Tipo art."), 600}};
    d.ordine = QStringLiteral("desart");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

// The description search starts the list at the typed text in the order
// of the descriptions, the code search at the typed code in code order.
QList<RicercaElenco> ricercheArticoli()
{
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("desart")},
            {{VESK_CASELLA(codw), {}, u"Ric. x Codice"}, QStringLiteral("codart")}};
}

QString dataOVuota(const QDate &d) { return d.isValid() ? dataBreve(d) : QString(); }

} // namespace

sta04::sta04(QWidget *parent) : FinestraElenco(elencoArticoli(&commesso_), ricercheArticoli(), parent)
{
    setWindowTitle(QStringLiteral("Statistiche Acquisti"));
    costruisciRicerche();
    DBGrid1 = griglia();
    costruisciTestata();
    costruisciTotali();
    ordineTab({forw, gruw, Command4, Cmdesc});
    for (QLineEdit *box : {ricw, codw})
        box->installEventFilter(this);
}

void sta04::costruisciTestata()
{
    deslisw = kit::casellaGrigia(this, u"deslisw");
    deslisw->setFocusPolicy(Qt::NoFocus);
    Label1 = kit::etichetta(this, u"Label1", QString());
    forw = kit::casellaGrigia(this, u"forw");
    gruw = kit::casellaGrigia(this, u"gruw");
    auto *g = new QGridLayout;
    g->addWidget(deslisw, 0, 0, 1, 2);
    g->addWidget(Label1, 0, 2, 1, 2);
    g->addWidget(kit::didascalia(this, QStringLiteral("Fornitore selezionato")), 1, 0);
    g->addWidget(forw, 1, 1);
    g->addWidget(kit::didascalia(this, QStringLiteral("Gruppo Selezionato")), 1, 2);
    g->addWidget(gruw, 1, 3);
    corpo()->insertLayout(0, g);
}

void sta04::costruisciTotali()
{
    auto *riga = new QHBoxLayout;
    totcow = kit::casellaTotale(this, riga, u"totcow", QStringLiteral("Quantità"));
    totscw = kit::casellaTotale(this, riga, u"totscw", QStringLiteral("Valore costo"));
    Txttot = kit::casellaTotale(this, riga, u"Txttot", QStringLiteral("Valore acquisto"));
    ricmed = kit::casellaTotale(this, riga, u"ricmed", QStringLiteral("Margine %"));
    Frame1 = findChild<QGroupBox *>(QStringLiteral("totcowFrame"));
    Frame2 = findChild<QGroupBox *>(QStringLiteral("totscwFrame"));
    Frame3 = findChild<QGroupBox *>(QStringLiteral("TxttotFrame"));
    Frame4 = findChild<QGroupBox *>(QStringLiteral("ricmedFrame"));
    corpo()->addLayout(riga);
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Stampa ordine"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti()->addWidget(Command4);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    connect(Command4, &QPushButton::clicked, this, &sta04::stampa);
    connect(Cmdesc, &QPushButton::clicked, this, [this] {
        close();
        contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
    });
}

bool sta04::carica()
{
    commesso_ = contesto().commesso_attivo;
    ordine_ = QStringLiteral("desart");
    const ContestoStatistiche &periodo = contesto<ContestoStatistiche>();
    deslisw->setText(Titolo);
    Label1->setText(QStringLiteral("Acquisti dal ") + dataOVuota(periodo.data_dal) + QStringLiteral(" Al ")
                    + dataOVuota(periodo.data_al.isValid() ? periodo.data_al : QDate::currentDate()));
    forw->setText(contesto<ContestoFornitori>().descrizione_fornitore.trimmed());
    gruw->setText(contesto<ContestoArticoli>().descrizione_gruppo.trimmed());
    if (!caltot())
        return false;
    return FinestraElenco::carica();
}

// The totals of the whole table, whatever the searches show.
bool sta04::caltot()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto t = statistics::totaliArticoli(*db, commesso_);
    if (!t) {
        errore(t.error());
        return false;
    }
    totcow->setText(formatta(t->quantita, QStringLiteral("#,###,##0")));
    totscw->setText(formatta(t->valoreCosto, QStringLiteral("###,##0.00")));
    Txttot->setText(formatta(t->valoreAcquisto, QStringLiteral("#,###,##0.00")));
    ricmed->setText(formatta(t->margine.value_or(Decimal()), QStringLiteral("#,##0.00")));
    return true;
}

void sta04::chiaro()
{
    for (QLineEdit *box : {ricw, codw, gruw, forw})
        coloreNormale(box);
}

bool sta04::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::FocusIn && (obj == ricw || obj == codw)) {
        chiaro();
        coloraGiallo(static_cast<QWidget *>(obj));
    }
    return FinestraElenco::eventFilter(obj, ev);
}

void sta04::primaDellaRicerca(int i)
{
    chiaro();
    coloraGiallo(i == 0 ? ricw : codw);
    ordine_ = i == 0 ? QStringLiteral("desart") : QStringLiteral("codart");
}

void sta04::rigaConfermata(const Row &riga)
{
    const QString codart = rtrim(riga.text(QStringLiteral("codart")));
    contesto().codice_articolo = QStringLiteral("0");
    if (codart.isEmpty())
        return;
    contesto().codice_articolo = codart;
    registro().mostra<art03>(this, items::CodiceArticolo{codart});
}

void sta04::stampa()
{
    if (messaggio(DomandaStampaArticoli, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    // The rows the grid shows, in its order.
    auto condizione = condizioneMostrata();
    if (!condizione) {
        errore(condizione.error());
        return;
    }
    auto righe = statistics::righeArticoli(*db, *condizione, ordine_);
    if (!righe) {
        errore(righe.error());
        return;
    }
    TestataArticoli t;
    t.societa = contesto().descrizione_societa.value();
    t.fornitore = forw->text();
    t.gruppo = gruw->text();
    t.periodo = Label1->text();
    t.quantita = totcow->text();
    t.valoreCosto = totscw->text();
    t.valoreAcquisto = Txttot->text();
    t.margine = ricmed->text();
    LavoroStampa lavoro;
    lavoro.titolo = QStringLiteral("Totali per articolo");
    auto s = apriStampante({}, lavoro);
    if (!s) {
        messaggio(s.error(), Icona::Informazione);
        return;
    }
    stampaTotaliArticoli(**s, *righe, t, QDate::currentDate());
    if (Status fatto = (*s)->fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

} // namespace vesk
