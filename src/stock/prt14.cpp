#include "stock/prt14.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "documents/finestra_stampa.h"
#include "stock/stampa_inventario.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::stock;

namespace {

constexpr Intervallo IntervalloCopie{1, 99};

} // namespace

prt14::prt14(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Stampa Inventario"));
    Label1 = kit::titolo(this, u"Label1", QStringLiteral("Conferma Stampa"));
    ninizw = kit::casella(this, u"ninizw", 10);
    dataw = kit::casella(this, u"dataw", 10);
    Annow = kit::casella(this, u"Annow", 4);
    for (QLineEdit *b : {dataw, Annow}) {
        kit::ingrigisci(b);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    Label4 = kit::etichetta(this, u"Label4", QString());
    copiew = kit::casella(this, u"copiew", 2);
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_DialogApplyButton, QStringLiteral("Stampa"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    auto *f = new QFormLayout;
    f->addRow(kit::etichetta(this, u"Label2", QStringLiteral("Numero")), ninizw);
    f->addRow(kit::etichetta(this, u"Label5", QStringLiteral("Data")), dataw);
    f->addRow(kit::etichetta(this, u"Label6", QStringLiteral("  Anno")), Annow);
    f->addRow(kit::etichetta(this, u"Label3", QString::fromUtf8(" Società")), Label4);
    f->addRow(kit::etichetta(this, u"Label7", QStringLiteral("Copie")), copiew);
    v->addLayout(f);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    v->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &prt14::stampa);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool prt14::apri(const AperturaStampaInventario &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt14::carica()
{
    const Contesto &c = contesto();
    // The year of the inventory handed over, else the working year, else
    // this year; the session's year is left as it is.
    anno_ = apertura_.chiave.anno != 0 ? apertura_.chiave.anno
            : c.anno_lavoro != 0      ? int(c.anno_lavoro)
                                      : QDate::currentDate().year();
    ninizw->setText(QString::number(apertura_.chiave.numero));
    dataw->setText(dataBreve(apertura_.data));
    Annow->setText(QString::number(anno_));
    Label4->setText(c.descrizione_societa.value().trimmed());
    copiew->setText(QStringLiteral("1"));
    ninizw->setFocus();
    return true;
}

void prt14::stampa()
{
    const auto numero = documents::numeroCasella(this, ninizw, QStringLiteral("Numero"), IntervalloIntero32);
    if (!numero)
        return;
    const auto copie = documents::numeroCasella(this, copiew, QStringLiteral("Copie"), IntervalloCopie);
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
