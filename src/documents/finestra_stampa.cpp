#include "documents/finestra_stampa.h"

#include "admin/accesso.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/tasti.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesk::documents {

bool elencaStampanti(QComboBox *elenco)
{
    elenco->clear();
    auto master = data::Database::open(percorsi::master());
    if (!master) {
        errore(master.error());
        return false;
    }
    auto righe = stampantiPerNome(*master);
    if (!righe) {
        errore(righe.error());
        return false;
    }
    for (const data::Row &r : *righe)
        elenco->addItem(r.text(QStringLiteral("descrizione")), r.integer(QStringLiteral("codice")));
    // No printer is chosen until the user picks one.
    elenco->setCurrentIndex(-1);
    return true;
}

std::optional<QString> stampanteDocumenti()
{
    auto master = data::Database::open(percorsi::master());
    if (!master) {
        errore(master.error());
        return std::nullopt;
    }
    auto nome = nomeStampante(*master, contesto().stampante_documenti);
    if (!nome) {
        errore(nome.error());
        return std::nullopt;
    }
    return nome->value_or(QString());
}

std::optional<int> numeroCasella(QWidget *finestra, QLineEdit *casella, const QString &nome, Intervallo ammesso)
{
    const auto n = numeroDigitato(casella->text(), nome, ammesso);
    if (const auto *rifiuto = std::get_if<QString>(&n)) {
        kit::rifiuta(finestra, *rifiuto, casella);
        return std::nullopt;
    }
    return std::get<int>(n);
}

std::optional<std::pair<int, int>> intervalloCaselle(QWidget *finestra, QLineEdit *dal, QLineEdit *al,
                                                     Intervallo ammesso, bool ordinato)
{
    const auto numeri = intervalloDigitato(dal->text(), al->text(), ammesso, ordinato);
    if (const auto *rifiuto = std::get_if<RifiutoIntervallo>(&numeri)) {
        kit::rifiuta(finestra, rifiuto->testo, rifiuto->alNumero ? al : dal);
        return std::nullopt;
    }
    const auto &letto = std::get<IntervalloDigitato>(numeri);
    return std::pair{letto.dal, letto.al};
}

void avvisaEsito(QWidget *finestra, const QString &documenti, const EsitoIntervallo &esito,
                 const QStringList &altriAvvisi)
{
    if (esito.errore)
        messaggio(esito.errore->text, Icona::Errore, Pulsanti::Ok, {}, finestra);
    QStringList avvisi;
    if (const QString saltati = messaggioNonStampati(documenti, esito.saltati); !saltati.isEmpty())
        avvisi << saltati;
    avvisi << altriAvvisi;
    if (!avvisi.isEmpty())
        messaggio(avvisi.join(QLatin1Char('\n')), Icona::Avviso, Pulsanti::Ok, {}, finestra);
}

FinestraStampa::FinestraStampa(QWidget *parent, const Forma &forma) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Stampe"));
    Label1 = kit::titolo(this, u"Label1", forma.domanda);
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral(" Società"));
    Label4 = kit::etichetta(this, u"Label4", QString());
    Annow = kit::casella(this, u"Annow", 4);
    kit::ingrigisci(Annow);
    Annow->setFocusPolicy(Qt::NoFocus);
    ninizw = kit::casella(this, u"ninizw", forma.cifreNumero);
    Nfiniw = kit::casella(this, u"Nfiniw", forma.cifreNumero);
    if (forma.copie)
        copiew = kit::casella(this, u"copiew", 6);
    if (forma.stampanti)
        DBCombo1 = kit::combo(this, u"DBCombo1");
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa su Foglio A4"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral(" Modulo Continuo"));
    Command6 = kit::pulsante(this, u"Command6", {}, QStringLiteral("Uscita"), QStyle::SP_DialogCloseButton);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

void FinestraStampa::mostra(const QString &societa, int annoApertura, qint64 dal, qint64 al)
{
    anno_ = annoApertura != 0 ? annoApertura
            : contesto().anno_lavoro != 0 ? contesto().anno_lavoro
                                           : QDate::currentDate().year();
    Label4->setText(societa);
    Annow->setText(QString::number(anno_));
    ninizw->setText(QString::number(dal));
    Nfiniw->setText(QString::number(al));
}

void FinestraStampa::attendiStampante(const QList<QPushButton *> &pulsanti) { attesaStampante_ = pulsanti; }

bool FinestraStampa::elencaStampanti()
{
    Q_ASSERT(DBCombo1);
    const bool letto = documents::elencaStampanti(DBCombo1);
    for (QPushButton *p : std::as_const(attesaStampante_))
        p->setEnabled(letto && DBCombo1->count() == 0);
    return letto;
}

bool FinestraStampa::sceltaStampante(int indice)
{
    if (indice < 0)
        return false;
    contesto().stampante_documenti = DBCombo1->itemData(indice).toInt();
    for (QPushButton *p : std::as_const(attesaStampante_))
        p->setEnabled(true);
    return true;
}

std::optional<std::pair<int, int>> FinestraStampa::intervallo(Intervallo ammesso, bool ordinato)
{
    return intervalloCaselle(this, ninizw, Nfiniw, ammesso, ordinato);
}

void FinestraStampa::ordineTab(const QList<QWidget *> &seguito)
{
    QList<QWidget *> ordine = {ninizw, Nfiniw};
    for (QWidget *w : {static_cast<QWidget *>(copiew), static_cast<QWidget *>(DBCombo1)})
        if (w)
            ordine << w;
    kit::ordineTab(ordine + seguito);
}

void FinestraStampa::disponiTestata(QBoxLayout *layout)
{
    layout->addWidget(Label1);
    auto *societa = new QHBoxLayout;
    societa->addWidget(Label3);
    societa->addWidget(Label4, 1);
    layout->addLayout(societa);
}

void FinestraStampa::disponiCampiInRighe(QBoxLayout *layout)
{
    auto *g = new QGridLayout;
    kit::righe(g, {{QStringLiteral("  Anno"), Annow},
                   {QStringLiteral("Dal Numero"), ninizw},
                   {QStringLiteral("Al Numero"), Nfiniw},
                   {QStringLiteral("Copie"), copiew},
                   {QStringLiteral("Selezionare Stampante"), DBCombo1}});
    layout->addLayout(g);
}

void FinestraStampa::disponiPulsanti(QBoxLayout *layout, const QList<QPushButton *> &pulsanti)
{
    auto *riga = new QHBoxLayout;
    for (QPushButton *p : pulsanti)
        riga->addWidget(p);
    layout->addLayout(riga);
    ordineTab(QList<QWidget *>(pulsanti.cbegin(), pulsanti.cend()));
    installaTasti(this);
}

std::optional<int> FinestraStampa::copie(Intervallo ammesso)
{
    Q_ASSERT(copiew);
    return numeroCasella(this, copiew, QStringLiteral("Copie"), ammesso);
}

} // namespace vesk::documents
