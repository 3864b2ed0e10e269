#include "items/art03a.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/codici_articolo.h"
#include "items/contesto_articoli.h"
#include "items/costo.h"
#include "suppliers/contesto_fornitori.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vesk {

using namespace vesk::data;

namespace {

const QString MancaDescrizione = QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserito !!!");
const QString MancaCodice = QStringLiteral("ATTENZIONE !!!. Il codice articolo non può essere nullo...");
const QString MancaIva = QStringLiteral("ATTENZIONE !!!. L'aliquota iva  non può essere nulla...");
const QString CostoZero = QStringLiteral("ATTENZIONE !!!. Il Costo Finito non può essere zero...");
const QString MancaUnita = QStringLiteral("ATTENZIONE !!!. L'unità di Misura non può essere blanks...");
const QString MancaFornitore = QStringLiteral("ATTENZIONE !!!. Il Fornitore non è stato inserito !!!");
const QString DatiErrati = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti ...");
const QString PrimaOk = QStringLiteral("ATTENZIONE !!!. Prima devi cliccare su OK ...");
const QString Ean01 = QStringLiteral("ean01");

QString codiceEsistente(const QString &codice)
{
    return DatiErrati + QStringLiteral("\nIl codice articolo %1 esiste già in archivio.").arg(codice);
}

enum class Inserimento { Fatto, Esistente, Rifiutato };

// Adds the item in one write transaction; a code already on file is
// looked for under the write lock, so two desktops never store one code
// twice.
Inserimento inserisciArticolo(const Database &db, const QString &codice, const Values &valori)
{
    Transaction tx(db);
    if (!tx.ok())
        return Inserimento::Rifiutato;
    auto esiste = db.first(QStringLiteral("SELECT codart FROM articoli WHERE codart = ?"), {codice});
    if (!esiste)
        return Inserimento::Rifiutato;
    if (*esiste)
        return Inserimento::Esistente;
    if (!db.insert(QStringLiteral("articoli"), valori))
        return Inserimento::Rifiutato;
    return tx.commit() ? Inserimento::Fatto : Inserimento::Rifiutato;
}

bool vuoto(const QString &testo) { return testo.trimmed().isEmpty(); }

} // namespace

bool art03a::carica()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    db_ = *db;
    valoriIniziali();
    auto proposta = items::prossimoCodiceArticolo(db_, contesto().gestione_articoli == QStringLiteral("N"));
    if (!proposta) {
        errore(proposta.error());
        codarw->clear();
    } else {
        codarw->setText(*proposta);
    }
    if (!riempiListe())
        return false;

    // The counters, the average cost and the primary's unit never turn
    // yellow: the card's filter runs after the shared one on them.
    for (QLineEdit *c : {qinvw, qacqw, qvenw, qgiaw, qresw, valgiaw, cosmpw, umpriw})
        c->installEventFilter(this);
    installaTasti(this);
    // Installed after the shared filter, so the card sees Enter first.
    for (QWidget *w : catena_)
        w->installEventFilter(this);
    for (QComboBox *c : {DBCombo2, DBCombo3})
        c->lineEdit()->installEventFilter(this);
    for (QLineEdit *c : caselleCosto_)
        c->installEventFilter(this);
    chiaro();
    codarw->setFocus(Qt::OtherFocusReason);
    return true;
}

void art03a::valoriIniziali()
{
    Option1->setChecked(true);
    listino_ = QStringLiteral("1");
    pri->setChecked(true);
    primario();
    Option4->setChecked(true);
    gestione_ = QStringLiteral("M");
    contesto<ContestoArticoli>().ritorno_ean = QStringLiteral(" ");
    umAcquisto_.clear();
    umVendita_.clear();
    codiceIva_.clear();
    gruppo_.clear();
    fornitore_.clear();

    // The registration date is the day the card opened, even when it is
    // saved after midnight.
    imbarw->setText(QStringLiteral("1"));
    dtregw->setText(dataBreve(QDate::currentDate()));
    for (QLineEdit *c : {qtariow, cosbaw, sco1w, sco2w, sco3w, cosfiw, qinvw, qacqw, qresw, qvenw, qgiaw, cosmpw,
                         scominw, valgiaw})
        c->setText(QStringLiteral("0"));
    for (QLineEdit *c : {codartcliw, codartcl2w, artfow})
        c->setText(QStringLiteral(" "));
    for (QLineEdit *c : {slottw, smw, conaiw})
        c->clear();
    Annocw->setText(dtregw->text().right(4));
}

bool art03a::riempiListe()
{
    const std::pair<QComboBox *, QString> liste[] = {
        {DBCombo2, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo")},
        {DBCombo1, QStringLiteral("SELECT coduni, dscunita FROM unitam ORDER BY dscunita")},
        {DBCombo5, QStringLiteral("SELECT coduni, dscunita FROM unitam ORDER BY dscunita")},
        {DBCombo3, QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori ORDER BY dscfornitore")},
        {DBCombo4, QStringLiteral("SELECT codali, dscaliquo FROM aliquote ORDER BY dscaliquo")},
        {DBCombo6, QStringLiteral("SELECT codart, desart FROM articoli ORDER BY desart")},
    };
    for (const auto &[combo, sql] : liste) {
        if (auto r = kit::riempiCodici(combo, db_, sql); !r) {
            errore(r.error());
            return false;
        }
        if (combo->isEditable())
            combo->clearEditText();
    }
    return true;
}

void art03a::chiaro() { kit::chiaro(this); }

bool art03a::calcola(bool mostraErrore)
{
    const items::CaselleCosto caselle{cosbaw->text(), sco1w->text(),  sco2w->text(),  sco3w->text(),
                                      smw->text(),    conaiw->text(), cosfiw->text(), cosmpw->text()};
    const items::CalcoloCosto esito = items::calcola(caselle, items::CostoMedio::SegueFinito);
    if (!esito.ok()) {
        if (mostraErrore) {
            QLineEdit *casella = nullptr;
            switch (esito.casella) {
            case items::CasellaCosto::Base: casella = cosbaw; break;
            case items::CasellaCosto::Sconto1: casella = sco1w; break;
            case items::CasellaCosto::Sconto2: casella = sco2w; break;
            case items::CasellaCosto::Sconto3: casella = sco3w; break;
            case items::CasellaCosto::ScontoMerce: casella = smw; break;
            case items::CasellaCosto::Conai: casella = conaiw; break;
            case items::CasellaCosto::Medio: casella = cosmpw; break;
            case items::CasellaCosto::Nessuna: break;
            }
            kit::rifiuta(this, esito.errore, casella);
        }
        return false;
    }
    const items::CaselleCosto &t = esito.caselle;
    cosbaw->setText(t.base);
    sco1w->setText(t.sconto1);
    sco2w->setText(t.sconto2);
    sco3w->setText(t.sconto3);
    conaiw->setText(t.conai);
    cosfiw->setText(t.finito);
    cosmpw->setText(t.medio);
    return true;
}

void art03a::scegliUnitaAcquisto(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo1);
    umAcquisto_ = DBCombo1->itemData(indice).toString().trimmed();
    umVendita_ = umAcquisto_;
    DBCombo5->setCurrentIndex(DBCombo5->findData(DBCombo1->itemData(indice)));
}

void art03a::scegliUnitaVendita(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo5);
    umVendita_ = DBCombo5->itemData(indice).toString().trimmed();
}

void art03a::scegliIva(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo4);
    codiceIva_ = DBCombo4->itemData(indice).toString().trimmed();
    calcola(true);
}

void art03a::scegliPrimario(int indice)
{
    if (indice < 0)
        return;
    chiaro();
    coloraGiallo(DBCombo6);
    primario_ = DBCombo6->itemData(indice).toString().trimmed();
    auto riga = db_.first(QStringLiteral("SELECT umart FROM articoli WHERE codart = ?"), {primario_});
    if (!riga) {
        errore(riga.error());
        return;
    }
    if (*riga)
        umpriw->setText((*riga)->text(QStringLiteral("umart")));
}

// "Primario": no primary item is kept, not even one chosen before.
void art03a::primario()
{
    prisec_ = 1;
    primario_.clear();
    DBCombo6->setCurrentIndex(-1);
    DBCombo6->setEnabled(false);
    umpriw->clear();
}

void art03a::secondario()
{
    prisec_ = 2;
    DBCombo6->setEnabled(true);
}

// The checks of the save in their order, then the boxes read back; the
// values to write, or nothing once the refusal was shown.
std::optional<Values> art03a::leggiArticolo()
{
    const auto ferma = [this](const QString &testo) {
        messaggio(testo, Icona::Errore);
        chiaro();
        return std::nullopt;
    };
    if (vuoto(desarw->text())) {
        ferma(MancaDescrizione);
        coloraGiallo(desarw);
        return std::nullopt;
    }
    if (vuoto(codarw->text()))
        return ferma(MancaCodice);
    if (vuoto(codiceIva_))
        return ferma(MancaIva);
    const auto finito = leggiNumero(cosfiw->text());
    if (!finito) {
        kit::rifiuta(this, QStringLiteral("ATTENZIONE !!! Il campo Costo Finito deve contenere un numero"), cosfiw);
        return std::nullopt;
    }
    if (*finito == 0)
        return ferma(CostoZero);
    if (vuoto(umAcquisto_) || vuoto(umVendita_))
        return ferma(MancaUnita);
    if (vuoto(fornitore_.left(2)))
        return ferma(MancaFornitore);

    const Lettura letta = campi_.leggi();
    if (!letta.ok()) {
        kit::rifiuta(this, letta.errore, letta.casella);
        return std::nullopt;
    }
    Values valori = letta.valori;
    valori += Values{{QStringLiteral("umart"), umAcquisto_},
                     {QStringLiteral("umvrt"), umVendita_},
                     {QStringLiteral("ivart"), codiceIva_},
                     {QStringLiteral("datval"), letta.valore(QStringLiteral("datreg"))},
                     // A new item's average cost is its final cost.
                     {QStringLiteral("cosmp"), letta.valore(QStringLiteral("cofart"))},
                     {QStringLiteral("tipart"), listino_},
                     {QStringLiteral("tipges"), gestione_},
                     {QStringLiteral("desfor"), fornitore_.left(35)},
                     {QStringLiteral("desgru"), gruppo_.left(20)},
                     {QStringLiteral("fl2art"), QStringLiteral(" ")},
                     {QStringLiteral("codarpri"), prisec_ == 2 ? primario_ : QString()},
                     {QStringLiteral("prisec"), prisec_}};
    for (const char16_t *contatore : {u"qinv", u"qacq", u"qven", u"qgia", u"qres", u"valgia"})
        valori.append({QString::fromUtf16(contatore), 0.0});
    return valori;
}

void art03a::creo()
{
    const auto valori = leggiArticolo();
    if (!valori)
        return;
    const QString codice = codarw->text().trimmed();
    switch (inserisciArticolo(db_, codice, *valori)) {
    case Inserimento::Esistente:
        errore(codiceEsistente(codice));
        return;
    case Inserimento::Rifiutato:
        errore(DatiErrati);
        return;
    case Inserimento::Fatto:
        break;
    }
    salvato();
}

// The hand-off to the barcode window, then back to the opener and on to
// the barcodes of the new item.
void art03a::salvato()
{
    contesto().codice_articolo = codarw->text().trimmed().leftJustified(15, QLatin1Char(' '));
    auto &articoli = contesto<ContestoArticoli>();
    articoli.descrizione_articolo = desarw->text();
    articoli.codice_fornitore_articolo = artfow->text();
    contesto<ContestoFornitori>().descrizione_fornitore = fornitore_;

    const QPointer<QWidget> opener = registro().apertaDa(nome);
    close();
    if (registro().registrata(Ean01))
        registro().mostra(Ean01, opener);
}

void art03a::annulla()
{
    if (contesto<ContestoArticoli>().ritorno_ean == QStringLiteral("A")) {
        errore(PrimaOk);
        return;
    }
    close();
}

// Whichever way the card closes, the window that opened it comes back.
void art03a::closeEvent(QCloseEvent *ev)
{
    if (QWidget *opener = registro().apertaDa(nome); opener && opener != this) {
        opener->raise();
        opener->activateWindow();
    }
    QWidget::closeEvent(ev);
}

// Enter moves along the card's chain; in the base cost and the discounts
// it computes the cost first and stays on a box that holds no number.
void art03a::invio(QWidget *casella)
{
    if (casella == Command2) {
        creo();
        return;
    }
    if ((casella == cosbaw || casella == sco1w || casella == sco2w || casella == sco3w) && !calcola(true))
        return;
    if (casella == DBCombo2)
        gruppo_ = DBCombo2->currentText();
    else if (casella == DBCombo3)
        fornitore_ = DBCombo3->currentText();
    const qsizetype i = catena_.indexOf(casella);
    if (i >= 0 && i + 1 < catena_.size())
        catena_.at(i + 1)->setFocus(Qt::TabFocusReason);
}

bool art03a::eventFilter(QObject *obj, QEvent *ev)
{
    auto *casella = qobject_cast<QWidget *>(obj);
    if (casella && qobject_cast<QComboBox *>(casella->parentWidget()))
        casella = casella->parentWidget();
    if (ev->type() == QEvent::FocusIn) {
        if (casella == Option1 || casella == Command2)
            chiaro();
        else if (caselleCosto_.contains(casella))
            calcola(false);
        else if (casella && casella->parentWidget() == frameQuantita)
            coloreNormale(casella);
        else if (casella == umpriw)
            coloreNormale(casella);
        return false;
    }
    if (eInvio(ev) && catena_.contains(casella)) {
        if (auto *combo = qobject_cast<QComboBox *>(casella); combo && combo->view()->isVisible())
            return false;
        invio(casella);
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
