#include "statistics/sta02.h"

#include "core/contesto.h"
#include "core/fogli.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "items/art03.h"
#include "items/codici_articolo.h"
#include "statistics/stampa_vendite.h"
#include "suppliers/contesto_fornitori.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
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

namespace {

const QString TitoloVendite = QStringLiteral("     TOTALI PER ARTICOLO ");

QString grigliaQuattroDecimali(const QVariant &v)
{
    if (v.isNull() || !v.isValid() || v.toString().isEmpty())
        return QString();
    return formatta(data::decimalValue(v), QStringLiteral("###,##0.0000"));
}

DefinizioneElenco elencoVendite(const int *commesso, const bool *perCodice)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("stati01");
    // Codes that do not begin with digits take no part in a code search.
    d.filtro = [commesso, perCodice] { return statistics::condizioneVendite(*commesso, *perCodice); };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1800},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3500},
                 {QStringLiteral("qua"), QStringLiteral("Q.tà"), 1000, Formato::NumeroLibero},
                 {QStringLiteral("cofart"), QStringLiteral("Costo medio"), 900, Formato::Testo, grigliaQuattroDecimali, true},
                 {QStringLiteral("valcos"), QStringLiteral("Valore costo"), 900, Formato::NumeroLibero},
                 {QStringLiteral("przven"), QStringLiteral("Prezzo medio"), 900, Formato::Testo, grigliaQuattroDecimali, true},
                 {QStringLiteral("valven"), QStringLiteral("Valore vendita"), 900, Formato::NumeroLibero},
                 {QStringLiteral("ricarica"), QStringLiteral("Ricarica"), 700, Formato::NumeroLibero},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 1500},
                 {QStringLiteral("desgru"), QStringLiteral("Gruppo"), 1200},
                 {QStringLiteral("tipart"), QStringLiteral("Tipo art."), 600}};
    d.ordine = QStringLiteral("desart");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

// The description search starts the list at the typed text in the order
// of the descriptions; the code search at the number the text begins with
// (0 when none), in the order of the codes' numbers.
QList<RicercaElenco> ricercheVendite()
{
    using Finestra = sta02;
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("desart")},
            {{VESK_CASELLA(codw), {}, u"Ric. x Codice", Formato::Intero}, QStringLiteral("numart")}};
}

} // namespace

sta02::sta02(QWidget *parent) : FinestraElenco(elencoVendite(&commesso_, &perCodice_), ricercheVendite(), parent)
{
    setWindowTitle(QStringLiteral("Statistiche Fatturato"));
    costruisciRicerche();
    DBGrid1 = griglia();
    costruisciTestata();
    costruisciTotali();
    ordineTab({gruw, forw, Command4, Command1, Cmdesc});
    for (QLineEdit *box : {ricw, codw})
        box->installEventFilter(this);
}

void sta02::costruisciTestata()
{
    deslisw = kit::casellaGrigia(this, u"deslisw");
    deslisw->setFocusPolicy(Qt::NoFocus);
    Label1 = kit::etichetta(this, u"Label1", QString());
    gruw = kit::casellaGrigia(this, u"gruw");
    forw = kit::casellaGrigia(this, u"forw");
    auto *g = new QGridLayout;
    g->addWidget(deslisw, 0, 0, 1, 2);
    g->addWidget(Label1, 0, 2, 1, 2);
    g->addWidget(kit::didascalia(this, QStringLiteral("Gruppo Selezionato")), 1, 0);
    g->addWidget(gruw, 1, 1);
    g->addWidget(kit::didascalia(this, QStringLiteral("Fornitore selezionato")), 1, 2);
    g->addWidget(forw, 1, 3);
    corpo()->insertLayout(0, g);
}

void sta02::costruisciTotali()
{
    auto *riga = new QHBoxLayout;
    totcow = kit::casellaTotale(this, riga, u"totcow", QStringLiteral("Quantità"));
    totscw = kit::casellaTotale(this, riga, u"totscw", QStringLiteral("Valore  Costo"));
    Txttot = kit::casellaTotale(this, riga, u"Txttot", QStringLiteral("Valore Vendita"));
    ricmed = kit::casellaTotale(this, riga, u"ricmed", QStringLiteral("Ricarica Media"));
    Frame1 = findChild<QGroupBox *>(QStringLiteral("totcowFrame"));
    Frame2 = findChild<QGroupBox *>(QStringLiteral("totscwFrame"));
    Frame3 = findChild<QGroupBox *>(QStringLiteral("TxttotFrame"));
    Frame4 = findChild<QGroupBox *>(QStringLiteral("ricmedFrame"));
    corpo()->addLayout(riga);
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Stampa ordine"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Esporta in Excel"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti()->addWidget(Command4);
    pulsanti()->addWidget(Command1);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    connect(Command4, &QPushButton::clicked, this, &sta02::stampa);
    connect(Command1, &QPushButton::clicked, this, &sta02::esporta_articoli);
    connect(Cmdesc, &QPushButton::clicked, this, [this] {
        close();
        contesto<ContestoFornitori>().filtro_lista = QStringLiteral(" ");
    });
}

bool sta02::apri(const statistics::PeriodoVendite &periodo)
{
    periodo_ = periodo;
    return true;
}

bool sta02::carica()
{
    commesso_ = contesto().commesso_attivo;
    perCodice_ = false;
    ordine_ = QStringLiteral("desart");
    deslisw->setText(TitoloVendite);
    // No first day shows an empty date; no last day shows today.
    const QDate al = periodo_.al.isValid() ? periodo_.al : QDate::currentDate();
    Label1->setText(QStringLiteral("Vendite dal ") + (periodo_.dal.isValid() ? dataBreve(periodo_.dal) : QString())
                    + QStringLiteral(" Al ") + dataBreve(al));
    gruw->setText(periodo_.gruppo.isEmpty() ? statistics::TuttiGruppi : periodo_.gruppo);
    forw->setText(contesto<ContestoFornitori>().descrizione_fornitore.trimmed());
    if (!caltot())
        return false;
    return FinestraElenco::carica();
}

// The totals of the whole table at load, whatever the searches show.
bool sta02::caltot()
{
    for (QLineEdit *box : {totcow, totscw, Txttot, ricmed})
        box->clear();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto t = statistics::totaliVendite(*db, commesso_);
    if (!t) {
        errore(t.error());
        return false;
    }
    if (t->vuota)
        return true;
    Txttot->setText(formatta(t->valoreVendita, QStringLiteral("#,###,##0.00")));
    totcow->setText(formatta(t->quantita, QStringLiteral("#,###,##0")));
    totscw->setText(formatta(t->valoreCosto, QStringLiteral("###,##0.00")));
    if (t->ricarica)
        ricmed->setText(formatta(*t->ricarica, QStringLiteral("#,##0.00")));
    return true;
}

void sta02::chiaro()
{
    for (QLineEdit *box : {ricw, codw, gruw, forw})
        coloreNormale(box);
}

bool sta02::eventFilter(QObject *obj, QEvent *ev)
{
    if ((ev->type() == QEvent::FocusIn || ev->type() == QEvent::MouseButtonPress) && (obj == ricw || obj == codw)) {
        chiaro();
        coloraGiallo(static_cast<QWidget *>(obj));
    }
    return FinestraElenco::eventFilter(obj, ev);
}

void sta02::primaDellaRicerca(int i)
{
    chiaro();
    coloraGiallo(i == 0 ? ricw : codw);
    perCodice_ = i == 1;
    ordine_ = perCodice_ ? QStringLiteral("numart") : QStringLiteral("desart");
}

void sta02::rigaConfermata(const Row &riga)
{
    const QString codart = rtrim(riga.text(QStringLiteral("codart")));
    contesto().codice_articolo = QStringLiteral("0");
    if (codart.isEmpty())
        return;
    contesto().codice_articolo = codart;
    registro().mostra<art03>(this, items::CodiceArticolo{codart});
}

void sta02::stampa()
{
    if (messaggio(DomandaStampaVendite, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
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
    auto righe = statistics::righeVendite(*db, *condizione, ordine_);
    if (!righe) {
        errore(righe.error());
        return;
    }
    TestataVendite t;
    t.societa = contesto().descrizione_societa.value();
    t.gruppo = periodo_.gruppo.isEmpty() ? statistics::TuttiGruppi : periodo_.gruppo;
    t.periodo = Label1->text();
    t.quantita = totcow->text();
    t.valoreCosto = totscw->text();
    t.valoreVendita = Txttot->text();
    t.ricarica = ricmed->text();
    LavoroStampa lavoro;
    lavoro.titolo = QStringLiteral("Totali per articolo");
    auto s = apriStampante({}, lavoro);
    if (!s) {
        messaggio(s.error(), Icona::Informazione);
        return;
    }
    stampaVenditeArticoli(**s, *righe, t, QDate::currentDate());
    if (Status fatto = (*s)->fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

void sta02::esporta_articoli()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto righe = statistics::righeEsportazione(*db, commesso_, ordine_);
    if (!righe) {
        errore(righe.error());
        return;
    }
    const QString percorso = percorsi::daWindows(FileArticoliB);
    // The folder is the program's own: made when missing, so only a folder
    // that cannot be written stops the export.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    if (Status s = statistics::scriviCartellaArticoli(percorso, Label1->text(), *righe); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    if (!fogli::apri(percorso))
        messaggio(QStringLiteral("Il foglio è stato salvato in ") + QDir::toNativeSeparators(percorso)
                      + QStringLiteral("\nma non è stato possibile aprirlo"),
                  Icona::Avviso);
}

} // namespace vesk
