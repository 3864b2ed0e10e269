#include "suppliers/for01.h"

#include "admin/pconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/contesto_tabelle.h"

#include <QAbstractItemView>
#include <QButtonGroup>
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
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::suppliers;

namespace {

const QString SuggerimentoContropartita = QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto");
const QString DomandaCosti = QStringLiteral("Aggiorna costi prodotti in fase di carico Bolle/Fatture ?");

// Every box of the card.  The boxes bound to a column of `fornitori` take
// its declared width and are loaded and read back through the table; the
// code, the counter-account and its description are the card's own.
QList<Campo> campiFornitore()
{
    using Finestra = for01;
    return {
        {VESK_CASELLA(codfow), {}, u"Codice"},
        {VESK_CASELLA(desforw), u"dscfornitore", u"Fornitore"},
        {VESK_CASELLA(codfiw), u"codfis", u"Codice Fiscale"},
        {VESK_CASELLA(pivaw), u"piva", u"Partita IVA"},
        {VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo"},
        {VESK_CASELLA(capw), u"cap", u"C.A.P."},
        {VESK_CASELLA(cittaw), u"citta", u"Città"},
        {VESK_CASELLA(provw), u"provincia", u"Prov."},
        {VESK_CASELLA(naziow), u"nazione", u"e-mail"},
        {VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"},
        {VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"},
        {VESK_CASELLA(faxw), u"fax", u"TeleFax"},
        {VESK_CASELLA(bancaw), u"banca", u"Nome"},
        {VESK_CASELLA(abiww), u"abi", u"ABI:"},
        {VESK_CASELLA(cabww), u"cab", u"CAB:"},
        {VESK_CASELLA(ccw), u"cc", u"C/C:"},
        {VESK_CASELLA(notew), u"note", u"Note", Formato::Note},
        Campo{VESK_CASELLA(grdw), {}, u"Gruppo"}.conLarghezza(2),
        Campo{VESK_CASELLA(codw), {}, u"Conto"}.conLarghezza(2),
        Campo{VESK_CASELLA(sodw), {}, u"Sottoconto"}.conLarghezza(6),
        {VESK_CASELLA(desdw), {}, u"Descrizione"},
        {VESK_CASELLA(ddesw), u"ddes", u"Intestazione"},
        {VESK_CASELLA(dindw), u"dind", u"Indirizzo"},
        {VESK_CASELLA(dcapw), u"dcap", u"C.A.P."},
        {VESK_CASELLA(dlocw), u"dloc", u"Località"},
        {VESK_CASELLA(dprw), u"dpr", u"Prov."},
    };
}

// Shows the row of `combo` whose code is `codice` when it has a
// description; otherwise nothing.
void mostraCodice(QComboBox *combo, const QVariant &codice)
{
    int i = -1;
    for (int k = 0; k < combo->count() && i < 0; ++k)
        if (combo->itemData(k).toString().trimmed() == codice.toString().trimmed())
            i = k;
    combo->setCurrentIndex(i >= 0 && !combo->itemText(i).trimmed().isEmpty() ? i : -1);
}

QLineEdit *sola(QLineEdit *casella)
{
    casella->setReadOnly(true);
    casella->setFocusPolicy(Qt::NoFocus);
    return casella;
}

} // namespace

for01::for01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Fornitori"));
    campi_.crea(this, campiFornitore(), schemaProgramma().table(QStringLiteral("fornitori")));
    costruisci();
    collega();
    catena_ = {desforw, codfiw, pivaw, indirw, capw, cittaw, provw, naziow, DBCombo2, tel1w, tel2w,
               faxw,    bancaw, abiww, cabww, ccw,   notew,  grdw,   codw,   sodw,     Command4};
    kit::ordineTab(catena_);
}

for01::~for01() = default;

void for01::costruisci()
{
    sola(codfow);
    Check1 = kit::spunta(this, u"Check1", QStringLiteral("Sospeso"));
    Check2 = kit::spunta(this, u"Check2", QStringLiteral("Attivo"));
    // One status at a time: a supplier is active or suspended.
    stato_ = new QButtonGroup(this);
    stato_->addButton(Check2);
    stato_->addButton(Check1);

    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice"), codfow}, {QStringLiteral("Fornitore"), desforw}});
    auto *stati = new QHBoxLayout;
    stati->addWidget(Check1);
    stati->addWidget(Check2);
    stati->addStretch();
    testa->addLayout(stati, testa->rowCount(), 1);
    v->addLayout(testa);

    SSTab1 = kit::schede(this, u"SSTab1");
    SSTab1->addTab(costruisciGenerali(), QStringLiteral("Generali"));
    SSTab1->addTab(costruisciAltriDati(), QStringLiteral("Altri Dati"));
    v->addWidget(SSTab1);

    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Conferma dati modificati"));
    Command3 = kit::pulsanteImmagine(this, u"Command3", QStyle::SP_TrashIcon, QStringLiteral("Elimina Fornitore"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogNewFolder,
                                     QStringLiteral("Inserimento nuovo pagamento"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *b : {Command4, Command3, Command2, Command6})
        pulsanti->addWidget(b);
    v->addLayout(pulsanti);
}

QWidget *for01::costruisciGenerali()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    kit::righe(g, {{QStringLiteral("Codice Fiscale"), codfiw}, {QStringLiteral("Partita IVA"), pivaw},
                   {QStringLiteral("Indirizzo"), indirw}, {QStringLiteral("C.A.P."), capw},
                   {QStringLiteral("Città"), cittaw}, {QStringLiteral("Prov."), provw},
                   {QStringLiteral("e-mail"), naziow}});

    frameTelefoni = kit::cornice(p, u"frameTelefoni", QStringLiteral("Telefoni:"));
    kit::righe(new QGridLayout(frameTelefoni), {{QStringLiteral("1° Numero"), tel1w},
                                                {QStringLiteral("2° Numero"), tel2w},
                                                {QStringLiteral("TeleFax"), faxw}});
    g->addWidget(frameTelefoni, g->rowCount(), 0, 1, 2);

    frameCosti = kit::cornice(p, u"frameCosti", DomandaCosti);
    osi = kit::opzione(frameCosti, u"osi", QStringLiteral("Si"));
    ono = kit::opzione(frameCosti, u"ono", QStringLiteral("No"));
    auto *opzioni = new QHBoxLayout(frameCosti);
    opzioni->addWidget(osi);
    opzioni->addWidget(ono);
    opzioni->addStretch();
    g->addWidget(frameCosti, g->rowCount(), 0, 1, 2);

    DBCombo1 = kit::combo(p, u"DBCombo1");
    DBCombo3 = kit::combo(p, u"DBCombo3");
    kit::righe(g, {{QStringLiteral("Agente"), DBCombo1}, {QStringLiteral("Listino"), DBCombo3},
                   {QStringLiteral("Note"), notew}});
    return p;
}

QWidget *for01::costruisciAltriDati()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    auto *conti = new QHBoxLayout;
    for (QLineEdit *c : {grdw, codw, sodw}) {
        c->setToolTip(SuggerimentoContropartita);
        c->setMaximumWidth(c == sodw ? 70 : 36);
        conti->addWidget(c);
    }
    sola(desdw)->setMinimumWidth(200);
    conti->addWidget(desdw);
    g->addWidget(new QLabel(QStringLiteral("Contropartita"), p), 0, 0);
    g->addLayout(conti, 0, 1);

    DBCombo2 = kit::combo(p, u"DBCombo2");
    kit::righe(g, {{QStringLiteral("Pagamento"), DBCombo2}});

    frameBanca = kit::cornice(p, u"frameBanca", QStringLiteral("Banca:"));
    kit::righe(new QGridLayout(frameBanca), {{QStringLiteral("Nome"), bancaw}, {QStringLiteral("ABI:"), abiww},
                                             {QStringLiteral("CAB:"), cabww}, {QStringLiteral("C/C:"), ccw}});
    g->addWidget(frameBanca, g->rowCount(), 0, 1, 2);

    frameDestinazione = kit::cornice(p, u"frameDestinazione", QStringLiteral("Destinazione merci"));
    kit::righe(new QGridLayout(frameDestinazione),
               {{QStringLiteral("Intestazione"), ddesw}, {QStringLiteral("Indirizzo"), dindw},
                {QStringLiteral("C.A.P."), dcapw}, {QStringLiteral("Località"), dlocw}, {QStringLiteral("Prov."), dprw}});
    g->addWidget(frameDestinazione, g->rowCount(), 0, 1, 2);
    g->setRowStretch(g->rowCount(), 1);
    return p;
}

void for01::collega()
{
    connect(Command4, &QPushButton::clicked, this, &for01::conferma);
    connect(Command3, &QPushButton::clicked, this, &for01::elimina);
    connect(Command2, &QPushButton::clicked, this, &for01::nuovoPagamento);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
    connect(DBCombo2, &QComboBox::activated, this, &for01::scegliPagamento);
    connect(DBCombo3, &QComboBox::activated, this, &for01::scegliListino);
    connect(DBCombo1, &QComboBox::activated, this, &for01::scegliAgente);
}

bool for01::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    OpzioniTasti tasti;
    tasti.f3 = [this](QWidget *casella) {
        if (casella == grdw || casella == codw || casella == sodw)
            apriPianoConti();
    };
    installaTasti(this, tasti);
    // Installed after the shared filter, so the card sees Enter and the
    // double clicks first.
    for (QWidget *w : catena_)
        w->installEventFilter(this);
    if (!riempiListe())
        return false;
    return anagr(contesto().codice_fornitore);
}

bool for01::riempiListe()
{
    const std::pair<QComboBox *, QString> liste[] = {
        {DBCombo2, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc, tcod")},
        {DBCombo3, QStringLiteral("SELECT codlis, dsclistino FROM fistini ORDER BY dsclistino, codlis")},
        {DBCombo1, QStringLiteral("SELECT codage, dscagente FROM agentif ORDER BY dscagente, codage")},
    };
    for (const auto &[combo, sql] : liste) {
        if (auto r = kit::riempiCodici(combo, db_, sql); !r) {
            errore(r.error());
            return false;
        }
    }
    return true;
}

// Shows the supplier `richiesto`; 0, or a code no longer in the table,
// starts a new supplier, whose code is the one free when it is stored.
bool for01::anagr(qint64 richiesto)
{
    azzera();
    chiaro();
    desforw->setFocus(Qt::OtherFocusReason);
    std::optional<Row> riga;
    if (richiesto != 0) {
        auto letta = db_.first(QStringLiteral("SELECT * FROM fornitori WHERE codfornitore = ?"), {richiesto});
        if (!letta) {
            errore(letta.error());
            return false;
        }
        riga = *letta;
    }
    if (!riga) {
        nuovoFornitore();
        return true;
    }
    codice_ = richiesto;
    codfow->setText(QString::number(richiesto));
    mostraFornitore(*riga);
    return true;
}

void for01::nuovoFornitore()
{
    codice_.reset();
    auto proposto = prossimoCodiceFornitore(db_);
    const qint64 codice = proposto.valueOr(1);
    codfow->setText(QString::number(codice));
    contesto().codice_fornitore = int(codice);
    impostaStato(QStringLiteral("A"));
    osi->setChecked(true);
    dcont();
}

void for01::mostraFornitore(const Row &riga)
{
    campi_.carica(riga);
    impostaStato(riga.text(QStringLiteral("stato")).trimmed());
    const QString costi = riga.text(QStringLiteral("aggcosti")).trimmed();
    (costi.isEmpty() || costi == QLatin1String("S") ? osi : ono)->setChecked(true);
    mostraContropartita(riga);

    const int pagamento = int(riga.integer(QStringLiteral("codpagamento")));
    if (pagamento != 0) {
        pagamento_ = pagamento;
        contesto<ContestoTabelle>().codice_pagamento = pagamento;
        mostraCodice(DBCombo2, pagamento);
    }
    if (!riga.isNull(QStringLiteral("codlif"))) {
        listino_ = riga.text(QStringLiteral("codlif")).trimmed();
        contesto<ContestoFornitori>().listino_fornitore = listino_;
        mostraCodice(DBCombo3, listino_);
    }
    if (!riga.isNull(QStringLiteral("agefor"))) {
        agente_ = int(riga.integer(QStringLiteral("agefor")));
        contesto<ContestoFornitori>().codice_agente_fornitore = agente_;
        mostraCodice(DBCombo1, agente_);
    }
    dcont();
}

void for01::mostraContropartita(const Row &riga)
{
    if (riga.isNull(QStringLiteral("cogru")))
        return;
    grdw->setText(QString::number(riga.integer(QStringLiteral("cogru"))));
    codw->setText(QString::number(riga.integer(QStringLiteral("cocon"))));
    sodw->setText(pconti::cifre(riga.real(QStringLiteral("cosot"))));
}

// "A" ticks "Attivo", "S" "Sospeso", anything else neither.
void for01::impostaStato(const QString &stato)
{
    stato_->setExclusive(false);
    Check2->setChecked(stato == QLatin1String("A"));
    Check1->setChecked(stato == QLatin1String("S"));
    stato_->setExclusive(true);
}

// The description of the counter-account the boxes name, when the chart
// has it; otherwise the description stays as it is.
void for01::dcont()
{
    const auto numero = [](const QLineEdit *c) { return valoreNumerico(c->text()); };
    auto d = pconti::descrizioneSottoconto(db_, contesto().codice_societa, int(numero(grdw)), int(numero(codw)),
                                           numero(sodw));
    if (d && d->has_value())
        desdw->setText(**d);
}

// Empties the payment list and the address, tax, telephone and bank
// boxes, and forgets the price list and the agent (the lists show none).
void for01::azzera()
{
    DBCombo2->setCurrentIndex(-1);
    for (QLineEdit *c : {codfiw, pivaw, indirw, capw, cittaw, provw, tel1w, tel2w, faxw, bancaw, abiww, cabww, ccw,
                         naziow})
        c->clear();
    listino_ = QStringLiteral("0");
    agente_ = 0;
    contesto<ContestoFornitori>().listino_fornitore = listino_;
    contesto<ContestoFornitori>().codice_agente_fornitore = 0;
    DBCombo3->setCurrentIndex(-1);
    DBCombo1->setCurrentIndex(-1);
}

void for01::chiaro() { kit::chiaro(this); }

void for01::scegliPagamento(int indice)
{
    if (indice < 0)
        return;
    pagamento_ = DBCombo2->itemData(indice).toInt();
    contesto<ContestoTabelle>().codice_pagamento = pagamento_;
    chiaro();
    coloraGiallo(DBCombo2);
}

void for01::scegliListino(int indice)
{
    if (indice < 0)
        return;
    listino_ = DBCombo3->itemData(indice).toString().trimmed();
    contesto<ContestoFornitori>().listino_fornitore = listino_;
    chiaro();
    coloraGiallo(DBCombo3);
}

void for01::scegliAgente(int indice)
{
    if (indice < 0)
        return;
    agente_ = DBCombo1->itemData(indice).toInt();
    contesto<ContestoFornitori>().codice_agente_fornitore = agente_;
    chiaro();
    coloraGiallo(DBCombo1);
}

// The checks of the save, in order; the values to write, or nothing
// after the refusal was shown.
std::optional<Values> for01::leggiScheda()
{
    if (desforw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MancaDescrizioneFornitore, desforw);
        return std::nullopt;
    }
    if (DBCombo2->currentIndex() < 0 || DBCombo2->currentText().trimmed().isEmpty()) {
        messaggio(MancaPagamentoFornitore, Icona::Errore);
        chiaro();
        coloraVerdeChiaro(DBCombo2);
        return std::nullopt;
    }
    Values valori = campi_.leggi().valori;
    if (!leggiContropartita(valori))
        return std::nullopt;
    for (auto &[colonna, valore] : valori)
        if (colonna == QLatin1String("dcap") && valore.toString().trimmed().isEmpty())
            valore = QStringLiteral("0");
    if (Check1->isChecked() || Check2->isChecked())
        valori.append({QStringLiteral("stato"), Check2->isChecked() ? QStringLiteral("A") : QStringLiteral("S")});
    valori += Values{{QStringLiteral("codpagamento"), pagamento_},
                     {QStringLiteral("codlif"), listino_},
                     {QStringLiteral("agefor"), agente_},
                     {QStringLiteral("aggcosti"), osi->isChecked() ? QStringLiteral("S") : QStringLiteral("N")}};
    return valori;
}

// The counter-account: numbers only (blank is 0), and a sub-account of
// the company's chart unless it is none at all.
bool for01::leggiContropartita(Values &valori)
{
    Contropartita c;
    const struct {
        QLineEdit *casella;
        bool decimali;
    } caselle[] = {{grdw, false}, {codw, false}, {sodw, true}};
    double numeri[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto n = numeroContropartita(caselle[i].casella->text(), caselle[i].decimali);
        if (!n) {
            kit::rifiuta(this, ContropartitaNonNumerica, caselle[i].casella);
            return false;
        }
        numeri[i] = *n;
    }
    c = {int(numeri[0]), int(numeri[1]), numeri[2]};
    if (!c.nessuna()) {
        auto d = pconti::descrizioneSottoconto(db_, contesto().codice_societa, c.gruppo, c.conto, c.sottoconto);
        if (!d) {
            errore(d.error());
            return false;
        }
        if (!d->has_value()) {
            kit::rifiuta(this, contropartitaInesistente(c), grdw);
            return false;
        }
    }
    valori += Values{{QStringLiteral("cogru"), c.gruppo},
                     {QStringLiteral("cocon"), c.conto},
                     {QStringLiteral("cosot"), c.sottoconto}};
    return true;
}

void for01::conferma()
{
    const auto valori = leggiScheda();
    if (!valori)
        return;
    const Contesto &c = contesto();
    auto esito = salvaFornitore(db_, {codice_, *valori}, c.codice_societa, c.gruppo_fornitori, c.conto_fornitori);
    if (!esito) {
        errore(testoRifiuto(esito.failure(), {}, db_.path()));
        return;
    }
    // From now on the card holds the stored supplier: a second save
    // rewrites it.
    codice_ = esito->codice;
    codfow->setText(QString::number(esito->codice));
    contesto().codice_fornitore = int(esito->codice);
    switch (esito->sottoconto.esito) {
    case sottoconti::Esito::MancaGruppo:
        messaggio(MancaGruppoFornitori, Icona::Informazione);
        return;
    case sottoconti::Esito::MancaConto:
        messaggio(MancaContoFornitori, Icona::Informazione);
        return;
    case sottoconti::Esito::Occupato:
        messaggio(sottoconti::messaggioOccupato(esito->parte), Icona::Avviso);
        return;
    case sottoconti::Esito::Registrato:
        break;
    }
    desforw->clear();
    azzera();
    close();
}

void for01::elimina()
{
    if (messaggio(DomandaEliminaFornitore, Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return;
    if (!codice_) {
        rifiutaEliminazione(RifiutoFornitore);
        return;
    }
    auto eliminato = eliminaFornitore(db_, schemaProgramma(), *codice_);
    if (!eliminato) {
        const bool rifiutato = eliminato.causa() == Causa::Riferita || eliminato.causa() == Causa::Scomparsa;
        rifiutaEliminazione(rifiutato ? RifiutoFornitore : testoRifiuto(eliminato.failure(), RifiutoFornitore,
                                                                        db_.path()));
        return;
    }
    desforw->clear();
    azzera();
    close();
}

void for01::rifiutaEliminazione(const QString &testo)
{
    errore(testo);
    azzera();
    desforw->clear();
}

// The payment-terms window, with nothing handed in; the card's list is
// not read again when it closes.
void for01::nuovoPagamento() { registro().mostra(QStringLiteral("pag01"), this); }

// The ledger-account picker; its choice comes back into the
// counter-account boxes of this card only.
void for01::apriPianoConti()
{
    apriScelta(QStringLiteral("pco07"), this, [this](const Row &scelta) {
        grdw->setText(QString::number(scelta.integer(QStringLiteral("gruppo"))));
        codw->setText(QString::number(scelta.integer(QStringLiteral("conto"))));
        sodw->setText(pconti::cifre(scelta.real(QStringLiteral("sottoco"))));
        desdw->setText(scelta.text(QStringLiteral("descrizione")));
    });
}

// Enter moves along the card's chain, bringing forward the tab that holds
// the next box; in the sub-account it shows the counter-account's
// description and moves to the save button.
void for01::invio(QWidget *casella)
{
    if (casella == sodw) {
        dcont();
        Command4->setFocus(Qt::OtherFocusReason);
        return;
    }
    const qsizetype i = catena_.indexOf(casella);
    if (i >= 0 && i + 1 < catena_.size())
        vaiA(catena_.at(i + 1));
}

void for01::vaiA(QWidget *casella)
{
    for (int t = 0; t < SSTab1->count(); ++t)
        if (SSTab1->widget(t)->isAncestorOf(casella))
            SSTab1->setCurrentIndex(t);
    casella->setFocus(Qt::TabFocusReason);
}

bool for01::eventFilter(QObject *obj, QEvent *ev)
{
    auto *casella = qobject_cast<QWidget *>(obj);
    const bool contropartita = casella == grdw || casella == codw || casella == sodw;
    if (ev->type() == QEvent::MouseButtonDblClick && contropartita) {
        if (valoreNumerico(static_cast<QLineEdit *>(casella)->text()) != 0)
            return false;
        apriPianoConti();
        return true;
    }
    if (ev->type() == QEvent::KeyPress && casella != Command4) {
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

} // namespace vesk
