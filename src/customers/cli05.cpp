#include "customers/cli05.h"

#include "admin/pconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/modifiche.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/contesto_tabelle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

const QString Attivo = QStringLiteral("A");
const QString Sospeso = QStringLiteral("S");
const QString NonControllato = QStringLiteral("C");
const QString Si = QStringLiteral("S");
const QString Tarvo = QStringLiteral("TARVO");

// The light yellow of the unlocked state.
void tinta(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
}

} // namespace

void cli05::collega()
{
    connect(Command4, &QPushButton::clicked, this, &cli05::salva);
    connect(Command10, &QPushButton::clicked, this, &cli05::mostraPassword);
    connect(Command2, &QPushButton::clicked, this, [this] { registro().mostra(QStringLiteral("pag01"), this); });
    connect(Command1, &QPushButton::clicked, this, &cli05::sedi);
    connect(Command6, &QPushButton::clicked, this, &cli05::esci);
    const std::pair<QCheckBox *, QString> stati[] = {{Check2, Attivo}, {Check1, Sospeso}, {Check7, NonControllato}};
    for (const auto &[casella, lettera] : stati)
        connect(casella, &QCheckBox::clicked, this, [this, l = lettera] { impostaStato(l); });
    for (QRadioButton *o : {Option3, Option4, Option5})
        connect(o, &QRadioButton::clicked, this, [this, o] { classe_ = o->text(); pubblica(); });
    for (QRadioButton *o : {Option6, Option7, Option8})
        connect(o, &QRadioButton::clicked, this, [this, o] { affidabilita_ = o->text(); pubblica(); });
    const std::pair<QCheckBox *, QString *> flag[] = {{Check3, &disk_}, {Check4, &unica_}, {Check6, &bolli_}};
    for (const auto &[casella, valore] : flag)
        connect(casella, &QCheckBox::toggled, this, [this, v = valore](bool si) {
            *v = si ? Si : QString();
            pubblica();
        });
}

bool cli05::apri(const CodiceCliente &cliente)
{
    richiesto_ = cliente.codice;
    return true;
}

bool cli05::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.installa(this);
    // Installed after the shared filter, so the card sees Enter in the
    // password box and on the save button first.
    passw->installEventFilter(this);
    Command4->installEventFilter(this);
    if (auto r = campi_.riempi(this, db_); !r) {
        errore(r.error());
        return false;
    }
    frameStato->setEnabled(false);
    framePassword->hide();
    SSTab1->setCurrentIndex(0);
    azzera();
    bolli_.clear();
    unica_.clear();
    classe_.clear();
    affidabilita_.clear();
    kit::chiaro(this);
    const qint64 richiesto = richiesto_.value_or(contesto().codice_cliente);
    if (richiesto == 0)
        nuovoCliente();
    else if (!leggiCliente(richiesto))
        return false;
    pubblica();
    guardia_->segna();
    return true;
}

// A new customer: the next free code and today's date, nothing chosen.
void cli05::nuovoCliente()
{
    nuovo_ = true;
    codice_ = prossimoCodiceCliente(db_).valueOr(1);
    contesto().codice_cliente = int(codice_);
    Codicew->setText(QString::number(codice_));
    dtattiw->setText(dataBreve(QDate::currentDate()));
    // A new customer starts active, as a new supplier does: a blank state
    // would keep it out of every selection of active customers.
    impostaStato(Attivo);
    // Its goods go with a delivery note unless the user chooses the
    // immediate invoice: with no option shown, a save would store "F"
    // without the user having said so.
    Option1->setChecked(true);
}

bool cli05::leggiCliente(qint64 codice)
{
    nuovo_ = false;
    codice_ = codice;
    auto riga = customers::leggiCliente(db_, codice);
    if (!riga) {
        errore(riga.error());
        return false;
    }
    if (!riga->has_value()) {
        messaggio(ClienteNonTrovato, Icona::Informazione);
        return true;
    }
    mostraCliente(**riga);
    return true;
}

// Fills the card from the stored row: a field that holds no value leaves
// its box as the clearing left it.
void cli05::mostraCliente(const Row &riga)
{
    Codicew->setText(QString::number(codice_));
    const bool banca = !riga.isNull(QStringLiteral("banca"));
    const QStringList soloConBanca = {QStringLiteral("abi"), QStringLiteral("cab"), QStringLiteral("cc")};
    for (const QString &colonna : riga.names())
        if (!riga.isNull(colonna) && (banca || !soloConBanca.contains(colonna)))
            campi_.mostra(colonna, riga.value(colonna));
    if (!riga.isNull(QStringLiteral("fido")))
        fidow->setText(formatta(riga.decimal(QStringLiteral("fido")), QStringLiteral("###,###,##0")));
    desfat_ = riga.text(QStringLiteral("desfat"));
    mostraSpunte(riga);
    contropartita.mostra(riga);
}

void cli05::mostraSpunte(const Row &riga)
{
    const auto testo = [&riga](const char *colonna) { return riga.text(QString::fromLatin1(colonna)).trimmed(); };
    (testo("capo") == Tarvo ? ok : nok)->setChecked(true);
    impostaClasse(testo("classe"));
    impostaAffidabilita(testo("affidabilita"));
    Check6->setChecked(testo("bolli") == Si);
    (testo("bofa") == QLatin1String("B") ? Option1 : Option2)->setChecked(true);
    const QString stato = testo("stato");
    if (stato == Attivo || stato == Sospeso || stato == NonControllato)
        impostaStato(stato);
    Check3->setChecked(testo("disk") == Si);
    casa->setChecked(testo("disk") == NonControllato);
    Check5->setChecked(testo("disk2") == Si);
    topdi->setChecked(testo("disk3") == Si);
    Check4->setChecked(testo("unica") == Si);
}

// "A", "S" or "C": one state box ticked, the other two not.
void cli05::impostaStato(const QString &stato)
{
    stato_ = stato;
    Check2->setChecked(stato == Attivo);
    Check1->setChecked(stato == Sospeso);
    Check7->setChecked(stato == NonControllato);
    pubblica();
}

// "A" and "B" choose their option; anything else is class "C".
void cli05::impostaClasse(const QString &classe)
{
    QRadioButton *o = classe == QLatin1String("A") ? Option3 : classe == QLatin1String("B") ? Option4 : Option5;
    o->setChecked(true);
    classe_ = o->text();
}

// "1" and "2" choose their option; anything else is level "3".
void cli05::impostaAffidabilita(const QString &livello)
{
    QRadioButton *o = livello == QLatin1String("1") ? Option6 : livello == QLatin1String("2") ? Option7 : Option8;
    o->setChecked(true);
    affidabilita_ = o->text();
}

// Empties every box and forgets the state and the billing customer; the
// discount starts at 0.
void cli05::azzera()
{
    campi_.azzera();
    sconw->setText(QStringLiteral("0"));
    stato_.clear();
    disk_.clear();
    desfat_.clear();
    pubblica();
}

// The customer in hand, as the other windows find it in the working
// context.
void cli05::pubblica()
{
    const auto codice = [](const QComboBox *c) { return c->currentIndex() >= 0 ? c->currentData().toInt() : 0; };
    contesto<ContestoTabelle>().codice_pagamento = codice(DBCombo2);
    contesto<ContestoFornitori>().codice_agente = codice(DBCombo1);
    ContestoClienti &c = contesto<ContestoClienti>();
    c.codice_pagamento2 = codice(DBCombo6);
    c.codice_cliente_fatturazione = codice(DBCombo4);
    c.descrizione_cliente_fatturazione = DBCombo4->currentIndex() >= 0 ? DBCombo4->currentText() : desfat_;
    c.classe_cliente = classe_;
    c.affidabilita_cliente = affidabilita_;
    c.flag_articolo = stato_;
    c.bolli_cliente = bolli_;
    c.disk_cliente = disk_;
    c.fattura_unica = unica_;
}

void cli05::mostraPassword()
{
    SSTab1->setCurrentIndex(0);
    framePassword->show();
    passw->setFocus(Qt::OtherFocusReason);
}

// The right password unlocks the state, class and reliability for the
// rest of the card's life; a wrong one changes nothing.
void cli05::controllaPassword()
{
    if (!verificaPassword(passw->text().trimmed(), hashPasswordStato()))
        return;
    frameStato->setEnabled(true);
    tinta(frameStato, QColor(255, 255, 128));
    framePassword->hide();
}

} // namespace vesk
