#include "customers/cli05.h"

#include "admin/pconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/contropartita.h"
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

// The light green of a payment list a save finds empty, and the light
// yellow of the unlocked state.
void tinta(QWidget *w, const QColor &colore, QPalette::ColorRole ruolo)
{
    QPalette p = w->palette();
    p.setColor(ruolo, colore);
    if (ruolo == QPalette::Base)
        p.setColor(QPalette::Button, colore);
    w->setPalette(p);
}

// A list of texts that hands back the text itself.
Status riempiTesti(QComboBox *combo, const Database &db, const QString &sql)
{
    auto righe = db.query(sql);
    if (!righe)
        return righe.failure();
    combo->clear();
    for (const Row &r : *righe)
        combo->addItem(r.value(0).toString());
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    return {};
}

// Shows the row whose code is `codice`, when the list has one with a
// name; otherwise the combo stays as it is.
void mostraCodice(QComboBox *combo, const QVariant &codice)
{
    const QString cercato = codice.toString().trimmed();
    for (int k = 0; k < combo->count(); ++k)
        if (combo->itemData(k).toString().trimmed() == cercato && !combo->itemText(k).trimmed().isEmpty()) {
            combo->setCurrentIndex(k);
            return;
        }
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
    const auto scelta = [this](QComboBox *combo, auto azione) {
        connect(combo, &QComboBox::activated, this, [this, combo, azione](int i) {
            if (i < 0)
                return;
            azione(combo->itemData(i));
            chiaro();
            coloraGiallo(combo);
            pubblica();
        });
    };
    scelta(DBCombo1, [this](const QVariant &v) { agente_ = v.toInt(); });
    scelta(DBCombo3, [this](const QVariant &v) { listino_ = v.toString().trimmed(); });
    scelta(DBCombo4, [this](const QVariant &v) {
        codfat_ = v.toInt();
        desfat_ = DBCombo4->currentText();
    });
    scelta(DBCombo2, [](const QVariant &) {});
    scelta(DBCombo6, [](const QVariant &) {});
}

bool cli05::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    OpzioniTasti tasti;
    tasti.f3 = [this](QWidget *casella) {
        if (casella == grdw || casella == codw || casella == sodw)
            apriPianoConti();
    };
    installaTasti(this, tasti);
    // Installed after the shared filter, so the card sees Enter first.
    for (QWidget *w : std::as_const(catena_))
        w->installEventFilter(this);
    if (!riempiListe())
        return false;
    frameStato->setEnabled(false);
    framePassword->hide();
    SSTab1->setCurrentIndex(2);
    azzera();
    bolli_.clear();
    unica_.clear();
    classe_.clear();
    affidabilita_.clear();
    chiaro();
    const qint64 richiesto = contesto().codice_cliente;
    if (richiesto == 0)
        nuovoCliente();
    else if (!leggiCliente(richiesto))
        return false;
    pubblica();
    return true;
}

bool cli05::riempiListe()
{
    const std::pair<QComboBox *, QString> codici[] = {
        {DBCombo2, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc, tcod")},
        {DBCombo6, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc, tcod")},
        {DBCombo4, QStringLiteral("SELECT codcliente, dsccliente FROM clienti ORDER BY dsccliente, codcliente")},
        {DBCombo1, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente, codage")},
        {DBCombo3, QStringLiteral("SELECT codlis, dsclistino FROM listini ORDER BY dsclistino, codlis")},
    };
    for (const auto &[combo, sql] : codici)
        if (auto r = kit::riempiCodici(combo, db_, sql); !r) {
            errore(r.error());
            return false;
        }
    for (const Visita &v : std::as_const(visite_)) {
        // The postal codes, days and frequencies keep the order they were
        // entered in; the other lists go by their text.
        const bool inOrdine = v.aggiunta && v.tabella != QLatin1String("cap");
        const QString sql = QStringLiteral("SELECT descrizione FROM %1 ORDER BY %2")
                                .arg(v.tabella, inOrdine ? QStringLiteral("descrizione") : QStringLiteral("rowid"));
        if (auto r = riempiTesti(v.combo, db_, sql); !r) {
            errore(r.error());
            return false;
        }
    }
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
}

bool cli05::leggiCliente(qint64 codice)
{
    nuovo_ = false;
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
        fidow->setText(formatta(riga.real(QStringLiteral("fido")), QStringLiteral("###,###,##0")));
    for (const Visita &v : std::as_const(visite_))
        if (!riga.isNull(v.colonna))
            v.combo->setEditText(riga.text(v.colonna));
    mostraScelte(riga);
    mostraSpunte(riga);
    mostraContropartita(riga);
}

// The payment terms, each on its own, the price list, the agent and the
// billing customer.
void cli05::mostraScelte(const Row &riga)
{
    if (!riga.isNull(QStringLiteral("codpagamento")))
        mostraCodice(DBCombo2, riga.value(QStringLiteral("codpagamento")));
    if (!riga.isNull(QStringLiteral("codpagamento2")))
        mostraCodice(DBCombo6, riga.value(QStringLiteral("codpagamento2")));
    if (!riga.isNull(QStringLiteral("codlis"))) {
        listino_ = riga.text(QStringLiteral("codlis")).trimmed();
        mostraCodice(DBCombo3, listino_);
    }
    if (!riga.isNull(QStringLiteral("agente"))) {
        agente_ = int(riga.integer(QStringLiteral("agente")));
        mostraCodice(DBCombo1, agente_);
    }
    if (!riga.isNull(QStringLiteral("codfat"))) {
        codfat_ = qint32(riga.integer(QStringLiteral("codfat")));
        mostraCodice(DBCombo4, codfat_);
    }
    if (!riga.isNull(QStringLiteral("desfat")))
        desfat_ = riga.text(QStringLiteral("desfat"));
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

void cli05::mostraContropartita(const Row &riga) { contropartita().mostra(riga, db_); }

// The name of the counter-account the three boxes give.
void cli05::anagr() { contropartita().nomina(db_); }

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

// Empties the address, tax, telephone, bank and note boxes, the first
// payment term, the price list and the postal code, and forgets the
// state, the price list, the agent and the billing customer.
void cli05::azzera()
{
    DBCombo2->setCurrentIndex(-1);
    DBCombo3->setCurrentIndex(-1);
    capw->setCurrentIndex(-1);
    capw->clearEditText();
    for (QLineEdit *c : {codfiw, pivaw, indirw, cittaw, provw, tel1w, tel2w, faxw, bancaw, abiww, cabww, ccw, ibanw,
                         naziow, dtattiw})
        c->clear();
    notew->clear();
    sconw->setText(QStringLiteral("0"));
    stato_.clear();
    disk_.clear();
    desfat_.clear();
    listino_.clear();
    codfat_ = 0;
    agente_ = 0;
    pubblica();
}

void cli05::chiaro() { kit::chiaro(this); }

// The customer in hand, as the other windows find it in the working
// context.
void cli05::pubblica()
{
    contesto<ContestoTabelle>().codice_pagamento = DBCombo2->currentIndex() >= 0 ? DBCombo2->currentData().toInt() : 0;
    contesto<ContestoFornitori>().codice_agente = agente_;
    ContestoClienti &c = contesto<ContestoClienti>();
    c.codice_pagamento2 = DBCombo6->currentIndex() >= 0 ? DBCombo6->currentData().toInt() : 0;
    c.codice_cliente_fatturazione = codfat_;
    c.descrizione_cliente_fatturazione = desfat_;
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
    tinta(frameStato, QColor(255, 255, 128), QPalette::Window);
    framePassword->hide();
}

} // namespace vesk
