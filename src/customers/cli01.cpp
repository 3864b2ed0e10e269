#include "customers/cli01.h"

#include "admin/pconti.h"
#include "admin/sottoconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/password.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/contropartita.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

const QString StatoAttivo = QStringLiteral("A");
const QString StatoSospeso = QStringLiteral("S");
const QString SpuntaSi = QStringLiteral("S");
const QString SuggerimentoEsterni = QStringLiteral("Cliente abilitato nella creazione dati per esterni tipo FILCONAD");

} // namespace

cli01::cli01(QWidget *parent) : SchedaBreve(parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    using Finestra = cli01;
    QList<Campo> campi = {Campo{VESK_CASELLA(Codicew), {}, u"Codice "}.conLarghezza(10)};
    campi += campiComuni();
    campi += QList<Campo>{
        {VESK_CASELLA(impbolw), u"impbol", u"Importo", Formato::Importo},
    };
    campi += contropartita.campi(db_);
    campi_.crea(this, campi, schemaProgramma().table(QStringLiteral("clienti")));
    costruisci();
    collega();
}

void cli01::costruisci()
{
    auto *v = new QVBoxLayout(this);
    v->addWidget(costruisciTesta());
    disponiComuni(v, QStringLiteral("Agente"));
    v->addWidget(costruisciFondo());
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Aggiorna dati Cliente"));
    Command10 = kit::pulsanteImmagine(this, u"Command10", QStyle::SP_DialogYesButton, QStringLiteral("Password"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogNewFolder,
                                     QStringLiteral("Inserimento nuovo codice Pagamento"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Sedi "));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita Programma"));
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command4, Command10, Command2, Command1, Command6})
        pulsanti->addWidget(b);
    v->addLayout(pulsanti);
}

// The code, the locked state, the export marks and the hidden password.
QWidget *cli01::costruisciTesta()
{
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    Codicew->setReadOnly(true);
    Codicew->setFocusPolicy(Qt::NoFocus);
    Codicew->setAlignment(Qt::AlignCenter);
    frameStato = kit::cornice(w, u"frameStato", QStringLiteral("Stato"));
    Check1 = kit::spunta(frameStato, u"Check1", QStringLiteral("Sospeso"));
    Check2 = kit::spunta(frameStato, u"Check2", QStringLiteral("Attivo"));
    auto *stato = new QHBoxLayout(frameStato);
    stato->addWidget(Check1);
    stato->addWidget(Check2);
    Check3 = kit::spunta(w, u"Check3", QStringLiteral("Dsk Zezad"));
    Check5 = kit::spunta(w, u"Check5", QStringLiteral("Dsk Capitale"));
    Check3->setToolTip(SuggerimentoEsterni);
    Check5->setToolTip(SuggerimentoEsterni);
    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Codice "), w));
    fila->addWidget(Codicew);
    fila->addWidget(frameStato);
    fila->addWidget(Check3);
    fila->addWidget(Check5);
    fila->addStretch();
    v->addLayout(fila);
    framePassword = kit::cornice(w, u"framePassword", QStringLiteral("Password"));
    passw = kit::casellaPassword(framePassword, u"passw");
    passw->setEchoMode(QLineEdit::Password);
    auto *p = new QHBoxLayout(framePassword);
    p->addWidget(passw);
    v->addWidget(framePassword);
    return w;
}

// The stamp duty and the counter-entry account.
QWidget *cli01::costruisciFondo()
{
    auto *w = new QWidget(this);
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    frameBolli = kit::cornice(w, u"frameBolli", QStringLiteral("Bolli"));
    Check6 = kit::spunta(frameBolli, u"Check6", QString());
    Check6->setToolTip(QStringLiteral("Spuntare questo campo per calcolare in fattura l'importo bolli "));
    impbolw->setParent(frameBolli);
    impbolw->setAlignment(Qt::AlignCenter);
    auto *bolli = new QHBoxLayout(frameBolli);
    bolli->addWidget(Check6);
    bolli->addWidget(new QLabel(QStringLiteral("Importo"), frameBolli));
    bolli->addWidget(impbolw);
    g->addWidget(frameBolli, 0, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Contropartita"), w), 1, 0);
    int colonna = 1;
    for (QLineEdit *c : {contropartita.grdw, contropartita.codw, contropartita.sodw, contropartita.desdw})
        g->addWidget(c, 1, colonna++);
    return w;
}

void cli01::collega()
{
    collegaComuni();
    connect(Command4, &QPushButton::clicked, this, &cli01::salva);
    connect(Command10, &QPushButton::clicked, this, &cli01::mostraPassword);
    connect(Command1, &QPushButton::clicked, this, &cli01::sedi);
    connect(Command6, &QPushButton::clicked, this, &cli01::esci);
    const std::pair<QCheckBox *, QString> stati[] = {{Check1, StatoSospeso}, {Check2, StatoAttivo}};
    for (const auto &[casella, lettera] : stati)
        connect(casella, &QCheckBox::clicked, this, [this, l = lettera] {
            stato_ = l;
            statoCambiato_ = true;
            Check1->setChecked(l == StatoSospeso);
            Check2->setChecked(l == StatoAttivo);
            contesto<ContestoClienti>().flag_articolo = l;
        });
    connect(Check3, &QCheckBox::clicked, this, [this] { diskCambiato_ = true; });
    connect(Check6, &QCheckBox::toggled, this, [this](bool si) {
        bolli_ = si ? SpuntaSi : QString();
        contesto<ContestoClienti>().bolli_cliente = bolli_;
    });
}

bool cli01::carica()
{
    if (!apriArchivio())
        return false;
    OpzioniTasti tasti;
    tasti.f3 = [this](QWidget *casella) {
        if (const Campo *c = campi_.campoDi(casella); c && c->scelta)
            c->scelta(this);
    };
    installaTasti(this, tasti);
    installaCatena({desclw, codfiw, pivaw, indirw, capw, cittaw, provw, naziow, DBCombo2, tel1w, tel2w, faxw,
                    bancaw, abiww, cabww, ccw, sconw, dtattiw, DBCombo1, DBCombo3, notew, DBCombo4, Command4,
                    contropartita.grdw, contropartita.codw, contropartita.sodw, passw});
    frameStato->setEnabled(false);
    framePassword->hide();
    azzera();
    chiaro();
    return leggiCliente(contesto().codice_cliente);
}

bool cli01::leggiCliente(qint64 codice)
{
    codice_ = codice;
    auto riga = db_.first(QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {codice});
    if (!riga) {
        errore(riga.error());
        return false;
    }
    if (!riga->has_value()) {
        messaggio(ClienteNonTrovato, Icona::Informazione);
        return true;
    }
    mostraCliente(**riga);
    pubblica();
    return true;
}

void cli01::mostraCliente(const Row &riga)
{
    Codicew->setText(QString::number(codice_));
    for (const QString &colonna : riga.names())
        if (!riga.isNull(colonna))
            campi_.mostra(colonna, riga.value(colonna));
    mostraScelte(riga);
    mostraSpunte(riga);
    mostraContropartita(riga);
}

void cli01::mostraSpunte(const Row &riga)
{
    const auto testo = [&riga](const char *colonna) { return riga.text(QString::fromLatin1(colonna)).trimmed(); };
    Check6->setChecked(testo("bolli") == SpuntaSi);
    (testo("bofa") == QLatin1String("B") ? Option1 : Option2)->setChecked(true);
    stato_ = testo("stato");
    const bool sospeso = stato_ == StatoSospeso;
    Check1->setChecked(sospeso);
    Check2->setChecked(!sospeso);
    contesto<ContestoClienti>().flag_articolo = sospeso ? StatoSospeso : StatoAttivo;
    diskSalvato_ = testo("disk");
    Check3->setChecked(diskSalvato_ == SpuntaSi);
    Check5->setChecked(testo("disk2") == SpuntaSi);
    Check4->setChecked(testo("unica") == SpuntaSi);
}

void cli01::mostraContropartita(const Row &riga) { contropartita.mostra(riga); }

// The name of the counter-account the three boxes give.
void cli01::anagr() { contropartita.nomina(); }

// Empties the boxes and forgets the choices; the price list stays.
void cli01::azzera()
{
    DBCombo2->setCurrentIndex(-1);
    for (QLineEdit *c : {codfiw, pivaw, indirw, capw, cittaw, provw, tel1w, tel2w, faxw, bancaw, abiww, cabww, ccw,
                         naziow, dtattiw})
        c->clear();
    notew->clear();
    sconw->setText(QStringLiteral("0"));
    stato_.clear();
    statoCambiato_ = false;
    diskCambiato_ = false;
    disk_.clear();
    desfat_.clear();
    codfat_ = 0;
    agente_ = 0;
    contesto<ContestoClienti>().flag_articolo = QString();
    pubblica();
}

void cli01::mostraPassword()
{
    framePassword->show();
    passw->setFocus(Qt::OtherFocusReason);
}

// The right password unlocks the state for the rest of the card's life.
void cli01::controllaPassword()
{
    if (!verificaPassword(passw->text().trimmed(), hashPasswordStato()))
        return;
    frameStato->setEnabled(true);
    framePassword->hide();
}

} // namespace vesk
