#include "commissions/Ute04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "commissions/Ute03.h"
#include "suppliers/contesto_fornitori.h"
#include "commissions/commissions.h"
#include "commissions/provvigioni_agente.h"
#include "suppliers/suppliers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::commissions;

namespace {

// The value columns of `provviart`, in the order of the boxes.
const QStringList ColonneValori = {QStringLiteral("premi"), QStringLiteral("pro1"), QStringLiteral("pre1"),
                                   QStringLiteral("pro2"),  QStringLiteral("pre2"), QStringLiteral("pro3"),
                                   QStringLiteral("pre3")};

} // namespace

namespace {

// The agent's rows of the list, one per item.
ImpostazioneGriglia grigliaUte04()
{
    ImpostazioneGriglia g;
    g.tabella = tabellaProvviart();
    g.campi = QStringList{QStringLiteral("codart"), QStringLiteral("desart")} + ColonneValori +
              QStringList{QStringLiteral("codlis"), QStringLiteral("dsclistino"), QStringLiteral("codage")};
    for (Column &c : g.tabella.columns)
        if (c.name == QStringLiteral("dsclistino"))
            c.etichetta = QStringLiteral("Desc. Listino");
    g.filtro = QStringLiteral(" WHERE codage = ? AND codlis = ?");
    g.ordine = QStringLiteral("codart");
    g.larghezze = {1500, 3000, 800, 600, 800, 600, 800, 600, 800, 1000, 1000, 1000};
    return g;
}

} // namespace

Ute04::Ute04(QWidget *parent) : FinestraProvvigioni(grigliaUte04(), QStringLiteral("codart"), parent)
{
    codarw = kit::casella(this, u"codarw", 15);
    desarw = kit::casellaGrigia(this, u"desarw");
    desarw->setFocusPolicy(Qt::NoFocus);
    premiw = kit::casella(this, u"premiw");
    pro1w = kit::casella(this, u"pro1w");
    pre1w = kit::casella(this, u"pre1w");
    pro2w = kit::casella(this, u"pro2w");
    pre2w = kit::casella(this, u"pre2w");
    pro3w = kit::casella(this, u"pro3w");
    pre3w = kit::casella(this, u"pre3w");
    disponi({{QStringLiteral("    Articolo"), codarw}, {QStringLiteral(" Descrizione Articolo"), desarw},
             {QStringLiteral("Prz_ Min"), premiw},     {QStringLiteral("Perc1"), pro1w},
             {QStringLiteral("Prz_1"), pre1w},         {QStringLiteral("Perc2"), pro2w},
             {QStringLiteral("Prz_2"), pre2w},         {QStringLiteral("Perc3"), pro3w},
             {QStringLiteral("Prz_3"), pre3w}});
    QList<QWidget *> ordine{codarw};
    codarw->installEventFilter(this);
    for (QLineEdit *box : valori()) {
        box->installEventFilter(this);
        ordine << box;
    }
    ordine << DBGrid1;
    kit::ordineTab(ordine);
}

QList<QLineEdit *> Ute04::valori() const { return {premiw, pro1w, pre1w, pro2w, pre2w, pro3w, pre3w}; }

bool Ute04::apri(const ListinoAgente &listino)
{
    agente_ = listino.codage;
    listino_ = listino.codlis.trimmed();
    descrizioneListino_ = listino.dsclistino.trimmed();
    dato_ = true;
    return true;
}

bool Ute04::carica()
{
    // Agent and list are this window's own for its whole life: the
    // opener's, or else the session's as the window opens.
    if (!dato_) {
        agente_ = contesto<ContestoFornitori>().codice_agente;
        listino_ = contesto().listino_corrente.trimmed();
        descrizioneListino_ = contesto<ContestoFornitori>().descrizione_listino.trimmed();
    }
    Label2->setText(QStringLiteral("Listino  ") + listino_.leftJustified(3, QLatin1Char(' ')) + QStringLiteral("  ") +
                    descrizioneListino_.leftJustified(25, QLatin1Char(' ')));
    if (!leggi({agente_, listino_}))
        return false;
    codarw->setFocus(Qt::OtherFocusReason);
    return true;
}

void Ute04::svuota()
{
    codarw->clear();
    desarw->clear();
    descritto_.clear();
    for (QLineEdit *box : valori())
        box->clear();
    kit::chiaro(this);
    codarw->setFocus(Qt::OtherFocusReason);
}

void Ute04::scegliArticolo()
{
    contesto().codice_articolo = codarw->text();
    contesto().listino_corrente = listino_;
    apriScelta(SceltaArticoloListino, this, [this](const Row &riga) {
        codarw->setText(riga.text(QStringLiteral("codart")).trimmed());
        desarw->setText(riga.text(QStringLiteral("desart")).trimmed());
        descritto_ = codarw->text();
        contesto().codice_articolo = descritto_;
        premiw->setFocus(Qt::OtherFocusReason);
    });
}

void Ute04::cercaArticolo()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    const QString codice = codarw->text().trimmed();
    auto trovato = descrizioneArticolo(db, codice);
    if (!trovato) {
        errore(trovato.error());
        return;
    }
    if (!*trovato) {
        kit::rifiuta(this, ArticoloNonNelListino, codarw);
        return;
    }
    contesto().codice_articolo = codice;
    desarw->setText((*trovato)->trimmed());
    descritto_ = codice;
    premiw->setFocus(Qt::OtherFocusReason);
}

void Ute04::salva()
{
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    // The row is the one of the item in the box now, which must be a row
    // of this list.
    const QString codice = codarw->text().trimmed();
    auto trovato = leggiArticoloListino(db, listino_, codice);
    if (!trovato) {
        errore(trovato.error());
        return;
    }
    if (codice.isEmpty() || !*trovato) {
        kit::rifiuta(this, ArticoloNonNelListino, codarw);
        return;
    }
    ProvvigioneArticolo riga{agente_, listino_, {}, {}, descrizioneListino_, {}};
    const auto caselle = valori();
    for (int i = 0; i < caselle.size(); ++i) {
        QLineEdit *box = caselle.at(i);
        // An empty box is 0.
        const auto v = box->text().trimmed().isEmpty() ? std::optional<Decimal>(Decimal()) : leggiImporto(box->text());
        if (!v) {
            kit::rifiuta(this, PercentualeNonValida, box);
            return;
        }
        riga.valori.at(i) = *v;
    }
    if (const auto rifiuto = controllaProvvigioneArticolo(riga)) {
        kit::rifiuta(this, rifiuto->testo, caselle.at(rifiuto->casella));
        return;
    }
    const Row &r = **trovato;
    // The description shown, when it is the item's; otherwise the item's
    // own, or the list row's.
    QString descrizione = desarw->text().trimmed();
    if (descritto_.compare(codice, Qt::CaseInsensitive) != 0) {
        descrizione = r.text(QStringLiteral("articolo")).trimmed();
        if (descrizione.isEmpty())
            descrizione = r.text(QStringLiteral("desart")).trimmed();
    }
    const QString articolo = r.text(QStringLiteral("codart")).trimmed();
    riga.codart = articolo;
    riga.desart = descrizione;
    const Status scritto = salvaProvvigioneArticolo(db, riga);
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    contesto().codice_articolo = articolo;
    DBGrid1->aggiorna();
    svuota();
}

QWidget *Ute04::primoValore() const { return premiw; }

void Ute04::rigaCliccata(const Row &riga)
{
    const QString codice = riga.text(QStringLiteral("codart")).trimmed();
    if (codice.isEmpty())
        return;
    scelta(codice);
    descritto_ = codice;
    contesto().codice_articolo = codice;
    codarw->setText(codice);
    desarw->setText(riga.text(QStringLiteral("desart")).trimmed());
    const auto caselle = valori();
    for (int i = 0; i < caselle.size(); ++i)
        caselle.at(i)->setText(valoreComeMemorizzato(riga.value(ColonneValori.at(i))));
}

bool Ute04::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == codarw && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ev)->key() == Qt::Key_F3) {
        scegliArticolo();
        return true;
    }
    if (eInvio(ev)) {
        if (obj == codarw) {
            if (codarw->text().trimmed().isEmpty())
                scegliArticolo();
            else
                cercaArticolo();
            return true;
        }
        const auto caselle = valori();
        const int i = int(caselle.indexOf(qobject_cast<QLineEdit *>(obj)));
        if (i >= 0) {
            if (i + 1 < caselle.size())
                caselle.at(i + 1)->setFocus(Qt::OtherFocusReason);
            else
                salva();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
