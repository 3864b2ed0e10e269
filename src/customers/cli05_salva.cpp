// The save of the customer card, its roads out, and its keys.

#include "customers/cli05.h"

#include "admin/dati_anagrafici.h"
#include "admin/pconti.h"
#include "core/modifiche.h"
#include "core/tasti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"
#include "customers/contesto_clienti.h"
#include "customers/contropartita.h"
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
        kit::chiaro(this);
        coloraVerdeChiaro(DBCombo2);
        return false;
    }
    const auto cliente = leggiScheda();
    if (!cliente)
        return false;
    auto controllo = anagrafica::controlla(db_, anagrafica::Clienti, cliente->campi,
                                           nuovo_ ? std::nullopt : std::optional<qint64>(codice_));
    if (!controllo) {
        errore(testoRifiuto(controllo.failure(), {}, db_.path()));
        return false;
    }
    if (!kit::accetta(this, controllo->rifiuto, campi_.casellaColonna(controllo->colonna), controllo->domande))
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
    guardia_->segna();
    if (!esitoSottocontoCliente(int(esito->sottoconto.esito), sottoconti::messaggioOccupato(esito->parte)))
        return false;
    desclw->clear();
    azzera();
    guardia_->chiudi();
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
    if (!contropartita.leggi(this, cliente.campi))
        return std::nullopt;
    predefinito(cliente.campi, QStringLiteral("dtatti"), QDate::currentDate().toString(Qt::ISODate));
    for (const char *colonna : {"impbol", "fido", "sconto", "codpagamento2", "agente", "codfat"})
        predefinito(cliente.campi, QString::fromLatin1(colonna), 0);
    predefinito(cliente.campi, QStringLiteral("codlis"), Vuoto);
    const QString desfat = DBCombo4->currentIndex() >= 0 ? DBCombo4->currentText() : desfat_;
    cliente.campi.append({QStringLiteral("desfat"), desfat.left(45).leftJustified(45)});
    aggiungiSpunte(cliente.campi);
    aggiungiVisite(cliente);
    return cliente;
}

// The lists one may type into are written as typed; a new text of a
// visit table, other than the days and frequencies, joins its table.
void cli05::aggiungiVisite(Cliente &cliente) const
{
    for (QWidget *w : campi_.caselle()) {
        auto *combo = qobject_cast<QComboBox *>(w);
        const Campo *c = campi_.campoDi(w);
        if (!combo || !combo->isEditable() || !c->sorgente)
            continue;
        const QString testo = combo->currentText().left(LunghezzaVisita);
        for (auto &[colonna, valore] : cliente.campi)
            if (colonna == c->colonna)
                valore = testo;
        const QString &tabella = c->sorgente->tabella;
        if (tabella != QLatin1String("giorni") && tabella != QLatin1String("frequenza"))
            cliente.visite.append({tabella, testo});
    }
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
    if (close())
        riporta(apertaDa);
}

// The delivery sites of the customer in hand, saving nothing.
void cli05::sedi()
{
    contesto<ContestoClienti>().descrizione_cliente = desclw->text();
    contesto().codice_cliente = int(codice_);
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (!close())
        return;
    registro().mostra(QStringLiteral("sed02"), apertaDa);
}

// Enter in the password box checks the password; Enter on the save
// button saves.
bool cli05::eventFilter(QObject *obj, QEvent *ev)
{
    if (eInvio(ev) && obj == passw) {
        controllaPassword();
        return true;
    }
    if (eInvio(ev) && obj == Command4) {
        salva();
        return true;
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
