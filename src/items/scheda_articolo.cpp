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

// Every box and option of the card, in the order of the layout, the tab
// order and the Enter chain.  Those bound to a column of `articoli` take
// its declared width and are read back through the table; the goods
// discount, the levy, the counters and the average cost are the card's
// own.  `verifica` is the cost computation a cost box runs on Enter,
// staying there when it refuses; `gruppo` and `fornitore` take the text
// of their combo when Enter leaves it.
struct AzioniInvio {
    std::function<bool()> verifica;
    std::function<void()> gruppo, fornitore;
};

QList<Campo> campiArticolo(const Etichette &e, SchedaArticoloComune::Uso uso, const AzioniInvio &azioni)
{
    const auto &verifica = azioni.verifica;
    using Finestra = SchedaArticoloComune;
    const bool modifica = uso == SchedaArticoloComune::Uso::Modifica;
    QList<Campo> campi = {
        {VESK_CASELLA(codarw), u"codart", u"Codice"},
        Campo{VESK_CASELLA(desarw), u"desart", u"Descrizione Articolo"}.affiancatoAlPrecedente(),
        // The group and the supplier keep their descriptions, the units,
        // the VAT code and the primary item their codes; the cards read
        // them back themselves.
        Campo{VESK_CASELLA(DBCombo2), {}, u"Gruppo Merceologico"}
            .daTabella(u"gruppi", u"codgru", u"dscgruppo")
            .conInvio(azioni.gruppo),
        Campo{VESK_CASELLA(imbarw), u"imbart", u"Imballo", Formato::Intero}.affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(Annocw), u"annoco", u"Anno", Formato::Intero}.conLarghezza(4).affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(DBCombo1), {}, u"U.M. Acquisto"}
            .daTabella(u"unitam", u"coduni", u"dscunita")
            .affiancatoAlPrecedente(),
        // "Posizione", "Gestione" and "Gestione Articolo" side by side;
        // Enter goes through "Listino" and "Mag." only.
        Campo{VESK_CASELLA(Option1), {}, u"Listino"}.inCornice(u"framePosizione", u"Posizione").conInvioQui(),
        Campo{VESK_CASELLA(Option2), {}, u"No Listino"}.inCornice(u"framePosizione", u"Posizione").accantoAlPrecedente(),
        Campo{VESK_CASELLA(slottw), u"slott", u"Posizione"}
            .inCornice(u"framePosizione", u"Posizione")
            .accantoAlPrecedente()
            .senzaInvio(),
        Campo{VESK_CASELLA(Option3), {}, u"Dir."}.inCornice(u"frameGestione", u"Gestione").cornicePrecedente(),
        Campo{VESK_CASELLA(Option4), {}, u"Mag."}.inCornice(u"frameGestione", u"Gestione").accantoAlPrecedente().conInvioQui(),
        Campo{VESK_CASELLA(Option5), {}, u"Ent."}.inCornice(u"frameGestione", u"Gestione").accantoAlPrecedente(),
        Campo{VESK_CASELLA(pri), {}, e.primario}.inCornice(u"frameArticolo", u"Gestione Articolo").cornicePrecedente(),
        Campo{VESK_CASELLA(sec), {}, e.secondario}.inCornice(u"frameArticolo", u"Gestione Articolo").accantoAlPrecedente(),
        Campo{VESK_CASELLA(DBCombo6), {}, u"Articolo primario"}
            .daTabella(u"articoli", u"codart", u"desart")
            .inCornice(u"frameArticolo", u"Gestione Articolo")
            .senzaInvio(),
        Campo{VESK_CASELLA(umpriw), u"umpri", u"U.M."}.inCornice(u"frameArticolo", u"Gestione Articolo").soloLettura(),
    };
    if (modifica)
        campi << Campo{VESK_CASELLA(codpriw), {}, u"Codice"}.inCornice(u"frameArticolo", u"Gestione Articolo").soloLettura();
    campi << Campo{VESK_CASELLA(DBCombo5), {}, u"U.M.Vendita"}.daTabella(u"unitam", u"coduni", u"dscunita")
          << Campo{VESK_CASELLA(DBCombo3), {}, u"Fornitore"}
                 .daTabella(u"fornitori", u"codfornitore", u"dscfornitore")
                 .affiancatoAlPrecedente()
                 .conInvio(azioni.fornitore)
          << Campo{VESK_CASELLA(DBCombo4), {}, u"Aliquota Iva"}
                 .daTabella(u"aliquote", u"codali", u"dscaliquo")
                 .affiancatoAlPrecedente();
    // "Costo Acquisto": Enter in the base cost and the discounts (and in
    // the goods discount of the modification card) computes the cost
    // first.
    const auto costo = [](Campo c) { return c.inCornice(u"frameCosto", u"Costo Acquisto"); };
    campi << costo({VESK_CASELLA(cosbaw), u"cobart", u"Costo Base", Formato::Numero}).conVerifica(verifica)
          << costo({VESK_CASELLA(sco1w), u"sc1art", u"1° Sconto", Formato::Numero}).conVerifica(verifica)
          << costo({VESK_CASELLA(sco2w), u"sc2art", u"2° Sconto", Formato::Numero}).conVerifica(verifica)
          << costo({VESK_CASELLA(sco3w), u"sc3art", u"3° Sconto", Formato::Numero}).conVerifica(verifica);
    campi << (modifica ? costo(Campo{VESK_CASELLA(smw), {}, u"Sconto M."}.conLarghezza(5)).conVerifica(verifica)
                       : costo(Campo{VESK_CASELLA(smw), {}, u"Sconto M."}.conLarghezza(5)).senzaInvio())
          << costo({VESK_CASELLA(conaiw), {}, u"Conai"}).senzaInvio()
          << costo({VESK_CASELLA(cosfiw), u"cofart", u"Costo Finito", Formato::Numero});
    // "Controllo", beside the cost.
    const auto controllo = [](Campo c) { return c.inCornice(u"frameControllo", u"Controllo"); };
    campi << controllo({VESK_CASELLA(scominw), u"scomin", u"Scorta Minima", Formato::Numero}).cornicePrecedente()
          << controllo({VESK_CASELLA(qtariow), u"qtario", u"Q.tà Riordino", Formato::Numero})
          << controllo({VESK_CASELLA(dtregw), u"datreg", e.data, Formato::Data});
    if (modifica)
        campi << controllo(Campo{VESK_CASELLA(ultdatavenw), {}, u"Data Ult.Vend."}).soloLettura();
    campi << controllo({VESK_CASELLA(artfow), u"codafo", u"Cod. Art.Forn."})
          << controllo({VESK_CASELLA(codartcliw), u"codartcli", u"C.Art.Clie.D."})
          << controllo({VESK_CASELLA(codartcl2w), u"codartcl2", u"C.Art.Clie.C."}).senzaInvio();
    // "Quantità Movimentate", beside the checks: the counters only show.
    const auto quantita = [](Campo c) {
        return c.inCornice(u"frameQuantita", QString::fromUtf8("Quantità Movimentate"));
    };
    campi << quantita(Campo{VESK_CASELLA(qinvw), {}, u"Inventario"}.soloLettura()).cornicePrecedente()
          << quantita(Campo{VESK_CASELLA(qacqw), {}, u"Acquisto"}.soloLettura())
          << quantita(Campo{VESK_CASELLA(qvenw), {}, u"Vendite"}.soloLettura())
          << quantita(Campo{VESK_CASELLA(qgiaw), {}, u"Giacenza"}.soloLettura())
          << quantita(Campo{VESK_CASELLA(qresw), {}, u"Resi"}.soloLettura())
          << quantita(Campo{VESK_CASELLA(valgiaw), {}, u"Valore Giac."}.soloLettura())
          // The average cost is kept by the card that modifies the item.
          << (modifica ? quantita(Campo{VESK_CASELLA(cosmpw), {}, e.medio}).senzaInvio()
                       : quantita(Campo{VESK_CASELLA(cosmpw), {}, e.medio}).soloLettura());
    return campi;
}

// At most `caratteri` typed; a text the card writes itself (a cost in its
// mask) is shown whole.
void limitaDigitazione(QLineEdit *casella, int caratteri)
{
    casella->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(caratteri)), casella));
}

} // namespace

SchedaArticoloComune::SchedaArticoloComune(Uso uso, const QString &nome, QWidget *parent)
    : QWidget(parent), uso_(uso), nome_(nome)
{
    const AzioniInvio azioni{[this] { return calcola(true); }, [this] { gruppo_ = DBCombo2->currentText(); },
                             [this] { fornitore_ = DBCombo3->currentText(); }};
    campi_.crea(this, campiArticolo(etichette(uso), uso, azioni), schemaProgramma().table(QStringLiteral("articoli")));
    costruisci();
    collega();
    caselleCosto_ = {cosbaw, sco1w, sco2w, sco3w, smw, conaiw, cosfiw};
    maiGialle_ = {qinvw, qacqw, qvenw, qgiaw, qresw, valgiaw, cosmpw, umpriw};
    if (uso_ == Uso::Modifica)
        maiGialle_ << ultdatavenw << codartcl2w << codpriw;
}

SchedaArticoloComune::~SchedaArticoloComune() = default;

void SchedaArticoloComune::costruisci()
{
    for (QLineEdit *c : {cosbaw, sco1w, sco2w, sco3w})
        limitaDigitazione(c, 9);
    slottw->setToolTip(SuggerimentoPosizione);
    smw->setToolTip(SuggerimentoSconto);

    // The group and the supplier are descriptions one may type.
    for (QComboBox *c : {DBCombo2, DBCombo3}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    // The lists take a width of their own, not that of their longest row,
    // so the card opens at the same size whatever the tables hold.
    for (QComboBox *c : {DBCombo1, DBCombo2, DBCombo3, DBCombo4, DBCombo5, DBCombo6}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(c == DBCombo1 || c == DBCombo5 ? 10 : 24);
    }

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    framePosizione = campi_.cornice(u"framePosizione");
    frameGestione = campi_.cornice(u"frameGestione");
    frameCosto = campi_.cornice(u"frameCosto");
    frameQuantita = campi_.cornice(u"frameQuantita");
    frameControllo = campi_.cornice(u"frameControllo");
    frameArticolo = campi_.cornice(u"frameArticolo");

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
    campi_.allaFine(Command2);
}

void SchedaArticoloComune::ordineTab()
{
    QList<QWidget *> ordine;
    for (QWidget *c : campi_.caselle())
        if (c->focusPolicy() != Qt::NoFocus)
            ordine.append(c);
    for (int i = 0; i < pulsanti_->count(); ++i)
        if (QWidget *w = pulsanti_->itemAt(i)->widget())
            ordine.append(w);
    kit::ordineTab(ordine);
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
    // Enter follows the rows: the chain, its checks and the save at its end.
    campi_.installa(this);
    // Option1 and the save button reset the highlights; leaving the date
    // is checked by the modification card.
    for (QWidget *w : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Command2), static_cast<QWidget *>(dtregw)})
        w->installEventFilter(this);
    for (QLineEdit *c : caselleCosto_)
        c->installEventFilter(this);
}

void SchedaArticoloComune::chiaro() { kit::chiaro(this); }

void SchedaArticoloComune::ferma(const QString &testo)
{
    messaggio(testo, Icona::Errore);
    chiaro();
}

bool SchedaArticoloComune::controllaScheda()
{
    items::DatiSchedaArticolo d;
    d.codice = codarw->text();
    d.descrizione = desarw->text();
    d.codiceIva = codiceIva_;
    d.umAcquisto = umAcquisto_;
    d.umVendita = umVendita_;
    d.fornitore = fornitore_;
    d.base = cosbaw->text();
    d.sconto1 = sco1w->text();
    d.sconto2 = sco2w->text();
    d.sconto3 = sco3w->text();
    d.conai = conaiw->text();
    d.finito = cosfiw->text();
    d.medio = cosmpw->text();
    const auto rifiuto = items::controllaSchedaArticolo(
        d, uso_ == Uso::Modifica ? items::UsoScheda::Modifica : items::UsoScheda::Creazione);
    if (!rifiuto)
        return true;
    QLineEdit *casella = nullptr;
    switch (rifiuto->campo) {
    case items::CampoScheda::Base: casella = cosbaw; break;
    case items::CampoScheda::Sconto1: casella = sco1w; break;
    case items::CampoScheda::Sconto2: casella = sco2w; break;
    case items::CampoScheda::Sconto3: casella = sco3w; break;
    case items::CampoScheda::Conai: casella = conaiw; break;
    case items::CampoScheda::Finito: casella = cosfiw; break;
    case items::CampoScheda::Medio: casella = cosmpw; break;
    case items::CampoScheda::Descrizione: casella = desarw; break;
    default: break;
    }
    if (rifiuto->nelCampo && casella) {
        kit::rifiuta(this, rifiuto->testo, casella);
        return false;
    }
    ferma(rifiuto->testo);
    // The box to mend turns yellow: the description, or the unit named.
    QWidget *daCorreggere = rifiuto->campo == items::CampoScheda::Descrizione     ? static_cast<QWidget *>(desarw)
                            : rifiuto->campo == items::CampoScheda::UnitaAcquisto ? static_cast<QWidget *>(DBCombo1)
                            : rifiuto->campo == items::CampoScheda::UnitaVendita  ? static_cast<QWidget *>(DBCombo5)
                                                                                   : nullptr;
    if (daCorreggere)
        coloraGiallo(daCorreggere);
    return false;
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
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
