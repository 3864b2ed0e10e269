// The save of the customer card, its roads out, and its keys.

#include "customers/cli05.h"

#include "admin/pconti.h"
#include "core/tasti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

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

const QString Spunta = QStringLiteral("S");
const QString Vuoto = QStringLiteral(" ");

QString siNo(const QCheckBox *c) { return c->isChecked() ? Spunta : Vuoto; }
QString oVuoto(const QString &s) { return s.isEmpty() ? Vuoto : s; }

// A value read from the boxes, or `predefinito` when the box was empty.
void predefinito(Values &valori, const QString &colonna, const QVariant &valore)
{
    for (auto &[nome, v] : valori)
        if (nome == colonna && v.isNull())
            v = valore;
}

} // namespace

// The checks of the save in their order, then the customer, its lookup
// values and its sub-account in one transaction.
bool cli05::creo()
{
    const Contesto &c = contesto();
    if (c.gruppo_clienti == 0) {
        messaggio(MancaGruppoZero, Icona::Errore);
        return false;
    }
    if (c.conto_clienti == 0) {
        messaggio(MancaContoZero, Icona::Errore);
        return false;
    }
    if (desclw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MancaNomeCliente, desclw);
        return false;
    }
    if (DBCombo2->currentIndex() < 0 || DBCombo2->currentText().trimmed().isEmpty()) {
        messaggio(MancaPagamentoCliente, Icona::Errore);
        chiaro();
        coloraVerdeChiaro(DBCombo2);
        return false;
    }
    const auto cliente = leggiScheda();
    if (!cliente)
        return false;
    auto esito = salvaCliente(db_, *cliente, c.codice_societa, c.gruppo_clienti, c.conto_clienti);
    if (!esito) {
        errore(testoRifiuto(esito.failure(), {}, db_.path()));
        return false;
    }
    // From now on the card holds the stored customer: a second save
    // rewrites it.
    nuovo_ = false;
    codice_ = esito->codice;
    Codicew->setText(QString::number(codice_));
    contesto().codice_cliente = int(codice_);
    if (!esitoSottocontoCliente(int(esito->sottoconto.esito), sottoconti::messaggioOccupato(esito->parte)))
        return false;
    desclw->clear();
    azzera();
    close();
    return true;
}

// The boxes as the values to write; nothing after a refusal was shown.
std::optional<Cliente> cli05::leggiScheda()
{
    const Lettura l = campi_.leggi();
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return std::nullopt;
    }
    Cliente cliente;
    cliente.codice = codice_;
    cliente.nuovo = nuovo_;
    cliente.nome = desclw->text();
    cliente.campi = l.valori;
    if (!leggiContropartita(cliente.campi))
        return std::nullopt;
    predefinito(cliente.campi, QStringLiteral("dtatti"), QDate::currentDate().toString(Qt::ISODate));
    predefinito(cliente.campi, QStringLiteral("impbol"), 0);
    predefinito(cliente.campi, QStringLiteral("fido"), 0);
    predefinito(cliente.campi, QStringLiteral("sconto"), 0);
    aggiungiScelte(cliente.campi);
    aggiungiSpunte(cliente.campi);
    for (const Visita &v : std::as_const(visite_)) {
        const QString testo = v.combo->currentText().left(LunghezzaVisita);
        cliente.campi.append({v.colonna, testo});
        if (v.aggiunta)
            cliente.visite.append({v.tabella, testo});
    }
    return cliente;
}

// The counter-account of the three boxes: numbers only, blank is 0.
bool cli05::leggiContropartita(Values &valori) { return contropartita().leggi(this, valori); }

// The two payment terms, each from its own list's chosen row, the price
// list, the agent and the billing customer.
void cli05::aggiungiScelte(Values &valori) const
{
    const QString desfat = DBCombo4->currentIndex() >= 0 ? DBCombo4->currentText() : desfat_;
    valori += Values{
        {QStringLiteral("codpagamento"), DBCombo2->currentData().toInt()},
        {QStringLiteral("codpagamento2"), DBCombo6->currentIndex() >= 0 ? DBCombo6->currentData().toInt() : 0},
        {QStringLiteral("codlis"), oVuoto(listino_)},
        {QStringLiteral("agente"), agente_},
        {QStringLiteral("codfat"), codfat_},
        {QStringLiteral("desfat"), desfat.left(45).leftJustified(45)},
    };
}

void cli05::aggiungiSpunte(Values &valori) const
{
    // "Dsk Casa" wins over "Dsk Zezad": one field holds both.
    const QString disk = casa->isChecked() ? QStringLiteral("C") : oVuoto(disk_);
    valori += Values{
        {QStringLiteral("stato"), oVuoto(stato_)},
        {QStringLiteral("disk"), disk},
        {QStringLiteral("disk2"), siNo(Check5)},
        {QStringLiteral("disk3"), siNo(topdi)},
        {QStringLiteral("capo"), ok->isChecked() ? QStringLiteral("TARVO") : QStringLiteral("GESLINA")},
        {QStringLiteral("classe"), oVuoto(classe_)},
        {QStringLiteral("affidabilita"), oVuoto(affidabilita_)},
        {QStringLiteral("unica"), oVuoto(unica_)},
        {QStringLiteral("bolli"), oVuoto(bolli_)},
        {QStringLiteral("bofa"), Option1->isChecked() ? QStringLiteral("B") : QStringLiteral("F")},
    };
}

// The window that opened the card comes forward again.
void cli05::riporta(QWidget *finestra)
{
    if (!finestra)
        return;
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

// The save; only a complete one leads back to the window that opened the
// card.
void cli05::salva()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (creo())
        riporta(apertaDa);
}

void cli05::esci()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    close();
    riporta(apertaDa);
}

// The delivery sites of the customer in hand, saving nothing.
void cli05::sedi()
{
    contesto<ContestoClienti>().descrizione_cliente = desclw->text();
    contesto().codice_cliente = int(codice_);
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    close();
    registro().mostra(QStringLiteral("sed02"), apertaDa);
}

// The ledger-account picker; its choice comes back into this card only.
void cli05::apriPianoConti() { contropartita().scegli(this); }

// Enter moves along the card's chain across its tabs; in the sub-account
// it shows the counter-account's name and moves to the save button; on
// the save button it saves; in the password box it checks the password.
void cli05::invio(QWidget *casella)
{
    if (casella == Command4) {
        salva();
        return;
    }
    if (casella == passw) {
        controllaPassword();
        return;
    }
    if (casella == sodw) {
        anagr();
        Command4->setFocus(Qt::OtherFocusReason);
        return;
    }
    const qsizetype i = catena_.indexOf(casella);
    if (i >= 0 && i + 1 < catena_.size() && catena_.at(i + 1) != grdw)
        vaiA(catena_.at(i + 1));
}

void cli05::vaiA(QWidget *casella)
{
    for (int t = 0; t < SSTab1->count(); ++t)
        if (SSTab1->widget(t)->isAncestorOf(casella))
            SSTab1->setCurrentIndex(t);
    casella->setFocus(Qt::TabFocusReason);
}

bool cli05::eventFilter(QObject *obj, QEvent *ev)
{
    auto *casella = qobject_cast<QWidget *>(obj);
    if (ev->type() == QEvent::KeyPress && catena_.contains(casella)) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            auto *combo = qobject_cast<QComboBox *>(casella);
            if (combo && combo->view()->isVisible())
                return false;
            invio(casella);
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// F5 shows the password box wherever the focus is; the focus stays.
void cli05::keyPressEvent(QKeyEvent *ev)
{
    if (ev->key() == Qt::Key_F5) {
        SSTab1->setCurrentIndex(0);
        framePassword->show();
        return;
    }
    QWidget::keyPressEvent(ev);
}

} // namespace vesk
