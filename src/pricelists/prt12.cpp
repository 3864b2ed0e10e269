#include "pricelists/prt12.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "pricelists/stampa_listino.h"
#include "pricelists/prezzi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

prt12::prt12(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Listini"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Conferma Stampa Listino"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label2 = kit::etichetta(this, u"Label2", QString());

    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Ordine di Stampa"));
    Option1 = kit::opzione(Frame1, u"Option1", QStringLiteral("Per codice"));
    Option2 = kit::opzione(Frame1, u"Option2", QStringLiteral("Per descrizione"));
    auto *opzioni = new QVBoxLayout(Frame1);
    opzioni->addWidget(Option1);
    opzioni->addWidget(Option2);

    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(Label2);
    v->addWidget(Frame1);
    v->addLayout(pulsanti);

    for (QRadioButton *o : {Option1, Option2})
        connect(o, &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta)
                leggi();
        });
    connect(Command2, &QPushButton::clicked, this, &prt12::stampa);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool prt12::carica()
{
    // The list comes with apriListino(); until then there is nothing to read.
    const QSignalBlocker blocco(Option1);
    Option1->setChecked(true);
    return true;
}

void prt12::apriListino(const QString &codlis, const QString &descrizione, const QDate &)
{
    codlis_ = codlis;
    descrizione_ = descrizione;
    Label2->setText(QStringLiteral("Listino : ") + codlis_ + QStringLiteral("  ") + descrizione_);
    if (Option1->isChecked())
        leggi();
    else
        Option1->setChecked(true);
}

void prt12::leggi()
{
    righe_.clear();
    if (codlis_.isEmpty())
        return;
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    // Each item once, with its row in force today; items of the same
    // description in the order their rows were entered.
    const data::CondizioneSql lista = pricelists::righeStampaListino(codlis_, QDate::currentDate(), Option2->isChecked());
    auto righe = db->query(lista.sql, lista.valori);
    if (!righe) {
        messaggio(righe.error(), Icona::Errore);
        return;
    }
    righe_ = *righe;
}

void prt12::stampa()
{
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("LISTINO CLIENTI"), 1});
    if (!lavoro) {
        messaggio(lavoro.error(), Icona::Avviso);
        return;
    }
    Stampa &s = **lavoro;
    pricelists::stampaListino(s, righe_, codlis_, descrizione_, contesto().descrizione_societa.value(),
                         QDate::currentDate());
    // An empty list still prints its header page.
    if (righe_.isEmpty())
        messaggio(ListinoDaStampareVuoto, Icona::Errore);
    if (auto fatto = s.fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
    close();
}

} // namespace vesk
