#include "sales/orders/prt08.h"

#include "core/kit.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/stampanti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

prt08::prt08(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Stampe"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Confermi Stampa Bolla"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("OK"));
    Command6 = kit::pulsante(this, u"Command6", QString());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);
    connect(Command2, &QPushButton::clicked, this, &prt08::stampa);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool prt08::apri(const sales::orders::ChiaveOrdine &ordine)
{
    chiave_ = ordine;
    return true;
}

bool prt08::carica()
{
    if (!chiave_) {
        messaggio(MessaggioOrdineMancante, Icona::Errore);
        return false;
    }
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    auto ordine = sales::orders::leggiOrdine(*db, chiave_->societa, chiave_->anno, int(chiave_->numero));
    if (!ordine || !*ordine) {
        messaggio(ordine ? MessaggioOrdineMancante : ordine.error(), Icona::Errore);
        return false;
    }
    ordine_ = std::move(**ordine);
    return true;
}

void prt08::stampa()
{
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("Ordine"), 1});
    if (!lavoro) {
        messaggio(lavoro.error(), Icona::Errore);
        return;
    }
    sales::orders::stampaOrdine(**lavoro, *ordine_);
    auto fine = (*lavoro)->fine();
    if (!fine) {
        messaggio(fine.error(), Icona::Errore);
        return;
    }
    close();
}

} // namespace vesk
