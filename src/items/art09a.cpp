#include "items/art09a.h"

#include "items/elenco_giacenze.h"
#include "items/strada_barcode.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "items/art06.h"
#include "items/contesto_articoli.h"
#include "items/stampa_scorta.h"
#include "suppliers/contesto_fornitori.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

// The items at or below their minimum stock (an empty counter counts 0),
// then the selection, each part switched on by a bound flag.
const QString CondizioneScorta = QStringLiteral(
    "COALESCE(scomin, 0) <> 0 AND COALESCE(scomin, 0) >= COALESCE(qgia, 0)"
    " AND (? = 0 OR codart >= ?) AND (? = 0 OR codart <= ?) AND (? = 0 OR tipart = ?)"
    " AND (? = 0 OR desfor = ?)");

// The field each search box starts the list at, in the boxes' order.
const QString CampiRicerca[] = {QStringLiteral("codart"), QStringLiteral("desfor"), QStringLiteral("desart")};

QList<RicercaElenco> ricercheArt09a()
{
    using Finestra = art09a;
    return {{{VESK_CASELLA(codw), {}, u"Per Codice"}, CampiRicerca[0]},
            {{VESK_CASELLA(forw), {}, u"Ricerca per Fornitore"}, CampiRicerca[1]},
            {{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, CampiRicerca[2]}};
}

QString parolaSelezione(const QString &posizione)
{
    if (posizione == QStringLiteral("1"))
        return QStringLiteral(" Listino");
    if (posizione == QStringLiteral("2"))
        return QStringLiteral(" No Listino ");
    return QStringLiteral(" T U T T I ");
}

QString totale(Decimal v) { return formatta(v, QStringLiteral("###,##0.00")); }

} // namespace

DefinizioneElenco art09a::definizione(const art09a *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("articoli");
    d.condizione = CondizioneScorta;
    d.parametri = [w] { return w->parametri(); };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1500},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("umart"), QStringLiteral("UM"), 350},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 2500},
                 {QStringLiteral("qinv"), QStringLiteral("Q.Inv."), 700},
                 {QStringLiteral("qacq"), QStringLiteral("Q.Acq."), 700},
                 {QStringLiteral("qres"), QStringLiteral("Q.Res."), 700},
                 {QStringLiteral("qven"), QStringLiteral("Q.Ven."), 700},
                 {QStringLiteral("qgia"), QStringLiteral("Q.Gia."), 700},
                 {QStringLiteral("scomin"), QStringLiteral("ScortaM"), 800},
                 {QStringLiteral("ivart"), QStringLiteral("Iva"), 300},
                 {QStringLiteral("valgia"), QStringLiteral("Valore"), 1000}};
    d.ordine = QStringLiteral("codart");
    d.margine = 250;
    return d;
}

art09a::art09a(QWidget *parent) : ElencoGiacenze(definizione(this), ricercheArt09a(), parent)
{
    setWindowTitle(QStringLiteral("Controllo Giacenze"));
    costruisciRicerche();
    flex1 = griglia();
    deslisw = items::intestazioneGiacenze(this, corpo());
    items::totaliGiacenze(this, corpo(), {{&tgiaw, u"tgiaw", QStringLiteral("Giacenze")},
                                          {&tacqw, u"tacqw", QStringLiteral("Acquisti")},
                                          {&tresw, u"tresw", QStringLiteral("Resi")},
                                          {&tvenw, u"tvenw", QStringLiteral("Vendite")}});

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa"));
    pulsanti()->addWidget(Command3);
    pulsanti()->addWidget(Command4);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &art09a::barcode);
    connect(Command4, &QPushButton::clicked, this, &art09a::stampa);
}

bool art09a::carica()
{
    contesto().tabella_lavoro = QStringLiteral("articoli");
    mostraSelezione();
    return FinestraElenco::carica();
}

void art09a::seleziona(const items::SelezioneGiacenze &selezione)
{
    selezione_ = selezione;
    for (QLineEdit *box : {codw, forw, ricw}) {
        const QSignalBlocker blocco(box);
        box->clear();
        coloreNormale(box);
    }
    mostraSelezione();
    cerca(0);
    // The list as the selection gives it: no search typed yet.
    coloreNormale(codw);
}

QVariantList art09a::parametri() const
{
    const items::SelezioneGiacenze &s = selezione_;
    const QString dal = rtrim(s.dal);
    const bool conAl = !s.al.isEmpty() && !s.al.startsWith(QLatin1Char(' '));
    const QString posizione = s.posizione.trimmed();
    const bool perPosizione = posizione == QStringLiteral("1") || posizione == QStringLiteral("2");
    const bool perFornitore = !rtrim(s.fornitore).isEmpty();
    return {dal.isEmpty() ? 0 : 1, dal, conAl ? 1 : 0, rtrim(s.al), perPosizione ? 1 : 0, posizione,
            perFornitore ? 1 : 0, items::fornitoreArticoli(s.fornitore)};
}

void art09a::mostraSelezione()
{
    // The price list another window chose last is not this list's: the
    // description stays blank.
    deslisw->setText(QString(25, QLatin1Char(' ')) + parolaSelezione(selezione_.posizione.trimmed()));
}

void art09a::primaDellaRicerca(int i)
{
    for (QLineEdit *box : {codw, forw, ricw})
        coloreNormale(box);
    coloraGiallo(casellaRicerca(i));
}

void art09a::dopoLettura() { caltot(); }

// The totals of the rows shown, summed exactly and rounded when shown.
void art09a::caltot()
{
    const auto t = items::totaliMostrati(*this);
    const std::pair<QLineEdit *, Decimal> caselle[] = {{tgiaw, t ? t->giacenza : Decimal()},
                                                       {tacqw, t ? t->acquisti : Decimal()},
                                                       {tvenw, t ? t->vendite : Decimal()},
                                                       {tresw, t ? t->resi : Decimal()}};
    for (const auto &[casella, valore] : caselle)
        casella->setText(t ? totale(valore) : QString());
}

void art09a::barcode() { apriBarcodeArticolo(this, rigaCorrente()); }

void art09a::stampa()
{
    const QList<Row> righe = righeMostrate();
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("CONTROLLO GIACENZE"), 1});
    if (!lavoro) {
        messaggio(lavoro.error(), Icona::Avviso);
        return;
    }
    Stampa &s = **lavoro;
    items::stampaScortaMinima(s, righe, selezione_.posizione,
                              contesto().descrizione_societa.value(), QDate::currentDate());
    if (auto fatto = s.fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

} // namespace vesk
