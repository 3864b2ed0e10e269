// How the customer card is laid out: the header, the three tabs and the
// row of buttons.

#include "customers/cli05.h"

#include "core/kit.h"
#include "core/schema_programma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString SuggerimentoContropartitaCliente = QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto");
const QString SuggerimentoExport = QStringLiteral("Cliente abilitato nella creazione dati per esterni tipo FILCONAD");

// Every text box of the card.  The boxes bound to a column of `clienti`
// take its declared width unless the card gives its own; the code, the
// counter-account and its description are the card's own.
QList<Campo> campiCliente()
{
    using Finestra = cli05;
    return {
        // Room for every 32-bit code: the codes go on past 999999.
        Campo{VESK_CASELLA(Codicew), {}, u"Codice "}.conLarghezza(10),
        {VESK_CASELLA(desclw), u"dsccliente", u"Cliente "},
        {VESK_CASELLA(codfiw), u"codfis", u"Codice F."},
        {VESK_CASELLA(pivaw), u"piva", u"Partita IVA"},
        {VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo"},
        {VESK_CASELLA(cittaw), u"citta", u"Città"},
        {VESK_CASELLA(provw), u"provincia", u"Prov."},
        {VESK_CASELLA(clicliw), u"clicli", u"Codice Cliente"},
        {VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"},
        {VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"},
        {VESK_CASELLA(faxw), u"fax", u"TeleFax"},
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
        Campo{VESK_CASELLA(sconw), u"sconto", u"Sconto ", Formato::Intero}.conLarghezza(6).conLimiti(-32768, 32767),
        Campo{VESK_CASELLA(dtattiw), u"dtatti", u"Data Attiv.", Formato::Data}.conLarghezza(10),
        {VESK_CASELLA(impbolw), u"impbol", u"Importo", Formato::Importo},
        {VESK_CASELLA(fidow), u"fido", u"Fido €", Formato::Importo},
        {VESK_CASELLA(bancaw), u"banca", u"Nome"},
        {VESK_CASELLA(abiww), u"abi", u"ABI:"},
        {VESK_CASELLA(cabww), u"cab", u"CAB:"},
        {VESK_CASELLA(ccw), u"cc", u"C/C:"},
        {VESK_CASELLA(ibanw), u"iban", u"Iban"},
        Campo{VESK_CASELLA(grdw), {}, u"Gruppo"}.conLarghezza(2),
        Campo{VESK_CASELLA(codw), {}, u"Conto"}.conLarghezza(2),
        Campo{VESK_CASELLA(sodw), {}, u"Sottoconto"}.conLarghezza(6),
        {VESK_CASELLA(desdw), {}, u"Descrizione"},
        {VESK_CASELLA(naziow), u"nazione", u"Posta elettronica normale"},
        {VESK_CASELLA(pecw), u"pec", u"Posta Elettronica Certificata (PEC)"},
        {VESK_CASELLA(codiceaew), u"codiceAE", u"Codice SDI"},
    };
}

QLineEdit *solaLettura(QLineEdit *casella)
{
    casella->setReadOnly(true);
    return casella;
}

void sfondo(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QHBoxLayout *inFila(QWidget *genitore, const QList<QWidget *> &controlli)
{
    auto *h = new QHBoxLayout(genitore);
    for (QWidget *c : controlli)
        h->addWidget(c);
    h->addStretch();
    return h;
}

} // namespace

cli05::cli05(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    campi_.crea(this, campiCliente(), schemaProgramma().table(QStringLiteral("clienti")));
    costruisci();
    collega();
    catena_ = {Codicew, desclw, codfiw,  pivaw,  indirw, capw,   cittaw,  provw,    naziow,  DBCombo2,
               tel1w,   tel2w,  faxw,    bancaw, abiww,  cabww,  ccw,     sconw,    dtattiw, DBCombo1,
               DBCombo3, notew, DBCombo4, Command4, grdw, codw, sodw, passw};
}

cli05::~cli05() = default;

void cli05::costruisci()
{
    auto *v = new QVBoxLayout(this);
    Codicew->setAlignment(Qt::AlignCenter);
    solaLettura(Codicew)->setFocusPolicy(Qt::NoFocus);
    Codicew->setMaximumWidth(80);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice "), Codicew}, {QStringLiteral("Cliente "), desclw}});
    v->addLayout(testa);

    SSTab1 = kit::schede(this, u"SSTab1");
    SSTab1->addTab(costruisciGenerali(), QStringLiteral("Dati Generali"));
    SSTab1->addTab(costruisciAltriDati(), QStringLiteral("Altri Dati"));
    SSTab1->addTab(costruisciWeb(), QStringLiteral("WEB"));
    v->addWidget(SSTab1);

    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Aggiorna dati Cliente"));
    Command10 = kit::pulsanteImmagine(this, u"Command10", QStyle::SP_DialogYesButton, QStringLiteral("Password"));
    sfondo(Command10, QColor(192, 192, 255));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogNewFolder,
                                     QStringLiteral("Inserimento nuovo codice Pagamento"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Sedi "));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita Programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *b : {Command4, Command10, Command2, Command1, Command6})
        pulsanti->addWidget(b);
    v->addLayout(pulsanti);
}

QWidget *cli05::costruisciGenerali()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    capw = kit::combo(p, u"capw", true);
    pivaw->setAlignment(Qt::AlignCenter);
    clicliw->setAlignment(Qt::AlignRight);
    kit::righe(g, {{QStringLiteral("Indirizzo"), indirw}, {QStringLiteral("C.A.P."), capw},
                   {QStringLiteral("Città"), cittaw}, {QStringLiteral("Prov."), provw},
                   {QStringLiteral("Codice F."), codfiw}, {QStringLiteral("Partita IVA"), pivaw},
                   {QStringLiteral("Codice Cliente"), clicliw}});
    frameTelefoni = kit::cornice(p, u"frameTelefoni", QStringLiteral("Telefoni:"));
    kit::righe(new QGridLayout(frameTelefoni), {{QStringLiteral("1° Numero"), tel1w},
                                                {QStringLiteral("2° Numero"), tel2w},
                                                {QStringLiteral("TeleFax"), faxw}});
    g->addWidget(frameTelefoni, g->rowCount(), 0, 1, 2);

    DBCombo3 = kit::combo(p, u"DBCombo3");
    DBCombo5 = kit::combo(p, u"DBCombo5", true);
    DBCombo12 = kit::combo(p, u"DBCombo12", true);
    DBCombo7 = kit::combo(p, u"DBCombo7", true);
    DBCombo8 = kit::combo(p, u"DBCombo8", true);
    DBCombo9 = kit::combo(p, u"DBCombo9", true);
    DBCombo10 = kit::combo(p, u"DBCombo10", true);
    DBCombo11 = kit::combo(p, u"DBCombo11", true);
    auto *d = new QGridLayout;
    kit::righe(d, {{QStringLiteral("Listino"), DBCombo3}, {QStringLiteral("Giorno di visita"), DBCombo5},
                   {QStringLiteral("Frequenza. Visita"), DBCombo12}, {QStringLiteral("Tipologia cliente"), DBCombo7},
                   {QStringLiteral("Pos.geografica"), DBCombo8}, {QStringLiteral("Zona"), DBCombo9},
                   {QStringLiteral("Insegna"), DBCombo10}, {QStringLiteral("Gruppo di appartenenza"), DBCombo11}});
    d->addWidget(costruisciStato(p), d->rowCount(), 0, 1, 2);
    d->setRowStretch(d->rowCount(), 1);
    g->addLayout(d, 0, 2, g->rowCount(), 1);
    g->setRowStretch(g->rowCount(), 1);

    visite_ = {{DBCombo7, QStringLiteral("tipologia"), QStringLiteral("tipologia"), true},
               {DBCombo8, QStringLiteral("posizione"), QStringLiteral("posizione"), true},
               {DBCombo9, QStringLiteral("zona"), QStringLiteral("zone"), true},
               {DBCombo10, QStringLiteral("insegna"), QStringLiteral("insegna"), true},
               {DBCombo11, QStringLiteral("gruppoapp"), QStringLiteral("gruppoapp"), true},
               {capw, QStringLiteral("cap"), QStringLiteral("cap"), true},
               {DBCombo5, QStringLiteral("giornov"), QStringLiteral("giorni"), false},
               {DBCombo12, QStringLiteral("frequenza"), QStringLiteral("frequenza"), false}};
    const data::TableDecl *clienti = schemaProgramma().table(QStringLiteral("clienti"));
    for (const Visita &vi : std::as_const(visite_)) {
        const data::Column *c = clienti ? clienti->column(vi.colonna) : nullptr;
        vi.combo->lineEdit()->setMaxLength(c && c->width > 0 ? c->width : 20);
    }
    return p;
}

// The "Stato" frame with the class and reliability, locked until the
// password is given, and the hidden "Password" frame.
QWidget *cli05::costruisciStato(QWidget *genitore)
{
    auto *w = new QWidget(genitore);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    frameStato = kit::cornice(w, u"frameStato", QStringLiteral("Stato"));
    sfondo(frameStato, QColor(224, 224, 224));
    Check2 = kit::spunta(frameStato, u"Check2", QStringLiteral("Attivo"));
    Check1 = kit::spunta(frameStato, u"Check1", QStringLiteral("Sospeso"));
    Check7 = kit::spunta(frameStato, u"Check7", QStringLiteral("SC"));
    Check7->setToolTip(QStringLiteral("Cliente non soggetto a controlli  di regolarità di pagamenti"));
    frameClasse = kit::cornice(frameStato, u"frameClasse", QStringLiteral("Classe Cliente"));
    Option3 = kit::opzione(frameClasse, u"Option3", QStringLiteral("A"));
    Option4 = kit::opzione(frameClasse, u"Option4", QStringLiteral("B"));
    Option5 = kit::opzione(frameClasse, u"Option5", QStringLiteral("C"));
    inFila(frameClasse, {Option3, Option4, Option5});
    frameAffidabilita = kit::cornice(frameStato, u"frameAffidabilita", QStringLiteral("Livello affidabilità"));
    Option6 = kit::opzione(frameAffidabilita, u"Option6", QStringLiteral("1"));
    Option7 = kit::opzione(frameAffidabilita, u"Option7", QStringLiteral("2"));
    Option8 = kit::opzione(frameAffidabilita, u"Option8", QStringLiteral("3"));
    inFila(frameAffidabilita, {Option6, Option7, Option8});
    auto *s = new QGridLayout(frameStato);
    s->addWidget(Check2, 0, 0);
    s->addWidget(Check1, 1, 0);
    s->addWidget(Check7, 2, 0);
    s->addWidget(frameClasse, 0, 1, 3, 1);
    s->addWidget(frameAffidabilita, 0, 2, 3, 1);
    v->addWidget(frameStato);

    framePassword = kit::cornice(w, u"framePassword", QStringLiteral("Password"));
    sfondo(framePassword, QColor(128, 255, 128));
    passw = kit::casellaPassword(framePassword, u"passw");
    passw->setEchoMode(QLineEdit::Password);
    inFila(framePassword, {passw});
    v->addWidget(framePassword);
    return w;
}

QWidget *cli05::costruisciAltriDati()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    framePagamenti = kit::cornice(p, u"framePagamenti", QStringLiteral("Pagamenti"));
    DBCombo2 = kit::combo(framePagamenti, u"DBCombo2");
    DBCombo6 = kit::combo(framePagamenti, u"DBCombo6");
    kit::righe(new QGridLayout(framePagamenti), {{QStringLiteral("1°"), DBCombo2}, {QStringLiteral("2°"), DBCombo6}});
    g->addWidget(framePagamenti, 0, 0, 1, 2);
    DBCombo4 = kit::combo(p, u"DBCombo4");
    DBCombo1 = kit::combo(p, u"DBCombo1");
    sconw->setAlignment(Qt::AlignCenter);
    solaLettura(dtattiw)->setAlignment(Qt::AlignCenter);
    fidow->setAlignment(Qt::AlignCenter);
    kit::righe(g, {{QStringLiteral("Cliente Fatturazione"), DBCombo4}, {QStringLiteral("Agente"), DBCombo1},
                   {QStringLiteral("Note :"), notew}, {QStringLiteral("Sconto "), sconw},
                   {QStringLiteral("Data Attiv."), dtattiw}, {QStringLiteral("Fido €"), fidow}});

    auto *conti = new QHBoxLayout;
    for (QLineEdit *c : {grdw, codw, sodw}) {
        c->setToolTip(SuggerimentoContropartitaCliente);
        c->setAlignment(Qt::AlignCenter);
        c->setMaximumWidth(c == sodw ? 70 : 36);
        conti->addWidget(c);
    }
    solaLettura(desdw)->setFocusPolicy(Qt::NoFocus);
    desdw->setMinimumWidth(200);
    conti->addWidget(desdw);
    const int riga = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral("Contropartita"), p), riga, 0);
    g->addLayout(conti, riga, 1);

    frameTipoDocumento = kit::cornice(p, u"frameTipoDocumento", QStringLiteral("Tipo Documento"));
    frameTipoDocumento->setToolTip(QStringLiteral("Tipo documento da emettere al momneto della consegna merce"));
    Option1 = kit::opzione(frameTipoDocumento, u"Option1", QStringLiteral("Bolla"));
    Option2 = kit::opzione(frameTipoDocumento, u"Option2", QStringLiteral("Fattura"));
    inFila(frameTipoDocumento, {Option1, Option2});
    frameBolli = kit::cornice(p, u"frameBolli", QStringLiteral("Bolli"));
    Check6 = kit::spunta(frameBolli, u"Check6", QString());
    Check6->setToolTip(QStringLiteral("Spuntare questo campo per calcolare in fattura l'importo bolli "));
    inFila(frameBolli, {Check6, new QLabel(QStringLiteral("Importo"), frameBolli), impbolw});
    frameControllo = kit::cornice(p, u"frameControllo", QStringLiteral("Controllo"));
    ok = kit::opzione(frameControllo, u"ok", QStringLiteral("OK"));
    nok = kit::opzione(frameControllo, u"nok", QStringLiteral("No OK"));
    inFila(frameControllo, {ok, nok});
    auto *destra = new QVBoxLayout;
    for (QWidget *f : {static_cast<QWidget *>(frameTipoDocumento), static_cast<QWidget *>(frameBolli),
                       costruisciGestioni(p), static_cast<QWidget *>(frameControllo)})
        destra->addWidget(f);

    frameBanca = kit::cornice(p, u"frameBanca", QStringLiteral("Banca:"));
    kit::righe(new QGridLayout(frameBanca), {{QStringLiteral("Nome"), bancaw}, {QStringLiteral("ABI:"), abiww},
                                             {QStringLiteral("CAB:"), cabww}, {QStringLiteral("C/C:"), ccw},
                                             {QStringLiteral("Iban"), ibanw}});
    destra->addWidget(frameBanca);
    destra->addStretch();
    g->addLayout(destra, 0, 2, g->rowCount(), 1);
    g->setRowStretch(g->rowCount(), 1);
    return p;
}

QWidget *cli05::costruisciGestioni(QWidget *genitore)
{
    frameGestioni = kit::cornice(genitore, u"frameGestioni", QStringLiteral("Gestioni"));
    Check3 = kit::spunta(frameGestioni, u"Check3", QStringLiteral("Dsk Zezad"));
    Check5 = kit::spunta(frameGestioni, u"Check5", QStringLiteral("Dsk Capitale"));
    topdi = kit::spunta(frameGestioni, u"topdi", QStringLiteral("Dsk Zadiv"));
    casa = kit::spunta(frameGestioni, u"casa", QStringLiteral("Dsk Casa"));
    Check4 = kit::spunta(frameGestioni, u"Check4", QStringLiteral("Fatt.Unica"));
    Check3->setToolTip(SuggerimentoExport);
    Check5->setToolTip(SuggerimentoExport);
    Check4->setToolTip(QStringLiteral("Fattura unica al Cliente"));
    auto *g = new QGridLayout(frameGestioni);
    g->addWidget(Check3, 0, 0);
    g->addWidget(Check5, 0, 1);
    g->addWidget(topdi, 0, 2);
    g->addWidget(casa, 1, 0);
    g->addWidget(Check4, 1, 1);
    return frameGestioni;
}

QWidget *cli05::costruisciWeb()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    kit::righe(g, {{QStringLiteral("Posta elettronica normale"), naziow},
                   {QStringLiteral("Posta Elettronica Certificata (PEC)"), pecw},
                   {QStringLiteral("Codice SDI"), codiceaew}});
    g->setRowStretch(g->rowCount(), 1);
    return p;
}

} // namespace vesk
