#include "stock/prt14.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "stock/stampa_inventario.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::stock;

namespace {

constexpr Intervallo IntervalloCopie{1, 99};

} // namespace

prt14::prt14(QWidget *parent) : FinestraStampa(parent, Forma{QStringLiteral("Conferma Stampa"), 10, true, false})
{
    setWindowTitle(QStringLiteral("Stampa Inventario"));
    dataw = kit::casella(this, u"dataw", 10);
    for (QLineEdit *b : {dataw, Annow}) {
        kit::ingrigisci(b);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    copiew->setMaxLength(2);
    // One inventory is printed, by the picture buttons of the print and
    // the exit.
    Nfiniw->hide();
    Command2->hide();
    Command1->setText(QString());
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command1->setToolTip(QStringLiteral("Stampa"));
    for (QPushButton *b : {Command1, Command6})
        b->setIconSize(QSize(32, 32));

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    auto *f = new QFormLayout;
    f->addRow(kit::etichetta(this, u"Label2", QStringLiteral("Numero")), ninizw);
    f->addRow(kit::etichetta(this, u"Label5", QStringLiteral("Data")), dataw);
    f->addRow(kit::etichetta(this, u"Label6", QStringLiteral("  Anno")), Annow);
    f->addRow(Label3, Label4);
    f->addRow(kit::etichetta(this, u"Label7", QStringLiteral("Copie")), copiew);
    v->addLayout(f);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    v->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &prt14::stampa);
}

bool prt14::apri(const AperturaStampaInventario &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt14::carica()
{
    // The year of the inventory handed over, else the working year, else
    // this year; the session's year is left as it is.
    const qint64 numero = apertura_.chiave.numero;
    mostra(contesto().descrizione_societa.value().trimmed(), apertura_.chiave.anno, numero, numero);
    dataw->setText(dataBreve(apertura_.data));
    copiew->setText(QStringLiteral("1"));
    ninizw->setFocus();
    return true;
}

void prt14::stampa()
{
    const auto numero = documents::numeroCasella(this, ninizw, QStringLiteral("Numero"), IntervalloIntero32);
    if (!numero)
        return;
    const auto copie = FinestraStampa::copie(IntervalloCopie);
    if (!copie)
        return;
    data::Database db;
    if (!apriArchivioSocieta(db))
        return;
    const int societa = apertura_.chiave.societa != 0 ? apertura_.chiave.societa : int(contesto().codice_societa);
    auto letto = leggiInventarioStampa(db, {societa, anno_, *numero});
    if (!letto) {
        messaggio(letto.error(), Icona::Errore);
        return;
    }
    if (!letto->has_value()) {
        kit::rifiuta(this,
                     QString::fromUtf8("ATTENZIONE !!! L'inventario %1 del %2 non è in archivio").arg(*numero).arg(anno_),
                     ninizw);
        return;
    }
    auto st = apriStampante(QString(), LavoroStampa{QStringLiteral("Inventario"), *copie});
    if (!st) {
        messaggio(st.error(), Icona::Avviso);
        return;
    }
    disegnaInventario(**st, **letto);
    if (auto fatto = (*st)->fine(); !fatto) {
        messaggio(fatto.error(), Icona::Errore);
        return;
    }
    close();
}

} // namespace vesk
