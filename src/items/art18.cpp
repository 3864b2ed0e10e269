#include "items/art18.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "items/art06.h"
#include "items/art17.h"
#include "items/elenco_giacenze.h"
#include "items/strada_barcode.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

QList<RicercaElenco> ricercheArt18()
{
    using Finestra = art18;
    return {{{VESK_CASELLA(codw), {}, u"Per Codice"}, QStringLiteral("codart")},
            {{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("desart")},
            {{VESK_CASELLA(forw), {}, u"Ricerca per Fornitore"}, QStringLiteral("desfor")}};
}

} // namespace

DefinizioneElenco art18::definizione(const art18 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("articoli");
    d.condizione = items::condizioneInventario({}).sql;
    d.parametri = [w] { return items::condizioneInventario(w->selezione_).valori; };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1500},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("umart"), QStringLiteral("UM"), 350},
                 {QStringLiteral("imbart"), QStringLiteral("Imballo"), 600},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 3000},
                 {QStringLiteral("qgia"), QStringLiteral("Q.Gia."), 1000},
                 {QStringLiteral("codafo"), QStringLiteral("CodArtFo"), 800},
                 {QStringLiteral("desgru"), QStringLiteral("Gruppo"), 1000}};
    d.ordine = items::campoOrdineInventario(items::SelezioneInventario{}.ordine);
    d.margine = 250;
    return d;
}

art18::art18(QWidget *parent) : ElencoGiacenze(definizione(this), ricercheArt18(), parent)
{
    setWindowTitle(QStringLiteral("Controllo Giacenze"));
    costruisciRicerche();
    flex1 = griglia();
    deslisw = items::intestazioneGiacenze(this, corpo());
    items::totaliGiacenze(this, corpo(), {{&tacqw, u"tacqw", QStringLiteral("Numero Articoli")},
                                          {&tgiaw, u"tgiaw", QStringLiteral("Giacenze")}});

    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti()->addWidget(Command3);
    pulsanti()->addWidget(Command4);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    connect(Command3, &QPushButton::clicked, this, &art18::barcode);
    connect(Command4, &QPushButton::clicked, this, &art18::stampa);
    connect(Cmdesc, &QPushButton::clicked, this, &art18::esci);
    // A click in a search box marks it as the one in use.
    for (QLineEdit *box : {codw, ricw, forw})
        box->installEventFilter(this);
}

bool art18::carica()
{
    contesto().tabella_lavoro = QStringLiteral("articoli");
    // The list names no price list: the one chosen last elsewhere is not
    // this list's, so the description stays blank.
    deslisw->setText(QString(25, QLatin1Char(' ')) + QStringLiteral(" T U T T I "));
    return FinestraElenco::carica();
}

void art18::seleziona(const items::SelezioneInventario &selezione)
{
    selezione_ = selezione;
    impostaOrdine(items::campoOrdineInventario(selezione.ordine));
    for (QLineEdit *box : {codw, ricw, forw}) {
        const QSignalBlocker blocco(box);
        box->clear();
        coloreNormale(box);
    }
    daCapo();
}

bool art18::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::MouseButtonPress) {
        for (QLineEdit *box : {codw, ricw, forw})
            coloreNormale(box);
        if (auto *box = qobject_cast<QLineEdit *>(obj))
            coloraGiallo(box);
    }
    return ElencoGiacenze::eventFilter(obj, ev);
}

void art18::primaDellaRicerca(int i)
{
    for (QLineEdit *box : {codw, ricw, forw})
        coloreNormale(box);
    coloraGiallo(casellaRicerca(i));
}

void art18::dopoLettura()
{
    if (modello()->rowCount() > 0 && !flex1->currentIndex().isValid())
        flex1->setCurrentIndex(modello()->index(0, 0));
    caltot();
}

// The number of the rows shown and their stock, counted exactly and
// rounded when shown; an empty list shows none.
void art18::caltot()
{
    const auto t = items::totaliMostrati(*this);
    tacqw->setText(t ? formatta(Decimal::fromInt(t->articoli), MascheraImporto) : QString());
    tgiaw->setText(t ? formatta(t->giacenza, MascheraImporto) : QString());
}

void art18::barcode() { apriBarcodeArticolo(this, rigaCorrente()); }

void art18::stampa()
{
    const QList<Row> righe = righeMostrate();
    const auto condizione = items::condizioneMostrata(*this);
    if (!condizione)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    // The barcodes as they stand now: those added meanwhile are printed.
    auto barcode = items::barcodeInventario(*db, *condizione);
    if (!barcode) {
        errore(barcode.error());
        return;
    }
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("LISTA ARTICOLI PER INVENTARIO"), 1});
    if (!lavoro) {
        messaggio(lavoro.error(), Icona::Avviso);
        return;
    }
    Stampa &s = **lavoro;
    items::stampaListaInventario(s, righe, *barcode, tacqw->text(), tgiaw->text(),
                                 contesto().descrizione_societa.value(), QDate::currentDate());
    if (auto fatto = s.fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

void art18::esci()
{
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    registro().mostra(art17::nome, apertaDa);
}

} // namespace vesk
