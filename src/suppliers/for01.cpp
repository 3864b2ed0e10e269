#include "suppliers/for01.h"

#include "core/contesto.h"
#include "admin/dati_anagrafici.h"
#include "core/kit.h"
#include "core/modifiche.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/contesto_tabelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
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

const QString DomandaCosti = QStringLiteral("Aggiorna costi prodotti in fase di carico Bolle/Fatture ?");
const QString Generali = QStringLiteral("Generali");
const QString AltriDati = QStringLiteral("Altri Dati");

// What an empty box is written as, where the table wants a value.
const std::pair<const char *, QVariant> SeVuoto[] = {
    {"dcap", QStringLiteral("0")}, {"codlif", QStringLiteral("0")}, {"agefor", 0}};

} // namespace

// Every box of the card, in the order Enter goes through them.  The boxes
// bound to a column of `fornitori` take its declared width and are loaded
// and read back through the table.
QList<Campo> for01::campiFornitore()
{
    using Finestra = for01;
    QList<Campo> campi = {
        Campo{VESK_CASELLA(codfow), {}, u"Codice"}.soloLettura(),
        {VESK_CASELLA(desforw), u"dscfornitore", u"Fornitore"},
        Campo::riquadro([this](QWidget *g) { return costruisciStato(g); }),
        Campo{VESK_CASELLA(codfiw), u"codfis", u"Codice Fiscale"}.inPagina(Generali),
        Campo{VESK_CASELLA(pivaw), u"piva", u"Partita IVA"}.inPagina(Generali),
        Campo{VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo"}.inPagina(Generali),
        Campo{VESK_CASELLA(capw), u"cap", u"C.A.P."}.inPagina(Generali),
        Campo{VESK_CASELLA(cittaw), u"citta", u"Città"}.inPagina(Generali),
        Campo{VESK_CASELLA(provw), u"provincia", u"Prov."}.inPagina(Generali),
        Campo{VESK_CASELLA(naziow), u"nazione", u"e-mail"}.inPagina(Generali),
        Campo{VESK_CASELLA(DBCombo2), u"codpagamento", u"Pagamento"}.inPagina(AltriDati).daTabella(u"tabsca", u"tcod",
                                                                                                   u"tdsc"),
        Campo{VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"}.inPagina(Generali).inCornice(u"frameTelefoni",
                                                                                             u"Telefoni:"),
        Campo{VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"}.inPagina(Generali).inCornice(u"frameTelefoni", {}),
        Campo{VESK_CASELLA(faxw), u"fax", u"TeleFax"}.inPagina(Generali).inCornice(u"frameTelefoni", {}),
        Campo::riquadro([this](QWidget *g) { return costruisciCosti(g); }, Generali),
        Campo{VESK_CASELLA(DBCombo1), u"agefor", u"Agente"}.inPagina(Generali).daTabella(u"agentif", u"codage",
                                                                                           u"dscagente"),
        Campo{VESK_CASELLA(DBCombo3), u"codlif", u"Listino"}.inPagina(Generali).daTabella(u"fistini", u"codlis",
                                                                                            u"dsclistino"),
        Campo{VESK_CASELLA(notew), u"note", u"Note", Formato::Note}.inPagina(Generali),
        Campo{VESK_CASELLA(bancaw), u"banca", u"Nome"}.inPagina(AltriDati).inCornice(u"frameBanca", u"Banca:"),
        Campo{VESK_CASELLA(abiww), u"abi", u"ABI:"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(cabww), u"cab", u"CAB:"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(ccw), u"cc", u"C/C:"}.inPagina(AltriDati).inCornice(u"frameBanca", {}),
    };
    for (Campo c : {Campo{VESK_CASELLA(ddesw), u"ddes", u"Intestazione"}, Campo{VESK_CASELLA(dindw), u"dind", u"Indirizzo"},
                    Campo{VESK_CASELLA(dcapw), u"dcap", u"C.A.P."}, Campo{VESK_CASELLA(dlocw), u"dloc", u"Località"},
                    Campo{VESK_CASELLA(dprw), u"dpr", u"Prov."}})
        campi.append(c.inPagina(AltriDati).inCornice(u"frameDestinazione", u"Destinazione merci"));
    campi += contropartita.campi(db_, AltriDati);
    return campi;
}

for01::for01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Fornitori"));
    campi_.crea(this, campiFornitore(), schemaProgramma().table(QStringLiteral("fornitori")));
    auto *v = new QVBoxLayout(this);
    SSTab1 = kit::schede(this, u"SSTab1");
    campi_.disponi(v, SSTab1);
    costruisciPulsanti(v);
    campi_.ordineTab();
    // Enter in the sub-account, the last box, goes on to the save button.
    campi_.allaFine([this] { Command4->setFocus(Qt::OtherFocusReason); });
    guardia_ = new GuardiaModifiche(this, [this] { return conferma(); });
}

for01::~for01() = default;

// "Attivo" and "Sospeso": one status at a time.
QWidget *for01::costruisciStato(QWidget *genitore)
{
    auto *w = new QWidget(genitore);
    Check1 = kit::spunta(w, u"Check1", QStringLiteral("Sospeso"));
    Check2 = kit::spunta(w, u"Check2", QStringLiteral("Attivo"));
    stato_ = new QButtonGroup(w);
    stato_->addButton(Check2);
    stato_->addButton(Check1);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(Check1);
    h->addWidget(Check2);
    h->addStretch();
    return w;
}

QWidget *for01::costruisciCosti(QWidget *genitore)
{
    QGroupBox *costi = kit::cornice(genitore, u"frameCosti", DomandaCosti);
    osi = kit::opzione(costi, u"osi", QStringLiteral("Si"));
    ono = kit::opzione(costi, u"ono", QStringLiteral("No"));
    auto *h = new QHBoxLayout(costi);
    h->addWidget(osi);
    h->addWidget(ono);
    h->addStretch();
    return costi;
}

void for01::costruisciPulsanti(QBoxLayout *v)
{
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
    connect(Command4, &QPushButton::clicked, this, &for01::conferma);
    connect(Command3, &QPushButton::clicked, this, &for01::elimina);
    connect(Command2, &QPushButton::clicked, this, &for01::nuovoPagamento);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool for01::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.installa(this);
    if (auto r = campi_.riempi(this, db_); !r) {
        errore(r.error());
        return false;
    }
    const bool letto = anagr(aperto_ ? *aperto_ : contesto().codice_fornitore);
    aperto_.reset();
    guardia_->segna();
    return letto;
}

bool for01::apri(const suppliers::CodiceFornitore &fornitore)
{
    aperto_ = fornitore.codice;
    return true;
}

// Shows the supplier `richiesto`; 0, or a code no longer in the table,
// starts a new supplier, whose code is the one free when it is stored.
bool for01::anagr(qint64 richiesto)
{
    azzera();
    desforw->setFocus(Qt::OtherFocusReason);
    std::optional<Row> riga;
    if (richiesto != 0) {
        auto letta = leggiFornitore(db_, richiesto);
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
    const qint64 codice = prossimoCodiceFornitore(db_).valueOr(1);
    codfow->setText(QString::number(codice));
    contesto().codice_fornitore = int(codice);
    impostaStato(QStringLiteral("A"));
    osi->setChecked(true);
    contropartita.nomina();
}

void for01::mostraFornitore(const Row &riga)
{
    campi_.carica(riga);
    impostaStato(riga.text(QStringLiteral("stato")).trimmed());
    const QString costi = riga.text(QStringLiteral("aggcosti")).trimmed();
    (costi.isEmpty() || costi == QLatin1String("S") ? osi : ono)->setChecked(true);
    contropartita.mostra(riga);
    pubblica();
}

// The payment term, price list and agent the card shows, as the other
// windows find them in the working context.
void for01::pubblica() const
{
    const auto codice = [](const QComboBox *c) { return c->currentIndex() >= 0 ? c->currentData() : QVariant(); };
    if (DBCombo2->currentIndex() >= 0)
        contesto<ContestoTabelle>().codice_pagamento = codice(DBCombo2).toInt();
    auto &fornitori = contesto<ContestoFornitori>();
    fornitori.listino_fornitore = DBCombo3->currentIndex() >= 0 ? codice(DBCombo3).toString().trimmed()
                                                                : QStringLiteral("0");
    fornitori.codice_agente_fornitore = codice(DBCombo1).toInt();
}

// "A" ticks "Attivo", "S" "Sospeso", anything else neither.
void for01::impostaStato(const QString &stato)
{
    stato_->setExclusive(false);
    Check2->setChecked(stato == QLatin1String("A"));
    Check1->setChecked(stato == QLatin1String("S"));
    stato_->setExclusive(true);
}

// Empties every box and forgets the price list and the agent.
void for01::azzera()
{
    campi_.azzera();
    kit::chiaro(this);
    pubblica();
}

// The checks of the save, in order; the values to write, or nothing
// after the refusal was shown.
std::optional<Values> for01::leggiScheda()
{
    if (desforw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MancaDescrizioneFornitore, desforw);
        return std::nullopt;
    }
    Lettura letta = campi_.leggi();
    if (!letta.ok()) {
        kit::rifiuta(this, letta.errore, letta.casella);
        return std::nullopt;
    }
    if (DBCombo2->currentIndex() < 0 || DBCombo2->currentText().trimmed().isEmpty()) {
        // With no term on file yet (a new company) the message says where
        // terms are made.
        messaggio(DBCombo2->count() == 0 ? MancaPagamentoFornitore + NessunPagamentoInArchivio : MancaPagamentoFornitore,
                  Icona::Errore);
        kit::chiaro(this);
        coloraVerdeChiaro(DBCombo2);
        return std::nullopt;
    }
    Values valori = std::move(letta.valori);
    if (!contropartita.leggi(this, valori, true))
        return std::nullopt;
    for (auto &[colonna, valore] : valori)
        for (const auto &[vuota, predefinito] : SeVuoto)
            if (colonna == QLatin1String(vuota) && valore.toString().trimmed().isEmpty())
                valore = predefinito;
    if (Check1->isChecked() || Check2->isChecked())
        valori.append({QStringLiteral("stato"), Check2->isChecked() ? QStringLiteral("A") : QStringLiteral("S")});
    valori.append({QStringLiteral("aggcosti"), osi->isChecked() ? QStringLiteral("S") : QStringLiteral("N")});
    return valori;
}

bool for01::conferma()
{
    const auto valori = leggiScheda();
    if (!valori)
        return false;
    auto controllo = anagrafica::controlla(db_, anagrafica::Fornitori, *valori, codice_);
    if (!controllo) {
        errore(testoRifiuto(controllo.failure(), {}, db_.path()));
        return false;
    }
    if (!kit::accetta(this, controllo->rifiuto, campi_.casellaColonna(controllo->colonna), controllo->domande))
        return false;
    pubblica();
    const Contesto &c = contesto();
    auto esito = salvaFornitore(db_, {codice_, *valori}, c.codice_societa, c.gruppo_fornitori, c.conto_fornitori);
    if (!esito) {
        errore(testoRifiuto(esito.failure(), {}, db_.path()));
        return false;
    }
    // From now on the card holds the stored supplier: a second save
    // rewrites it.
    codice_ = esito->codice;
    codfow->setText(QString::number(esito->codice));
    contesto().codice_fornitore = int(esito->codice);
    guardia_->segna();
    switch (esito->sottoconto.esito) {
    case sottoconti::Esito::MancaGruppo:
        messaggio(MancaGruppoFornitori, Icona::Informazione);
        return false;
    case sottoconti::Esito::MancaConto:
        messaggio(MancaContoFornitori, Icona::Informazione);
        return false;
    case sottoconti::Esito::Occupato:
        messaggio(sottoconti::messaggioOccupato(esito->parte), Icona::Avviso);
        return false;
    case sottoconti::Esito::Registrato:
        break;
    }
    azzera();
    guardia_->chiudi();
    return true;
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
        // A referrer's refusal says what names the supplier.
        const Causa causa = eliminato.causa();
        rifiutaEliminazione(causa == Causa::Riferita    ? eliminato.error()
                            : causa == Causa::Scomparsa ? RifiutoFornitore
                                                        : testoRifiuto(eliminato.failure(), RifiutoFornitore, db_.path()));
        return;
    }
    azzera();
    guardia_->chiudi();
}

// A refused delete empties the card but for its code.
void for01::rifiutaEliminazione(const QString &testo)
{
    errore(testo);
    const QString codice = codfow->text();
    azzera();
    codfow->setText(codice);
    guardia_->segna();
}

// The payment-terms window, with nothing handed in; the card's list
// follows the table when the new term is stored.
void for01::nuovoPagamento() { registro().mostra(QStringLiteral("pag01"), this); }

} // namespace vesk
