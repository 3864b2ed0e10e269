// How the customer card is made: its field table, the pieces of options
// it holds and the row of buttons.

#include "customers/cli05.h"

#include "core/kit.h"
#include "core/modifiche.h"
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

const QString Generali = QStringLiteral("Dati Generali");
const QString AltriDati = QStringLiteral("Altri Dati");
const QString Web = QStringLiteral("WEB");
const QString SuggerimentoExport = QStringLiteral("Cliente abilitato nella creazione dati per esterni tipo FILCONAD");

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

// A list of texts one may also type into, from the visit table `tabella`.
Campo visita(Campo c, QStringView tabella, bool inOrdine = false)
{
    c.inPagina(Generali).daTabella(tabella, u"descrizione", u"descrizione");
    return inOrdine ? c.inOrdineDiInserimento() : c;
}

} // namespace

// Every box of the card, in the order Enter goes through them.  The boxes
// bound to a column of `clienti` take its declared width unless the card
// gives its own.
QList<Campo> cli05::campiCliente()
{
    using Finestra = cli05;
    QList<Campo> campi = {
        // Room for every 32-bit code: the codes go on past 999999.
        Campo{VESK_CASELLA(Codicew), {}, u"Codice "}.conLarghezza(10).soloLettura(),
        {VESK_CASELLA(desclw), u"dsccliente", u"Cliente "},
        Campo{VESK_CASELLA(codfiw), u"codfis", u"Codice F."}.inPagina(Generali),
        Campo{VESK_CASELLA(pivaw), u"piva", u"Partita IVA"}.inPagina(Generali),
        Campo{VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo"}.inPagina(Generali),
        visita({VESK_CASELLA(capw), u"cap", u"C.A.P."}, u"cap", true),
        Campo{VESK_CASELLA(cittaw), u"citta", u"Città"}.inPagina(Generali),
        Campo{VESK_CASELLA(provw), u"provincia", u"Prov."}.inPagina(Generali),
        Campo{VESK_CASELLA(naziow), u"nazione", u"Posta elettronica normale"}.inPagina(Web),
        Campo{VESK_CASELLA(DBCombo2), u"codpagamento", u"1°"}
            .inPagina(AltriDati)
            .inCornice(u"framePagamenti", u"Pagamenti")
            .daTabella(u"tabsca", u"tcod", u"tdsc"),
        Campo{VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"}.inPagina(Generali).inCornice(u"frameTelefoni",
                                                                                             u"Telefoni:"),
        Campo{VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"}.inPagina(Generali).inCornice(u"frameTelefoni", {}),
        Campo{VESK_CASELLA(faxw), u"fax", u"TeleFax"}.inPagina(Generali).inCornice(u"frameTelefoni", {}),
        Campo{VESK_CASELLA(bancaw), u"banca", u"Nome"}.inPagina(AltriDati).inCornice(u"frameBanca", u"Banca:"),
        Campo{VESK_CASELLA(abiww), u"abi", u"ABI:"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(cabww), u"cab", u"CAB:"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(ccw), u"cc", u"C/C:"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(ibanw), u"iban", u"Iban"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(sconw), u"sconto", u"Sconto ", Formato::Intero}
            .conLarghezza(6)
            .conLimiti(-32768, 32767)
            .inPagina(AltriDati),
        Campo{VESK_CASELLA(dtattiw), u"dtatti", u"Data Attiv.", Formato::Data}.conLarghezza(10).inPagina(AltriDati)
            .soloLettura(),
        Campo{VESK_CASELLA(DBCombo1), u"agente", u"Agente"}.inPagina(AltriDati).daTabella(u"agenti", u"codage",
                                                                                            u"dscagente"),
        Campo{VESK_CASELLA(DBCombo3), u"codlis", u"Listino"}.inPagina(Generali).daTabella(u"listini", u"codlis",
                                                                                            u"dsclistino"),
        Campo{VESK_CASELLA(notew), u"note", u"Note :", Formato::Note}.inPagina(AltriDati),
        Campo{VESK_CASELLA(DBCombo4), u"codfat", u"Cliente Fatturazione"}
            .inPagina(AltriDati)
            .daTabella(u"clienti", u"codcliente", u"dsccliente"),
        Campo{VESK_CASELLA(DBCombo6), u"codpagamento2", u"2°"}
            .inPagina(AltriDati)
            .inCornice(u"framePagamenti", {})
            .daTabella(u"tabsca", u"tcod", u"tdsc"),
        Campo{VESK_CASELLA(fidow), u"fido", u"Fido €", Formato::Importo}.inPagina(AltriDati),
        Campo{VESK_CASELLA(Check6), {}, {}, Formato::Spunta}.inPagina(AltriDati).inCornice(u"frameBolli", u"Bolli"),
        Campo{VESK_CASELLA(impbolw), u"impbol", u"Importo", Formato::Importo}.inPagina(AltriDati).inCornice(
            u"frameBolli", {}),
        Campo::riquadro([this](QWidget *g) { return costruisciDocumento(g); }, AltriDati),
        visita({VESK_CASELLA(DBCombo5), u"giornov", u"Giorno di visita"}, u"giorni", true),
        visita({VESK_CASELLA(DBCombo12), u"frequenza", u"Frequenza. Visita"}, u"frequenza", true),
        visita({VESK_CASELLA(DBCombo7), u"tipologia", u"Tipologia cliente"}, u"tipologia"),
        visita({VESK_CASELLA(DBCombo8), u"posizione", u"Pos.geografica"}, u"posizione"),
        visita({VESK_CASELLA(DBCombo9), u"zona", u"Zona"}, u"zone"),
        visita({VESK_CASELLA(DBCombo10), u"insegna", u"Insegna"}, u"insegna"),
        visita({VESK_CASELLA(DBCombo11), u"gruppoapp", u"Gruppo di appartenenza"}, u"gruppoapp"),
        Campo{VESK_CASELLA(clicliw), u"clicli", u"Codice Cliente"}.inPagina(Generali),
        Campo::riquadro([this](QWidget *g) { return costruisciStato(g); }, Generali),
        Campo{VESK_CASELLA(pecw), u"pec", u"Posta Elettronica Certificata (PEC)"}.inPagina(Web),
        Campo{VESK_CASELLA(codiceaew), u"codiceAE", u"Codice SDI"}.inPagina(Web),
    };
    campi += contropartita.campi(db_, AltriDati);
    return campi;
}

cli05::cli05(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    campi_.crea(this, campiCliente(), schemaProgramma().table(QStringLiteral("clienti")));
    // The lists of texts one may type into: new texts are added to their
    // tables when saving.
    for (QComboBox *c : {capw, DBCombo5, DBCombo12, DBCombo7, DBCombo8, DBCombo9, DBCombo10, DBCombo11}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(customers::LunghezzaVisita);
    }
    auto *v = new QVBoxLayout(this);
    SSTab1 = kit::schede(this, u"SSTab1");
    campi_.disponi(v, SSTab1, {Generali, AltriDati, Web});
    frameBolli = campi_.cornice(u"frameBolli");
    Check6->setToolTip(QStringLiteral("Spuntare questo campo per calcolare in fattura l'importo bolli "));
    Codicew->setAlignment(Qt::AlignCenter);
    Codicew->setMaximumWidth(80);
    pivaw->setAlignment(Qt::AlignCenter);
    clicliw->setAlignment(Qt::AlignRight);
    for (QLineEdit *c : {sconw, dtattiw, fidow})
        c->setAlignment(Qt::AlignCenter);
    costruisciPulsanti(v);
    campi_.ordineTab();
    // Enter in the sub-account, the last box, goes on to the save button.
    campi_.allaFine([this] { Command4->setFocus(Qt::OtherFocusReason); });
    collega();
    guardia_ = new GuardiaModifiche(this, [this] { return creo(); });
}

cli05::~cli05() = default;

void cli05::costruisciPulsanti(QBoxLayout *v)
{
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
    inFila(framePassword, {passw});
    v->addWidget(framePassword);
    return w;
}

// The kind of document, the exports and the check of the customer.
QWidget *cli05::costruisciDocumento(QWidget *genitore)
{
    auto *w = new QWidget(genitore);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    frameTipoDocumento = kit::cornice(w, u"frameTipoDocumento", QStringLiteral("Tipo Documento"));
    frameTipoDocumento->setToolTip(QStringLiteral("Tipo documento da emettere al momneto della consegna merce"));
    Option1 = kit::opzione(frameTipoDocumento, u"Option1", QStringLiteral("Bolla"));
    Option2 = kit::opzione(frameTipoDocumento, u"Option2", QStringLiteral("Fattura"));
    inFila(frameTipoDocumento, {Option1, Option2});
    frameControllo = kit::cornice(w, u"frameControllo", QStringLiteral("Controllo"));
    ok = kit::opzione(frameControllo, u"ok", QStringLiteral("OK"));
    nok = kit::opzione(frameControllo, u"nok", QStringLiteral("No OK"));
    inFila(frameControllo, {ok, nok});
    for (QWidget *f : {static_cast<QWidget *>(frameTipoDocumento), costruisciGestioni(w),
                       static_cast<QWidget *>(frameControllo)})
        v->addWidget(f);
    return w;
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

} // namespace vesk
