#include "items/art06.h"

#include "items/codici_articolo.h"
#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "items/servizi_listini.h"
#include "suppliers/contesto_fornitori.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

constexpr int RicercaCodiceArt06 = 0;

QList<RicercaElenco> ricercheArt06()
{
    using Finestra = art06;
    return {{{VESK_CASELLA(codw), {}, u"Per Codice"}, QStringLiteral("codart")},
            {{VESK_CASELLA(gruw), {}, u"Ricerca per cod.art.Fornitore"}, QStringLiteral("codafo")},
            {{VESK_CASELLA(forw), {}, u"Ricerca per Fornitore"}, QStringLiteral("desfor")},
            {{VESK_CASELLA(ricw), {}, u"Ricerca alfabetica"}, QStringLiteral("desart")}};
}

// What the heading says of the price-list position.
QString testoFiltroArt06(const QString &filtro)
{
    // The list description the dialog leaves blank, 25 characters.
    const QString descrizione(25, QLatin1Char(' '));
    if (filtro == QStringLiteral("1"))
        return descrizione + QStringLiteral(" In Listino");
    if (filtro == QStringLiteral("2"))
        return descrizione + QStringLiteral(" Fuori Listino ");
    return descrizione + QStringLiteral(" T U T T I ");
}

// A group description counts as none when its first three characters
// are blanks.
bool gruppoScelto(const QString &gruppo) { return !gruppo.left(3).trimmed().isEmpty(); }

// Draws the rows of secondary items in bold, in the colour of an active
// title bar, while the list is as its load made it.
class MarcaSecondari : public QStyledItemDelegate {
public:
    MarcaSecondari(ModelloElenco *modello, const bool *attiva, QObject *parent)
        : QStyledItemDelegate(parent), modello_(modello), attiva_(attiva)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (!*attiva_ || i.row() >= modello_->rowCount() ||
            modello_->riga(i.row()).integer(QStringLiteral("prisec")) != 2)
            return;
        o->font.setBold(true);
        const QColor titolo = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
        o->palette.setColor(QPalette::Text, titolo);
        o->palette.setColor(QPalette::HighlightedText, titolo.lighter(180));
    }

private:
    ModelloElenco *modello_;
    const bool *attiva_;
};

} // namespace

// One fixed condition serves the load and every search: each part of the
// selection is switched on by a bound flag, and every value is bound.
DefinizioneElenco art06::definizione(const art06 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("articoli");
    d.condizione = QStringLiteral("(? = 0 OR (tipart = ? AND codart >= ?)) AND (? = 0 OR desgru = ?)"
                                  " AND (? = 0 OR prisec = ?)");
    d.parametri = [w] { return w->condizione(); };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1800},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3400},
                 {QStringLiteral("umart"), QStringLiteral("UM"), 400},
                 {QStringLiteral("imbart"), QStringLiteral("Imb"), 400, Formato::Intero},
                 {QStringLiteral("ivart"), QStringLiteral("Iva"), 400},
                 {QStringLiteral("codafo"), QStringLiteral("ArtFor"), 700},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 2600},
                 {QStringLiteral("cofart"), QStringLiteral("Costo"), 1000, Formato::Numero},
                 {QStringLiteral("desgru"), QStringLiteral("Gruppo"), 2000},
                 {QStringLiteral("prisec"), QStringLiteral("Pri/Sec"), 300, Formato::Intero},
                 {QStringLiteral("codarpri"), QStringLiteral("Art.Primario"), 1500}};
    d.ordine = QStringLiteral("codart");
    return d;
}

art06::art06(QWidget *parent) : FinestraElenco(definizione(this), ricercheArt06(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Articoli"));
    costruisciRicerche();
    flex1 = griglia();
    flex1->setItemDelegate(new MarcaSecondari(modello(), &marcaSecondari_, flex1));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Articoli selezionati"));
    deslisw = kit::casella(this, u"deslisw");
    deslisw->setReadOnly(true);
    deslisw->setFocusPolicy(Qt::NoFocus);
    auto *intestazione = new QHBoxLayout;
    intestazione->addWidget(Label1);
    intestazione->addWidget(deslisw, 1);
    corpo()->insertLayout(0, intestazione);
    costruisciPulsanti();
}

void art06::costruisciPulsanti()
{
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Cambia"), QStringLiteral("Cambia Listino / Fuori Listino"));
    command2 = kit::pulsante(this, u"command2", QStringLiteral("Nuovo"), QStringLiteral("Nuovo Articolo"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Visualizza/Modifica"),
                             QStringLiteral("Visualizza/mdifica Articolo"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Creazione Listini"), QStringLiteral("Creazione Listini"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
    Command7 = kit::pulsante(this, u"Command7", QStringLiteral("Gestione Listini"), QStringLiteral("Gestione Listini"));
    Command8 = kit::pulsante(this, u"Command8", QStringLiteral("Listini Fornitori"), QStringLiteral("Listini Fornitori"));
    Command9 = kit::pulsante(this, u"Command9", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
    Command10 = kit::pulsanteImmagine(this, u"Command10", QStyle::SP_DriveNetIcon,
                                      QStringLiteral("Trasmissione variazioni articoli ai punti vendita"));
    for (QPushButton *p : {Command1, command2, Command3, Command4, Command5, Command6, Command7, Command8})
        pulsanti()->addWidget(p);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command10);
    pulsanti()->addWidget(Command9);

    connect(Command1, &QPushButton::clicked, this, &art06::cambia);
    connect(command2, &QPushButton::clicked, this, &art06::nuovo);
    connect(Command3, &QPushButton::clicked, this, &art06::barcode);
    connect(Command4, &QPushButton::clicked, this, &art06::visualizza);
    connect(Command5, &QPushButton::clicked, this, &art06::creazioneListini);
    connect(Command6, &QPushButton::clicked, this, &art06::elimina);
    connect(Command7, &QPushButton::clicked, this, &art06::gestioneListini);
    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    connect(Command10, &QPushButton::clicked, this, [this] {
        const auto &trasmetti = items::serviziListini().trasmettiVariazioni;
        Q_ASSERT(trasmetti);
        if (trasmetti)
            trasmetti(this);
    });
}

bool art06::carica()
{
    contesto().tabella_lavoro = QStringLiteral("articoli");
    codiceIniziale_ = contesto().codice_articolo.trimmed();
    marcaSecondari_ = true;
    mostraIntestazione();
    return FinestraElenco::carica();
}

void art06::seleziona(const SelezioneArticoli &selezione)
{
    // A new selection starts from the session's current item, as a list
    // opened afresh does.
    selezione_ = selezione;
    scelta_.reset();
    ricostruisci();
}

QVariantList art06::condizione() const
{
    const bool perListino = selezione_.filtro.trimmed() == QStringLiteral("1") ||
                            selezione_.filtro.trimmed() == QStringLiteral("2");
    const bool perGruppo = gruppoScelto(selezione_.gruppo);
    return {perListino ? 1 : 0,
            selezione_.filtro.trimmed(),
            codiceIniziale_,
            perGruppo ? 1 : 0,
            selezione_.gruppo.trimmed(),
            selezione_.prisec != 0 ? 1 : 0,
            selezione_.prisec};
}

void art06::mostraIntestazione() { deslisw->setText(testoFiltroArt06(selezione_.filtro.trimmed())); }

// The list as on opening: the search boxes emptied (their texts no
// longer apply), the code order from the first row of the selection.
void art06::ricostruisci()
{
    contesto().tabella_lavoro = QStringLiteral("articoli");
    // "Listino" and "Fuori Listino" start at the item chosen last in this
    // list, or at the session's current item when none was chosen here.
    codiceIniziale_ = scelta_ ? scelta_->text(QStringLiteral("codart")) : contesto().codice_articolo.trimmed();
    for (QLineEdit *box : {codw, gruw, forw, ricw}) {
        const QSignalBlocker blocco(box);
        box->clear();
        coloreNormale(box);
    }
    mostraIntestazione();
    ricostruendo_ = true;
    cerca(RicercaCodiceArt06);
    ricostruendo_ = false;
    marcaSecondari_ = true;
    flex1->viewport()->update();
}

void art06::cambia()
{
    selezione_.filtro = selezione_.filtro.trimmed() == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1");
    ricostruisci();
}

void art06::primaDellaRicerca(int i)
{
    if (ricostruendo_)
        return;
    marcaSecondari_ = false;
    contesto().tabella_lavoro = QStringLiteral("ARTICOLI");
    for (QLineEdit *box : {codw, gruw, forw, ricw})
        coloreNormale(box);
    coloraGiallo(casellaRicerca(i));
}

void art06::dopoLettura() { flex1->viewport()->update(); }

void art06::aggiorna()
{
    marcaSecondari_ = false;
    rileggiSulPosto(QStringLiteral("codart"));
}

void art06::modificheAltrui() { aggiorna(); }

// ---------------------------------------------------------------- choice

void art06::rigaCliccata(const Row &riga)
{
    scelta_ = riga;
    for (QLineEdit *box : {codw, gruw, forw, ricw})
        coloreNormale(box);
}

void art06::rigaConfermata(const Row &riga)
{
    scelta_ = riga;
    visualizza();
}

bool art06::scegliRigaAttuale()
{
    if (const auto riga = rigaCorrente())
        scelta_ = *riga;
    return scelta_.has_value() && !scelta_->text(QStringLiteral("codart")).trimmed().isEmpty();
}

// The working-context values the next window reads, from the chosen row
// (an empty or unreadable package or cost counts as 0).
void art06::consegnaScelta() const
{
    if (!scelta_)
        return;
    const Row &r = *scelta_;
    contesto().codice_articolo = r.text(QStringLiteral("codart")).leftJustified(15, QLatin1Char(' '), true);
    auto &articoli = contesto<ContestoArticoli>();
    articoli.descrizione_articolo = r.text(QStringLiteral("desart"));
    articoli.unita_misura_acquisto = r.text(QStringLiteral("umart"));
    articoli.imballo_articolo = int(r.integer(QStringLiteral("imbart")));
    articoli.codice_fornitore_articolo = r.text(QStringLiteral("codafo"));
    articoli.costo_articolo = r.decimal(QStringLiteral("cofart"));
    articoli.descrizione_gruppo = r.text(QStringLiteral("desgru"));
    contesto<ContestoAdmin>().codice_iva = r.text(QStringLiteral("ivart"));
    contesto<ContestoFornitori>().descrizione_fornitore = r.text(QStringLiteral("desfor"));
}

void art06::apri(const QString &nome)
{
    consegnaScelta();
    // A window left open for another item loads again for this one.
    registro().chiudi(nome);
    registro().mostra(nome, this);
}

void art06::nuovo()
{
    registro().chiudi(QStringLiteral("art03a"));
    registro().mostra(QStringLiteral("art03a"), this);
}

void art06::visualizza()
{
    if (!scegliRigaAttuale()) {
        messaggio(ArticoloNonScelto, Icona::Errore);
        return;
    }
    consegnaScelta();
    registro().chiudi(QStringLiteral("art03"));
    registro().mostraCon(QStringLiteral("art03"), this,
                         items::CodiceArticolo{scelta_->text(QStringLiteral("codart")).trimmed()});
}

void art06::barcode()
{
    const auto riga = rigaCorrente();
    if (!riga)
        return;
    scelta_ = *riga;
    apriBarcodeArticolo(this, *riga);
}

bool art06::listiniPronti()
{
    if (!scegliRigaAttuale()) {
        messaggio(ArticoloNonScelto, Icona::Errore);
        return false;
    }
    if (scelta_->text(QStringLiteral("desart")).trimmed().isEmpty()) {
        messaggio(DescrizioneMancanteListini, Icona::Errore);
        return false;
    }
    return true;
}

void art06::creazioneListini()
{
    if (listiniPronti())
        apri(QStringLiteral("lis05"));
}

void art06::gestioneListini()
{
    if (listiniPronti())
        apri(QStringLiteral("lis04"));
}

void art06::elimina()
{
    if (!scegliRigaAttuale()) {
        messaggio(ArticoloNonScelto, Icona::Errore);
        return;
    }
    if (messaggio(items::DomandaEliminaArticolo, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const auto esito = items::eliminaArticolo(*db, scelta_->text(QStringLiteral("codart")));
    if (!esito) {
        messaggio(items::ArticoloMovimentato + QLatin1Char('\n') + esito.error(), Icona::Errore);
        return;
    }
    switch (*esito) {
    case items::Eliminazione::Movimentato:
        messaggio(items::ArticoloMovimentato, Icona::Errore);
        return;
    case items::Eliminazione::Scomparso:
        messaggio(items::ArticoloScomparso, Icona::Errore);
        break;
    case items::Eliminazione::Eliminato:
        break;
    }
    scelta_.reset();
    aggiorna();
}

// ---------------------------------------------------------------- keys

bool art06::eventFilter(QObject *obj, QEvent *ev)
{
    // Enter in a grid with no row: the item chosen before, if any.
    if (obj == flex1 && eInvio(ev) && !rigaCorrente()) {
        visualizza();
        return true;
    }
    return FinestraElenco::eventFilter(obj, ev);
}

} // namespace vesk
