#include "items/art09.h"
#include "items/elenco_giacenze.h"

#include "items/strada_barcode.h"

#include "core/contesto.h"
#include "core/fogli.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/art06.h"
#include "items/contesto_articoli.h"
#include "items/esporta_giacenze.h"
#include "items/giacenze.h"
#include "items/stampa_giacenze.h"
#include "suppliers/contesto_fornitori.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

enum RicercaArt09 { PerDescrizione, PerCodice, PerFornitore };

QList<RicercaElenco> ricercheArt09()
{
    using Finestra = art09;
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("desart")},
            {{VESK_CASELLA(codw), {}, u"Per Codice"}, QStringLiteral("codart")},
            {{VESK_CASELLA(forw), {}, u"Ricerca per Fornitore"}, QStringLiteral("desfor")}};
}

// The selection text: the current list's description (blank here, 25
// characters) and the price-list position.
QString testoSelezioneArt09(const QString &posizione)
{
    const QString descrizione(25, QLatin1Char(' '));
    if (posizione == QStringLiteral("1"))
        return descrizione + QStringLiteral(" Listino");
    if (posizione == QStringLiteral("2"))
        return descrizione + QStringLiteral(" No Listino ");
    return descrizione + QStringLiteral(" T U T T I ");
}

bool conPosizione(const QString &p) { return p == QStringLiteral("1") || p == QStringLiteral("2"); }
bool conUltimo(const QString &al) { return !al.isEmpty() && !al.startsWith(QLatin1Char(' ')); }

} // namespace

// One fixed condition serves every selection: each part of
// items::condizioneGiacenze is switched on by a bound flag, with the same
// tests and the same bound values.
DefinizioneElenco art09::definizione(const art09 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("articoli");
    d.condizione = QStringLiteral("codart IS NOT NULL AND (? = 0 OR codart >= ?) AND (? = 0 OR codart <= ?)"
                                  " AND (? = 0 OR tipart = ?) AND (? = 0 OR desfor = ?)"
                                  " AND (? <> '5' OR COALESCE(qgia, 0) <> 0) AND (? <> '6' OR COALESCE(qgia, 0) = 0)");
    d.parametri = [w] { return w->condizione(); };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1500},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("umart"), QStringLiteral("UM"), 350},
                 {QStringLiteral("imbart"), QStringLiteral("Imb"), 500},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 2300},
                 {QStringLiteral("qinv"), QStringLiteral("Q.Inv."), 800},
                 {QStringLiteral("qacq"), QStringLiteral("Q.Acq."), 800},
                 {QStringLiteral("qres"), QStringLiteral("Q.Res."), 600},
                 {QStringLiteral("qven"), QStringLiteral("Q.Ven."), 800},
                 {QStringLiteral("qgia"), QStringLiteral("Q.Gia."), 800},
                 {QStringLiteral("ivart"), QStringLiteral("Iva"), 300},
                 {QStringLiteral("valgia"), QStringLiteral("Valore"), 1000}};
    d.ordine = QStringLiteral("codart");
    d.margine = 250;
    return d;
}

art09::art09(QWidget *parent) : ElencoGiacenze(definizione(this), ricercheArt09(), parent)
{
    setWindowTitle(QStringLiteral("Controllo Giacenze"));
    costruisciRicerche();
    flex1 = griglia();
    QFont times(QStringLiteral("Times New Roman"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Giacenze Articoli"));
    Label1->setFont(times);
    deslisw = kit::casella(this, u"deslisw");
    deslisw->setFont(times);
    deslisw->setReadOnly(true);
    deslisw->setFocusPolicy(Qt::NoFocus);
    auto *intestazione = new QHBoxLayout;
    intestazione->addWidget(Label1);
    intestazione->addWidget(deslisw, 1);
    corpo()->insertLayout(0, intestazione);

    const std::tuple<QGroupBox **, QLineEdit **, const char16_t *, const char16_t *, QString> totali[] = {
        {&Frame1, &tgiaw, u"Frame1", u"tgiaw", QStringLiteral("Giacenze")},
        {&Frame2, &tacqw, u"Frame2", u"tacqw", QStringLiteral("Acquisti")},
        {&Frame3, &tvenw, u"Frame3", u"tvenw", QStringLiteral("Vendite")},
        {&Frame4, &tresw, u"Frame4", u"tresw", QStringLiteral("Resi")}};
    auto *riga = new QHBoxLayout;
    for (const auto &[cornice, casella, nomeCornice, nomeCasella, titolo] : totali) {
        *cornice = kit::cornice(this, nomeCornice, titolo);
        *casella = kit::casella(*cornice, nomeCasella);
        (*casella)->setReadOnly(true);
        (*casella)->setFocusPolicy(Qt::NoFocus);
        (*casella)->setAlignment(Qt::AlignRight);
        (new QHBoxLayout(*cornice))->addWidget(*casella);
        riga->addWidget(*cornice);
    }
    corpo()->insertLayout(corpo()->count() - 1, riga);

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Cambia"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Esporta in Excel"), QStringLiteral("Esporta in Excel"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    for (QPushButton *p : {Command1, Command2, Command3, Command4})
        pulsanti()->addWidget(p);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    connect(Command1, &QPushButton::clicked, this, &art09::cambia);
    connect(Command2, &QPushButton::clicked, this, &art09::esporta);
    connect(Command3, &QPushButton::clicked, this, &art09::barcode);
    connect(Command4, &QPushButton::clicked, this, &art09::stampa);
    connect(Cmdesc, &QPushButton::clicked, this, &QWidget::close);
}

bool art09::carica()
{
    contesto().tabella_lavoro = QStringLiteral("articoli");
    deslisw->setText(testoSelezioneArt09(selezione_.posizione));
    return FinestraElenco::carica();
}

void art09::seleziona(const items::SelezioneGiacenze &selezione)
{
    selezione_ = selezione;
    ricostruisci();
}

QVariantList art09::condizione() const
{
    const items::SelezioneGiacenze &s = selezione_;
    return {rtrim(s.dal).isEmpty() ? 0 : 1, s.dal,
            conUltimo(s.al) ? 1 : 0, s.al,
            conPosizione(s.posizione) ? 1 : 0, s.posizione,
            rtrim(s.fornitore).isEmpty() ? 0 : 1, items::fornitoreArticoli(s.fornitore),
            s.stato, s.stato};
}

// The list as on opening: the search boxes emptied (their texts no
// longer apply), from the first row of the selection in code order.
void art09::ricostruisci()
{
    contesto().tabella_lavoro = QStringLiteral("articoli");
    for (QLineEdit *box : {ricw, codw, forw}) {
        const QSignalBlocker blocco(box);
        box->clear();
        coloreNormale(box);
    }
    deslisw->setText(testoSelezioneArt09(selezione_.posizione));
    ricostruendo_ = true;
    cerca(PerCodice);
    ricostruendo_ = false;
}

void art09::primaDellaRicerca(int i)
{
    if (ricostruendo_)
        return;
    for (QLineEdit *box : {ricw, codw, forw})
        coloreNormale(box);
    coloraGiallo(casellaRicerca(i));
}

void art09::dopoLettura()
{
    if (modello()->rowCount() > 0 && !flex1->currentIndex().isValid())
        flex1->setCurrentIndex(modello()->index(0, 0));
    mostraTotali();
}

// The totals of the rows shown, summed exactly and rounded once here; a
// list with no rows shows none.
void art09::mostraTotali()
{
    const auto totali = items::totaliMostrati(*this);
    const std::pair<QLineEdit *, Decimal> caselle[] = {{tgiaw, totali ? totali->giacenza : Decimal()},
                                                       {tacqw, totali ? totali->acquisti : Decimal()},
                                                       {tvenw, totali ? totali->vendite : Decimal()},
                                                       {tresw, totali ? totali->resi : Decimal()}};
    for (const auto &[casella, valore] : caselle)
        casella->setText(totali ? formatta(valore, MascheraImporto) : QString());
}

void art09::cambia()
{
    selezione_.posizione = selezione_.posizione == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1");
    ricostruisci();
}

void art09::barcode()
{
    const auto riga = rigaCorrente();
    if (!riga)
        return;
    apriBarcodeArticolo(this, *riga);
}

void art09::stampa()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const auto condizione = items::condizioneMostrata(*this);
    if (!condizione)
        return;
    if (Status s = items::stampaGiacenze(*db, *condizione, selezione_.posizione, contesto().descrizione_societa.value());
        !s)
        messaggio(s.error(), Icona::Errore);
}

void art09::esporta()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const auto condizione = items::condizioneMostrata(*this);
    if (!condizione)
        return;
    const auto percorso = items::esportaGiacenze(*db, *condizione);
    if (!percorso) {
        messaggio(percorso.error(), Icona::Errore);
        return;
    }
    // The user is told where the workbook is, and whether it could be
    // opened for him.
    const bool aperto = fogli::apri(*percorso);
    const QString salvato = QStringLiteral("Elaborazione terminata\nIl foglio è stato salvato in ") +
                            QDir::toNativeSeparators(*percorso);
    if (aperto)
        messaggio(salvato, Icona::Informazione);
    else
        messaggio(salvato + QStringLiteral("\nma non è stato possibile aprirlo"), Icona::Avviso);
}

} // namespace vesk
