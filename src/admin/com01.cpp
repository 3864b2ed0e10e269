#include "admin/com01.h"

#include "admin/accesso.h"
#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/ini.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "admin/operatori.h"
#include "core/tasti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

bool eInvio(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

com01::com01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Operatori"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Operatore"));
    DBCombo1 = kit::combo(this, u"DBCombo1", true);
    DBCombo1->setCompleter(nullptr);
    DBCombo1->lineEdit()->setMaxLength(definizioneOperatori().larghezzaDescrizione);
    Command2 = kit::pulsante(this, u"Command2", {}, QStringLiteral("Modifica Password"), QStyle::SP_DialogResetButton);
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Vecchia Password"));
    passw = kit::casellaPassword(this, u"passw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Nuova Password"));
    npassw = kit::casellaPassword(this, u"npassw");
    Frame1 = creaAbilitazioni(this, abilitazioni_);
    QCheckBox **check[] = {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6,
                           &Check7, &Check8, &Check9, &Check10, &Check11, &Check12};
    for (int i = 0; i < abilitazioni_.size(); ++i)
        *check[i] = abilitazioni_[i];
    Command4 = kit::pulsante(this, u"Command4", {}, QStringLiteral("Aggiorna dati inseriti"), QStyle::SP_DialogSaveButton);
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command1 = kit::pulsante(this, u"Command1", {}, QStringLiteral("Nuovo operatore"), QStyle::SP_FileIcon);
    Command6 = kit::pulsante(this, u"Command6", {}, QStringLiteral("Uscita programma"), QStyle::SP_DialogCloseButton);

    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(DBCombo1, 0, 1);
    g->addWidget(Command2, 0, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(passw, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(npassw, 2, 1);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command4, Command3, Command6})
        pulsanti->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(Frame1);
    v->addLayout(pulsanti);

    connect(DBCombo1, &QComboBox::activated, this, &com01::scegli);
    connect(Command2, &QPushButton::clicked, this, &com01::modificaPassword);
    connect(Command4, &QPushButton::clicked, this, &com01::conferma);
    connect(Command3, &QPushButton::clicked, this, &com01::elimina);
    connect(Command1, &QPushButton::clicked, this, &com01::nuovo);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

// Only the administrator reaches the operators, whatever opened the window.
bool com01::carica()
{
    auto master = apriMaster();
    if (!master) {
        errore(master.error());
        return false;
    }
    auto amministratore = amministratoreCollegato(*master);
    if (!amministratore) {
        errore(amministratore.error());
        return false;
    }
    if (!*amministratore) {
        messaggio(MsgFunzioneNonAbilitata);
        return false;
    }
    archivio_.emplace(*master, definizioneOperatori());
    if (!riempi())
        return false;
    OpzioniTasti tasti;
    tasti.gialloSoloAlClic = true;
    tasti.invioAvanza = false;
    installaTasti(this, tasti);
    passw->installEventFilter(this);
    dimentica();
    return true;
}

bool com01::riempi()
{
    auto elenco = archivio_->elenco();
    if (!elenco) {
        errore(elenco.error());
        return false;
    }
    DBCombo1->clear();
    for (const VoceTabella &v : std::as_const(*elenco))
        DBCombo1->addItem(v.descrizione, v.codice);
    return true;
}

void com01::nascondiPassword()
{
    for (QLineEdit *c : {passw, npassw}) {
        c->clear();
        c->hide();
        coloreNormale(c);
    }
    Label2->hide();
    Label3->hide();
}

// No operator chosen: empty combo, password boxes hidden, every box
// unticked, Save and Delete disabled.
void com01::dimentica()
{
    scelto_.reset();
    nomeScelto_.clear();
    hashScelto_.clear();
    DBCombo1->setCurrentIndex(-1);
    DBCombo1->clearEditText();
    nascondiPassword();
    azzeraAbilitazioni(abilitazioni_);
    Command4->setEnabled(false);
    Command3->setEnabled(false);
}

void com01::scegli(int indice)
{
    kit::chiaro(this);
    coloraGiallo(DBCombo1);
    nascondiPassword();
    azzeraAbilitazioni(abilitazioni_);
    if (!archivio_ || indice < 0)
        return;
    auto riga = archivio_->leggi(DBCombo1->itemData(indice).toLongLong());
    if (!riga) {
        errore(riga.error());
        return;
    }
    if (!riga->has_value()) {
        dimentica();
        return;
    }
    const Row &r = **riga;
    scelto_ = int(r.integer(QStringLiteral("codope")));
    nomeScelto_ = r.text(QStringLiteral("desope"));
    hashScelto_ = r.text(QStringLiteral("password"));
    DBCombo1->setEditText(nomeScelto_);
    mostraAbilitazioni(abilitazioni_, r);
    Command4->setEnabled(true);
    Command3->setEnabled(true);
}

// The administrator sets another operator's password at once; its own
// password is changed after the old one is confirmed.
void com01::modificaPassword()
{
    if (!scelto_ || DBCombo1->currentText().trimmed().isEmpty()) {
        messaggio(MsgPrimaSelezionare, Icona::Errore);
        return;
    }
    if (*scelto_ == contesto().codice_operatore) {
        Label2->show();
        passw->show();
        coloraGiallo(passw);
        passw->setFocus(Qt::OtherFocusReason);
        return;
    }
    Label3->show();
    npassw->show();
    coloraGiallo(npassw);
    npassw->setFocus(Qt::OtherFocusReason);
}

void com01::verificaVecchia()
{
    if (!verificaPassword(passw->text(), hashScelto_)) {
        messaggio(MsgPasswordErrata, Icona::Errore);
        return;
    }
    Label3->show();
    npassw->show();
    coloreNormale(passw);
    coloraGiallo(npassw);
    npassw->setFocus(Qt::OtherFocusReason);
}

void com01::conferma()
{
    if (!scelto_ || !archivio_)
        return;
    const QString nome = DBCombo1->currentText();
    if (nome.trimmed().isEmpty()) {
        kit::rifiuta(this, MsgCommessoMancante, DBCombo1);
        return;
    }
    const bool nuova = !npassw->isHidden() && !npassw->text().isEmpty();
    if (!passw->text().isEmpty() && !nuova) {
        kit::rifiuta(this, MsgNuovaPassword, npassw);
        return;
    }
    RecordTabella record = {{QStringLiteral("desope"), nome}};
    if (nuova)
        record.append({QStringLiteral("password"), hashPassword(npassw->text(), iterazioniPassword)});
    record += leggiAbilitazioni(abilitazioni_);
    auto scritto = archivio_->modifica(*scelto_, record);
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    // The setting that names the administrator follows its renaming.
    if (eAmministratore(nomeScelto_))
        ini::scrivi(QStringLiteral("amministratore"), data::rtrim(nome));
    riempi();
    dimentica();
}

void com01::elimina()
{
    if (!scelto_ || !archivio_)
        return;
    if (messaggio(MsgEliminaOperatore, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto fatto = eliminaOperatore(archivio_->database(), *scelto_);
    if (!fatto)
        messaggio(fatto.error(), Icona::Errore);
    else
        riempi();
    dimentica();
}

void com01::nuovo()
{
    registro().chiudi(QStringLiteral("com01"));
    registro().mostra(QStringLiteral("com01a"));
}

Result<qint64> com01::inserisci(const RecordTabella &record)
{
    if (!archivio_)
        return fail(MessaggioRigaScomparsa);
    auto codice = archivio_->aggiungi(record);
    if (!codice)
        return codice;
    riempi();
    dimentica();
    return codice;
}

bool com01::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == passw && ev->type() == QEvent::KeyPress && eInvio(static_cast<QKeyEvent *>(ev))) {
        verificaVecchia();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
