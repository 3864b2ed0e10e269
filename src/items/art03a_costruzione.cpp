// The controls and the layout of the item creation card art03a.

#include "items/art03a.h"

#include "core/kit.h"
#include "core/schema_programma.h"
#include "core/tasti.h"

#include <QComboBox>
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

// Every box of the card.  Those bound to a column of `articoli` take its
// declared width and are read back through the table; the goods discount,
// the levy, the counters and the average cost are the card's own.
QList<Campo> campiArticolo()
{
    using Finestra = art03a;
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
        {VESK_CASELLA(qinvw), {}, u"Inventario"},
        {VESK_CASELLA(qacqw), {}, u"Acquisto"},
        {VESK_CASELLA(qvenw), {}, u"Vendite"},
        {VESK_CASELLA(qgiaw), {}, u"Giacenza"},
        {VESK_CASELLA(qresw), {}, u"Resi"},
        {VESK_CASELLA(valgiaw), {}, u"Valore Giac."},
        {VESK_CASELLA(cosmpw), {}, u"Costo M.P."},
        {VESK_CASELLA(scominw), u"scomin", u"Scorta Minima", Formato::Numero},
        {VESK_CASELLA(qtariow), u"qtario", u"Q.tà Riordino", Formato::Numero},
        {VESK_CASELLA(dtregw), u"datreg", u"Data regis.", Formato::Data},
        {VESK_CASELLA(artfow), u"codafo", u"Cod. Art.Forn."},
        {VESK_CASELLA(codartcliw), u"codartcli", u"C.Art.Clie.D."},
        {VESK_CASELLA(codartcl2w), u"codartcl2", u"C.Art.Clie.C."},
        {VESK_CASELLA(umpriw), u"umpri", u"U.M."},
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

art03a::art03a(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Creazione  Articoli"));
    campi_.crea(this, campiArticolo(), schemaProgramma().table(QStringLiteral("articoli")));
    costruisci();
    collega();
    catena_ = {codarw, desarw, DBCombo2, imbarw, Annocw, DBCombo1, Option1, Option4, DBCombo5, DBCombo3, DBCombo4,
               cosbaw, sco1w,  sco2w,    sco3w,  cosfiw, scominw,  qtariow, dtregw,  artfow,   codartcliw, Command2};
    caselleCosto_ = {cosbaw, sco1w, sco2w, sco3w, smw, conaiw, cosfiw};
    kit::ordineTab({codarw, desarw, DBCombo2, imbarw, Annocw, DBCombo1, DBCombo5, DBCombo3, DBCombo4, Option1,
                    Option2, slottw, Option3, Option4, Option5, cosbaw, sco1w, sco2w, sco3w, smw, conaiw, cosfiw,
                    qinvw, qacqw, qvenw, qgiaw, qresw, valgiaw, cosmpw, scominw, qtariow, dtregw, artfow,
                    codartcliw, codartcl2w, pri, sec, DBCombo6, umpriw, Command2, Command5, Cmdann});
}

art03a::~art03a() = default;

void art03a::costruisci()
{
    for (QLineEdit *c : {cosbaw, sco1w, sco2w, sco3w})
        limitaDigitazione(c, 9);
    for (QLineEdit *c : {qinvw, qacqw, qvenw, qgiaw, qresw, valgiaw, cosmpw, dtregw, umpriw})
        c->setReadOnly(true);
    slottw->setToolTip(SuggerimentoPosizione);
    smw->setToolTip(SuggerimentoSconto);

    DBCombo2 = kit::combo(this, u"DBCombo2", true);
    DBCombo1 = kit::combo(this, u"DBCombo1");
    DBCombo5 = kit::combo(this, u"DBCombo5");
    DBCombo3 = kit::combo(this, u"DBCombo3", true);
    DBCombo4 = kit::combo(this, u"DBCombo4");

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
                            {QStringLiteral("Costo M.P."), cosmpw}});

    frameControllo = kit::cornice(this, u"frameControllo", QStringLiteral("Controllo"));
    for (QLineEdit *c : {scominw, qtariow, dtregw, artfow, codartcliw, codartcl2w})
        c->setParent(frameControllo);
    griglia(frameControllo, {{QStringLiteral("Scorta Minima"), scominw}, {QStringLiteral("Q.tà Riordino"), qtariow},
                             {QStringLiteral("Data regis."), dtregw}, {QStringLiteral("Cod. Art.Forn."), artfow},
                             {QStringLiteral("C.Art.Clie.D."), codartcliw},
                             {QStringLiteral("C.Art.Clie.C."), codartcl2w}});

    auto *riquadri = new QHBoxLayout;
    for (QGroupBox *c : {frameCosto, frameQuantita, frameControllo})
        riquadri->addWidget(c);
    v->addLayout(riquadri);

    frameArticolo = kit::cornice(this, u"frameArticolo", QStringLiteral("Gestione Articolo"));
    pri = kit::opzione(frameArticolo, u"pri", QStringLiteral("Primario"));
    sec = kit::opzione(frameArticolo, u"sec", QStringLiteral("Secondario"));
    DBCombo6 = kit::combo(frameArticolo, u"DBCombo6");
    umpriw->setParent(frameArticolo);
    auto *articolo = new QGridLayout(frameArticolo);
    auto *scelta = new QHBoxLayout;
    scelta->addWidget(pri);
    scelta->addWidget(sec);
    scelta->addStretch();
    articolo->addLayout(scelta, 0, 0, 1, 2);
    kit::righe(articolo, {{QStringLiteral("Articolo primario"), DBCombo6}, {QStringLiteral("U.M."), umpriw}});
    v->addWidget(frameArticolo);

    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton, QStringLiteral("Salva"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola"));
    Cmdann = kit::pulsanteImmagine(this, u"Cmdann", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command5);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Cmdann);
    v->addLayout(pulsanti);
}

void art03a::collega()
{
    connect(Command2, &QPushButton::clicked, this, &art03a::creo);
    connect(Cmdann, &QPushButton::clicked, this, &art03a::annulla);
    connect(Command5, &QPushButton::clicked, this, [this] { calcola(true); });
    connect(DBCombo1, &QComboBox::activated, this, &art03a::scegliUnitaAcquisto);
    connect(DBCombo5, &QComboBox::activated, this, &art03a::scegliUnitaVendita);
    connect(DBCombo4, &QComboBox::activated, this, &art03a::scegliIva);
    connect(DBCombo6, &QComboBox::activated, this, &art03a::scegliPrimario);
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

} // namespace vesk
