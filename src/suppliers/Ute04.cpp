#include "suppliers/Ute04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_tabella.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "suppliers/Ute03.h"
#include "suppliers/contesto_fornitori.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::data;
using namespace vesk::suppliers;

namespace {

// The value columns of `provviart`, in the order of the boxes.
const QStringList ColonneValori = {QStringLiteral("premi"), QStringLiteral("pro1"), QStringLiteral("pre1"),
                                   QStringLiteral("pro2"),  QStringLiteral("pre2"), QStringLiteral("pro3"),
                                   QStringLiteral("pre3")};

} // namespace

DefinizioneElenco Ute04::definizione(const Ute04 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("provviart");
    d.condizione = QStringLiteral("codage = ? AND codlis = ?");
    d.parametri = [w] { return QVariantList{w->agente_, w->listino_}; };
    const auto numero = [](const QString &campo, const QString &titolo, int twip) {
        return ColonnaElenco{campo, titolo, twip, Formato::Testo, valoreComeMemorizzato};
    };
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1500},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3000},
                 numero(QStringLiteral("premi"), QStringLiteral("Prz_Min"), 800),
                 numero(QStringLiteral("pro1"), QStringLiteral("Perc1"), 600),
                 numero(QStringLiteral("pre1"), QStringLiteral("Prz_1"), 800),
                 numero(QStringLiteral("pro2"), QStringLiteral("Perc2"), 600),
                 numero(QStringLiteral("pre2"), QStringLiteral("Prz_2"), 800),
                 numero(QStringLiteral("pro3"), QStringLiteral("Perc3"), 600),
                 numero(QStringLiteral("pre3"), QStringLiteral("Prz_3"), 800),
                 {QStringLiteral("codlis"), QStringLiteral("Listino"), 1000},
                 {QStringLiteral("dsclistino"), QStringLiteral("Desc. Listino"), 1000},
                 {QStringLiteral("codage"), QStringLiteral("Agente"), 1000}};
    d.ordine = QStringLiteral("codart");
    d.griglia = QStringLiteral("DBGrid1");
    return d;
}

Ute04::Ute04(QWidget *parent) : FinestraElenco(definizione(this), {}, parent)
{
    setWindowTitle(QStringLiteral("Provvigioni Agente"));
    DBGrid1 = griglia();
    Label2 = kit::etichetta(this, u"Label2", QString());
    corpo()->insertWidget(0, Label2);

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
    auto *caselle = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> voci = {
        {QStringLiteral("    Articolo"), codarw}, {QStringLiteral(" Descrizione Articolo"), desarw},
        {QStringLiteral("Prz_ Min"), premiw},     {QStringLiteral("Perc1"), pro1w},
        {QStringLiteral("Prz_1"), pre1w},         {QStringLiteral("Perc2"), pro2w},
        {QStringLiteral("Prz_2"), pre2w},         {QStringLiteral("Perc3"), pro3w},
        {QStringLiteral("Prz_3"), pre3w}};
    kit::colonne(caselle, voci);
    caselle->setColumnStretch(1, 1);
    corpo()->insertLayout(corpo()->indexOf(DBGrid1) + 1, caselle);

    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti()->addWidget(Command3);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command2);
    connect(Command3, &QPushButton::clicked, this, &Ute04::elimina);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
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

bool Ute04::carica()
{
    // Agent and list are this window's own for its whole life.
    agente_ = contesto<ContestoFornitori>().codice_agente;
    listino_ = contesto().listino_corrente.trimmed();
    descrizioneListino_ = contesto<ContestoFornitori>().descrizione_listino.trimmed();
    Label2->setText(QStringLiteral("Listino  ") + contesto().listino_corrente.value() + QStringLiteral("  ") +
                    contesto<ContestoFornitori>().descrizione_listino.value());
    Command3->setVisible(false);
    if (!FinestraElenco::carica())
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
    auto trovato = db.first(QStringLiteral("SELECT desart FROM articoli WHERE codart = ?"), {codice});
    if (!trovato) {
        errore(trovato.error());
        return;
    }
    if (!*trovato) {
        kit::rifiuta(this, ArticoloNonNelListino, codarw);
        return;
    }
    contesto().codice_articolo = codice;
    desarw->setText((*trovato)->text(QStringLiteral("desart")).trimmed());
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
    auto trovato = db.first(QStringLiteral("SELECT l.codart, l.desart, a.desart AS articolo FROM listi01 l "
                                           "LEFT JOIN articoli a ON a.codart = l.codart "
                                           "WHERE l.codlis = ? AND l.codart = ? LIMIT 1"),
                            {listino_, codice});
    if (!trovato) {
        errore(trovato.error());
        return;
    }
    if (codice.isEmpty() || !*trovato) {
        kit::rifiuta(this, ArticoloNonNelListino, codarw);
        return;
    }
    QVariantList numeri;
    for (QLineEdit *box : valori()) {
        // An empty box is 0.
        const auto v = box->text().trimmed().isEmpty() ? std::optional<Decimal>(Decimal()) : leggiImporto(box->text());
        if (!v) {
            kit::rifiuta(this, PercentualeNonValida, box);
            return;
        }
        numeri << QVariant::fromValue(*v);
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
    QVariantList parametri{agente_, listino_, articolo, descrizione};
    parametri += numeri;
    parametri << descrizioneListino_.left(25);
    Status scritto = [&]() -> Status {
        Transaction tx(db);
        if (!tx.ok())
            return tx.failure();
        auto e = db.exec(QStringLiteral("INSERT INTO provviart (codage, codlis, codart, desart, premi, pro1, pre1, pro2, "
                                        "pre2, pro3, pre3, dsclistino) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                        "ON CONFLICT (codage, codlis, codart) DO UPDATE SET desart = excluded.desart, "
                                        "premi = excluded.premi, pro1 = excluded.pro1, pre1 = excluded.pre1, "
                                        "pro2 = excluded.pro2, pre2 = excluded.pre2, pro3 = excluded.pro3, "
                                        "pre3 = excluded.pre3, dsclistino = excluded.dsclistino"),
                         parametri);
        if (!e)
            return e.failure();
        return tx.commit();
    }();
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    contesto().codice_articolo = articolo;
    rileggi();
    svuota();
}

void Ute04::elimina()
{
    if (scelta_.isEmpty())
        return;
    if (messaggio(DomandaEliminaRiga, Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return;
    Database db;
    if (!apriArchivioSocieta(db))
        return;
    Status fatto = [&]() -> Status {
        Transaction tx(db);
        if (!tx.ok())
            return tx.failure();
        auto e = db.exec(QStringLiteral("DELETE FROM provviart WHERE codage = ? AND codlis = ? AND codart = ?"),
                         {agente_, listino_, scelta_});
        if (!e)
            return e.failure();
        return tx.commit();
    }();
    if (!fatto) {
        errore(fatto.error());
        return;
    }
    scelta_.clear();
    Command3->setVisible(false);
    rileggi();
    svuota();
}

void Ute04::rigaCliccata(const Row &riga)
{
    const QString codice = riga.text(QStringLiteral("codart")).trimmed();
    if (codice.isEmpty())
        return;
    scelta_ = codice;
    descritto_ = codice;
    contesto().codice_articolo = codice;
    codarw->setText(codice);
    desarw->setText(riga.text(QStringLiteral("desart")).trimmed());
    const auto caselle = valori();
    for (int i = 0; i < caselle.size(); ++i)
        caselle.at(i)->setText(valoreComeMemorizzato(riga.value(ColonneValori.at(i))));
    Command3->setVisible(true);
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
    return FinestraElenco::eventFilter(obj, ev);
}

} // namespace vesk
