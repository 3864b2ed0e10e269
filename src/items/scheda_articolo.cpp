// The controls, the layout and the shared behaviour of the item cards.

#include "items/scheda_articolo.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tasti.h"
#include "items/articoli.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString SuggerimentoPosizione = QStringLiteral("Posizione del prodotto in magazzino");
const QString SuggerimentoSconto = QStringLiteral("Inserire SM=Sconto Merci,OM=Omaggio , XX+Y es: 10+1");

// The labels the two cards write differently.
struct Etichette {
    QString data, medio, primario, secondario;
};

Etichette etichette(SchedaArticoloComune::Uso uso)
{
    if (uso == SchedaArticoloComune::Uso::Modifica)
        return {QStringLiteral("Data registraz."), QStringLiteral("C.M.P."), QStringLiteral("Pri."),
                QStringLiteral("Sec.")};
    return {QStringLiteral("Data regis."), QStringLiteral("Costo M.P."), QStringLiteral("Primario"),
            QStringLiteral("Secondario")};
}

// Every box of the card.  Those bound to a column of `articoli` take its
// declared width and are read back through the table; the goods discount,
// the levy, the counters and the average cost are the card's own.
QList<Campo> campiArticolo(const Etichette &e, SchedaArticoloComune::Uso uso)
{
    using Finestra = SchedaArticoloComune;
    return {
        {VESK_CASELLA(codarw), u"codart", u"Codice"},
        {VESK_CASELLA(desarw), u"desart", u"Descrizione Articolo"},
        {VESK_CASELLA(imbarw), u"imbart", u"Imballo", Formato::Intero},
        Campo{VESK_CASELLA(Annocw), u"annoco", u"Anno", Formato::Intero}.conLarghezza(4),
        {VESK_CASELLA(slottw), u"slott", u"Posizione"},
        {VESK_CASELLA(cosbaw), u"cobart", u"Costo Base", Formato::Numero},
        {VESK_CASELLA(sco1w), u"sc1art", u"1° Sconto", Formato::Numero},
        {VESK_CASELLA(sco2w), u"sc2art", u"2° Sconto", Formato::Numero},
        {VESK_CASELLA(sco3w), u"sc3art", u"3° Sconto", Formato::Numero},
        Campo{VESK_CASELLA(smw), {}, u"Sconto M."}.conLarghezza(5),
        {VESK_CASELLA(conaiw), {}, u"Conai"},
        {VESK_CASELLA(cosfiw), u"cofart", u"Costo Finito", Formato::Numero},
        Campo{VESK_CASELLA(qinvw), {}, u"Inventario"}.soloLettura(),
        Campo{VESK_CASELLA(qacqw), {}, u"Acquisto"}.soloLettura(),
        Campo{VESK_CASELLA(qvenw), {}, u"Vendite"}.soloLettura(),
        Campo{VESK_CASELLA(qgiaw), {}, u"Giacenza"}.soloLettura(),
        Campo{VESK_CASELLA(qresw), {}, u"Resi"}.soloLettura(),
        Campo{VESK_CASELLA(valgiaw), {}, u"Valore Giac."}.soloLettura(),
        // The average cost is kept by the card that modifies the item.
        uso == SchedaArticoloComune::Uso::Creazione ? Campo{VESK_CASELLA(cosmpw), {}, e.medio}.soloLettura()
                                                    : Campo{VESK_CASELLA(cosmpw), {}, e.medio},
        {VESK_CASELLA(scominw), u"scomin", u"Scorta Minima", Formato::Numero},
        {VESK_CASELLA(qtariow), u"qtario", u"Q.tà Riordino", Formato::Numero},
        {VESK_CASELLA(dtregw), u"datreg", e.data, Formato::Data},
        {VESK_CASELLA(artfow), u"codafo", u"Cod. Art.Forn."},
        {VESK_CASELLA(codartcliw), u"codartcli", u"C.Art.Clie.D."},
        {VESK_CASELLA(codartcl2w), u"codartcl2", u"C.Art.Clie.C."},
        Campo{VESK_CASELLA(umpriw), u"umpri", u"U.M."}.soloLettura(),
        // The lists: the group and the supplier keep their descriptions,
        // the units, the VAT code and the primary item their codes; the
        // cards read them back themselves.
        Campo{VESK_CASELLA(DBCombo2), {}, u"Gruppo Merceologico"}.daTabella(u"gruppi", u"codgru", u"dscgruppo"),
        Campo{VESK_CASELLA(DBCombo1), {}, u"U.M. Acquisto"}.daTabella(u"unitam", u"coduni", u"dscunita"),
        Campo{VESK_CASELLA(DBCombo5), {}, u"U.M.Vendita"}.daTabella(u"unitam", u"coduni", u"dscunita"),
        Campo{VESK_CASELLA(DBCombo3), {}, u"Fornitore"}.daTabella(u"fornitori", u"codfornitore", u"dscfornitore"),
        Campo{VESK_CASELLA(DBCombo4), {}, u"Aliquota Iva"}.daTabella(u"aliquote", u"codali", u"dscaliquo"),
        Campo{VESK_CASELLA(DBCombo6), {}, u"Articolo primario"}.daTabella(u"articoli", u"codart", u"desart"),
    };
}

// At most `caratteri` typed; a text the card writes itself (a cost in its
// mask) is shown whole.
void limitaDigitazione(QLineEdit *casella, int caratteri)
{
    casella->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(caratteri)), casella));
}

QGridLayout *griglia(QGroupBox *cornice, const QList<std::pair<QString, QWidget *>> &voci)
{
    auto *g = new QGridLayout(cornice);
    kit::righe(g, voci);
    return g;
}

} // namespace

SchedaArticoloComune::SchedaArticoloComune(Uso uso, const QString &nome, QWidget *parent)
    : QWidget(parent), uso_(uso), nome_(nome)
{
    campi_.crea(this, campiArticolo(etichette(uso), uso), schemaProgramma().table(QStringLiteral("articoli")));
    costruisci();
    collega();
    catena_ = {codarw, desarw, DBCombo2, imbarw, Annocw, DBCombo1, Option1, Option4, DBCombo5, DBCombo3, DBCombo4,
               cosbaw, sco1w,  sco2w,    sco3w,  cosfiw, scominw,  qtariow, dtregw,  artfow,   codartcliw, Command2};
    // The modification card passes through the goods discount.
    if (uso_ == Uso::Modifica)
        catena_.insert(catena_.indexOf(cosfiw), smw);
    caselleCosto_ = {cosbaw, sco1w, sco2w, sco3w, smw, conaiw, cosfiw};
    maiGialle_ = {qinvw, qacqw, qvenw, qgiaw, qresw, valgiaw, cosmpw, umpriw};
}

SchedaArticoloComune::~SchedaArticoloComune() = default;

void SchedaArticoloComune::costruisci()
{
    const Etichette e = etichette(uso_);
    for (QLineEdit *c : {cosbaw, sco1w, sco2w, sco3w})
        limitaDigitazione(c, 9);
    slottw->setToolTip(SuggerimentoPosizione);
    smw->setToolTip(SuggerimentoSconto);

    // The group and the supplier are descriptions one may type.
    for (QComboBox *c : {DBCombo2, DBCombo3}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }

    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice"), codarw},
                       {QStringLiteral("Descrizione Articolo"), desarw},
                       {QStringLiteral("Gruppo Merceologico"), DBCombo2},
                       {QStringLiteral("Imballo"), imbarw},
                       {QStringLiteral("Anno"), Annocw}});
    kit::righe(testa, {{QStringLiteral("U.M. Acquisto"), DBCombo1},
                       {QStringLiteral("U.M.Vendita"), DBCombo5},
                       {QStringLiteral("Fornitore"), DBCombo3},
                       {QStringLiteral("Aliquota Iva"), DBCombo4}}, 2);
    v->addLayout(testa);

    framePosizione = kit::cornice(this, u"framePosizione", QStringLiteral("Posizione"));
    Option1 = kit::opzione(framePosizione, u"Option1", QStringLiteral("Listino"));
    Option2 = kit::opzione(framePosizione, u"Option2", QStringLiteral("No Listino"));
    slottw->setParent(framePosizione);
    auto *posizione = new QHBoxLayout(framePosizione);
    for (QWidget *w : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Option2), static_cast<QWidget *>(slottw)})
        posizione->addWidget(w);

    frameGestione = kit::cornice(this, u"frameGestione", QStringLiteral("Gestione"));
    Option3 = kit::opzione(frameGestione, u"Option3", QStringLiteral("Dir."));
    Option4 = kit::opzione(frameGestione, u"Option4", QStringLiteral("Mag."));
    Option5 = kit::opzione(frameGestione, u"Option5", QStringLiteral("Ent."));
    auto *gestione = new QHBoxLayout(frameGestione);
    for (QRadioButton *o : {Option3, Option4, Option5})
        gestione->addWidget(o);

    auto *opzioni = new QHBoxLayout;
    opzioni->addWidget(framePosizione);
    opzioni->addWidget(frameGestione);
    v->addLayout(opzioni);

    frameCosto = kit::cornice(this, u"frameCosto", QStringLiteral("Costo Acquisto"));
    for (QLineEdit *c : {cosbaw, sco1w, sco2w, sco3w, smw, conaiw, cosfiw})
        c->setParent(frameCosto);
    griglia(frameCosto, {{QStringLiteral("Costo Base"), cosbaw}, {QStringLiteral("1° Sconto"), sco1w},
                         {QStringLiteral("2° Sconto"), sco2w}, {QStringLiteral("3° Sconto"), sco3w},
                         {QStringLiteral("Sconto M."), smw}, {QStringLiteral("Conai"), conaiw},
                         {QStringLiteral("Costo Finito"), cosfiw}});

    frameQuantita = kit::cornice(this, u"frameQuantita", QStringLiteral("Quantità Movimentate"));
    for (QLineEdit *c : {qinvw, qacqw, qvenw, qgiaw, qresw, valgiaw, cosmpw})
        c->setParent(frameQuantita);
    griglia(frameQuantita, {{QStringLiteral("Inventario"), qinvw}, {QStringLiteral("Acquisto"), qacqw},
                            {QStringLiteral("Vendite"), qvenw}, {QStringLiteral("Giacenza"), qgiaw},
                            {QStringLiteral("Resi"), qresw}, {QStringLiteral("Valore Giac."), valgiaw},
                            {e.medio, cosmpw}});

    frameControllo = kit::cornice(this, u"frameControllo", QStringLiteral("Controllo"));
    for (QLineEdit *c : {scominw, qtariow, dtregw, artfow, codartcliw, codartcl2w})
        c->setParent(frameControllo);
    grigliaControllo_ = griglia(frameControllo, {{QStringLiteral("Scorta Minima"), scominw},
                                                 {QStringLiteral("Q.tà Riordino"), qtariow},
                                                 {e.data, dtregw},
                                                 {QStringLiteral("Cod. Art.Forn."), artfow},
                                                 {QStringLiteral("C.Art.Clie.D."), codartcliw},
                                                 {QStringLiteral("C.Art.Clie.C."), codartcl2w}});

    auto *riquadri = new QHBoxLayout;
    for (QGroupBox *c : {frameCosto, frameQuantita, frameControllo})
        riquadri->addWidget(c);
    v->addLayout(riquadri);

    frameArticolo = kit::cornice(this, u"frameArticolo", QStringLiteral("Gestione Articolo"));
    pri = kit::opzione(frameArticolo, u"pri", e.primario);
    sec = kit::opzione(frameArticolo, u"sec", e.secondario);
    DBCombo6->setParent(frameArticolo);
    umpriw->setParent(frameArticolo);
    grigliaArticolo_ = new QGridLayout(frameArticolo);
    auto *scelta = new QHBoxLayout;
    scelta->addWidget(pri);
    scelta->addWidget(sec);
    scelta->addStretch();
    grigliaArticolo_->addLayout(scelta, 0, 0, 1, 2);
    kit::righe(grigliaArticolo_, {{QStringLiteral("Articolo primario"), DBCombo6}, {QStringLiteral("U.M."), umpriw}});
    v->addWidget(frameArticolo);

    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    if (uso_ == Uso::Modifica)
        Command5 = kit::pulsanteImmagine(this, u"Command5", QStyle::SP_BrowserReload,
                                         QStringLiteral("Ricalcola Prezzi/Costi"));
    else
        Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola"));
    Cmdann = kit::pulsanteImmagine(this, u"Cmdann", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    pulsanti_ = new QHBoxLayout;
    pulsanti_->addWidget(Command5);
    pulsanti_->addStretch();
    pulsanti_->addWidget(Command2);
    pulsanti_->addWidget(Cmdann);
    v->addLayout(pulsanti_);
}

void SchedaArticoloComune::collega()
{
    connect(Command2, &QPushButton::clicked, this, &SchedaArticoloComune::creo);
    connect(Command5, &QPushButton::clicked, this, [this] { calcola(true); });
    connect(DBCombo1, &QComboBox::activated, this, &SchedaArticoloComune::scegliUnitaAcquisto);
    connect(DBCombo5, &QComboBox::activated, this, &SchedaArticoloComune::scegliUnitaVendita);
    connect(DBCombo4, &QComboBox::activated, this, &SchedaArticoloComune::scegliIva);
    connect(DBCombo6, &QComboBox::activated, this, &SchedaArticoloComune::scegliPrimario);
    connect(DBCombo2, &QComboBox::activated, this, [this](int) {
        chiaro();
        gruppo_ = DBCombo2->currentText();
        coloraGiallo(DBCombo2);
    });
    connect(DBCombo3, &QComboBox::activated, this, [this](int) { fornitore_ = DBCombo3->currentText(); });
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) listino_ = QStringLiteral("1"); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) listino_ = QStringLiteral("2"); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) gestione_ = QStringLiteral("D"); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) gestione_ = QStringLiteral("M"); });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) gestione_ = QStringLiteral("E"); });
    connect(pri, &QRadioButton::toggled, this, [this](bool on) { if (on) primario(); });
    connect(sec, &QRadioButton::toggled, this, [this](bool on) { if (on) secondario(); });
}

bool SchedaArticoloComune::apriArchivio()
{
    if (!apriArchivioSocieta(db_))
        return false;
    return true;
}

bool SchedaArticoloComune::riempiListe()
{
    if (auto r = campi_.riempi(this, db_); !r) {
        errore(r.error());
        return false;
    }
    for (QComboBox *c : {DBCombo2, DBCombo3})
        c->clearEditText();
    return true;
}

void SchedaArticoloComune::preparaTasti()
{
    // The counters, the average cost and the primary's unit never turn
    // yellow: the card's filter runs after the shared one on them.
    for (QWidget *c : maiGialle_)
        c->installEventFilter(this);
    installaTasti(this);
    // Installed after the shared filter, so the card sees Enter first.
    for (QWidget *w : catena_)
        w->installEventFilter(this);
    for (QComboBox *c : {DBCombo2, DBCombo3})
        c->lineEdit()->installEventFilter(this);
    for (QLineEdit *c : caselleCosto_)
        c->installEventFilter(this);
}

void SchedaArticoloComune::chiaro() { kit::chiaro(this); }

void SchedaArticoloComune::ferma(const QString &testo)
{
    messaggio(testo, Icona::Errore);
    chiaro();
}

bool SchedaArticoloComune::controlliIniziali(const QString &descrizioneMancante)
{
    if (scheda::vuoto(desarw->text())) {
        ferma(descrizioneMancante);
        coloraGiallo(desarw);
        return false;
    }
    if (!controlla(scheda::vuoto(codarw->text()), scheda::MancaCodice) ||
        !controlla(scheda::vuoto(codiceIva_), scheda::MancaIva))
        return false;
    const auto finito = leggiNumero(cosfiw->text());
    if (!finito) {
        kit::rifiuta(this, scheda::nonNumero(QStringLiteral("Costo Finito")), cosfiw);
        return false;
    }
    return controlla(*finito == 0, scheda::CostoZero);
}

bool SchedaArticoloComune::controlla(bool manca, const QString &testo)
{
    if (manca)
        ferma(testo);
    return !manca;
}

QLineEdit *SchedaArticoloComune::casellaCosto(items::CasellaCosto casella) const
{
    switch (casella) {
    case items::CasellaCosto::Base: return cosbaw;
    case items::CasellaCosto::Sconto1: return sco1w;
    case items::CasellaCosto::Sconto2: return sco2w;
    case items::CasellaCosto::Sconto3: return sco3w;
    case items::CasellaCosto::ScontoMerce: return smw;
    case items::CasellaCosto::Conai: return conaiw;
    case items::CasellaCosto::Medio: return cosmpw;
    case items::CasellaCosto::Nessuna: break;
    }
    return nullptr;
}

// One cost rule for both cards, the levy included; the creation card's
// average cost follows the final cost, the modification card keeps the
// item's own unless it is 0.
bool SchedaArticoloComune::calcola(bool mostraErrore)
{
    const items::CaselleCosto caselle{cosbaw->text(), sco1w->text(),  sco2w->text(),  sco3w->text(),
                                      smw->text(),    conaiw->text(), cosfiw->text(), cosmpw->text()};
    const items::CostoMedio medio =
        uso_ == Uso::Modifica ? items::CostoMedio::PrimoNonZero : items::CostoMedio::SegueFinito;
    const items::CalcoloCosto esito = items::calcola(caselle, medio);
    if (!esito.ok()) {
        if (mostraErrore)
            kit::rifiuta(this, esito.errore, casellaCosto(esito.casella));
        return false;
    }
    const items::CaselleCosto &t = esito.caselle;
    cosbaw->setText(t.base);
    sco1w->setText(t.sconto1);
    sco2w->setText(t.sconto2);
    sco3w->setText(t.sconto3);
    conaiw->setText(t.conai);
    cosfiw->setText(t.finito);
    cosmpw->setText(t.medio);
    return true;
}

// The creation card also copies the purchase unit into the sales unit.
void SchedaArticoloComune::scegliUnitaAcquisto(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo1);
    umAcquisto_ = DBCombo1->itemData(indice).toString().trimmed();
    if (uso_ == Uso::Creazione) {
        umVendita_ = umAcquisto_;
        DBCombo5->setCurrentIndex(DBCombo5->findData(DBCombo1->itemData(indice)));
    }
}

void SchedaArticoloComune::scegliUnitaVendita(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo5);
    umVendita_ = DBCombo5->itemData(indice).toString().trimmed();
}

void SchedaArticoloComune::scegliIva(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo4);
    codiceIva_ = DBCombo4->itemData(indice).toString().trimmed();
    calcola(true);
}

void SchedaArticoloComune::scegliPrimario(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo6);
    primario_ = DBCombo6->itemData(indice).toString().trimmed();
    auto unita = items::unitaArticolo(db_, primario_);
    if (!unita) {
        errore(unita.error());
        return;
    }
    if (*unita)
        umpriw->setText(**unita);
}

// "Primario": no primary item is kept, not even one chosen before.
void SchedaArticoloComune::primario()
{
    prisec_ = 1;
    primario_.clear();
    DBCombo6->setCurrentIndex(-1);
    DBCombo6->setEnabled(false);
    umpriw->clear();
}

void SchedaArticoloComune::secondario()
{
    prisec_ = 2;
    DBCombo6->setEnabled(true);
}

// Whichever way the card closes, the window that opened it comes back.
void SchedaArticoloComune::closeEvent(QCloseEvent *ev)
{
    registro().tornaAChiHaAperto(nome_);
    QWidget::closeEvent(ev);
}

// Enter moves along the card's chain; in the base cost, the discounts
// (and the goods discount of the modification card) it computes the cost
// first and stays on a box that holds no number.
void SchedaArticoloComune::invio(QWidget *casella)
{
    if (casella == Command2) {
        creo();
        return;
    }
    const bool costo = casella == cosbaw || casella == sco1w || casella == sco2w || casella == sco3w ||
                       (uso_ == Uso::Modifica && casella == smw);
    if (costo && !calcola(true))
        return;
    if (casella == DBCombo2)
        gruppo_ = DBCombo2->currentText();
    else if (casella == DBCombo3)
        fornitore_ = DBCombo3->currentText();
    const qsizetype i = catena_.indexOf(casella);
    if (i >= 0 && i + 1 < catena_.size())
        catena_.at(i + 1)->setFocus(Qt::TabFocusReason);
}

bool SchedaArticoloComune::eventFilter(QObject *obj, QEvent *ev)
{
    auto *casella = qobject_cast<QWidget *>(obj);
    if (casella && qobject_cast<QComboBox *>(casella->parentWidget()))
        casella = casella->parentWidget();
    if (ev->type() == QEvent::FocusIn) {
        // Coming back from a message box is no move of the user's.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(ev)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        if (casella == Option1 || casella == Command2)
            chiaro();
        else if (caselleCosto_.contains(casella))
            calcola(false);
        else if (casella && maiGialle_.contains(casella))
            coloreNormale(casella);
        return false;
    }
    if (eInvio(ev) && catena_.contains(casella)) {
        if (auto *combo = qobject_cast<QComboBox *>(casella); combo && combo->view()->isVisible())
            return false;
        invio(casella);
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
