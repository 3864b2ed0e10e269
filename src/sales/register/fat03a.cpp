#include "sales/register/fat03a.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/register/sblocco_fatture.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::emesse;

namespace {

const QString DomandaSblocco = QStringLiteral("Attenzione  !!  Sei sicuro di voler Sbloccare queste Fatture ?");
const QString TitoloSblocco = QStringLiteral("Sblocca Fatture");

FormaSelezione formaSblocco()
{
    FormaSelezione f;
    f.ultimoNumero = false;
    f.cliente = false;
    f.annoScrivibile = true;
    f.posi = QStringLiteral("V");
    return f;
}

} // namespace

fat03a::fat03a(QWidget *parent) : QWidget(parent), selezione(formaSblocco())
{
    setWindowTitle(TitoloSblocco);
    Label2 = new QLabel(QStringLiteral("SBLOCCA FATTURE GIA TRASMESSE IN CONTABILITA"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont grassetto = Label2->font();
    grassetto.setBold(true);
    Label2->setFont(grassetto);
    campi_.crea(this, selezione.campi());

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Gestione"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2);
    campi_.disponi(v);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command3);
    v->addLayout(pulsanti);

    // Enter in "Al Numero" goes on to "Gestione".
    campi_.allaFine(Command1);
    campi_.ordineTab(nullptr, kit::nellOrdine(pulsanti));
    OpzioniTasti tasti;
    for (QWidget *w : selezione.coloriPropri())
        tasti.coloriPropri.append(w);
    campi_.installa(this, std::move(tasti));
    connect(Command1, &QPushButton::clicked, this, &fat03a::gestione);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool fat03a::carica()
{
    if (!selezione.apri(this, campi_, db_, QString()))
        return false;
    Command1->setText(QStringLiteral("Gestione"));
    Command1->show();
    selezione.data1w->setFocus();
    return true;
}

void fat03a::gestione()
{
    // Asked before any box is read.
    if (!domandaNo(DomandaSblocco, TitoloSblocco, Icona::Errore, this))
        return;
    auto s = selezione.selezione(this);
    if (!s)
        return;
    const auto anno = interoBreve(selezione.Annow->text());
    if (!anno) {
        kit::rifiuta(this, MsgNumeroFuoriLimiti, selezione.Annow, Icona::Informazione);
        return;
    }
    for (QLineEdit *box : {selezione.numer1w, selezione.numer2w})
        if (!interoBreve(box->text())) {
            kit::rifiuta(this, MsgNumeroFuoriLimiti, box, Icona::Informazione);
            return;
        }
    s->anno = *anno;
    s->numeroDal = *interoBreve(selezione.numer1w->text());
    s->numeroAl = *interoBreve(selezione.numer2w->text());
    selezione.annoLetto(*anno);

    Command1->setText(QStringLiteral("Attendere prego..."));
    Command1->repaint();
    if (auto r = sbloccaFatture(db_, *s); !r) {
        Command1->setText(QStringLiteral("Gestione"));
        errore(r.error());
        return;
    }
    Command1->hide();
    selezione.Annow->setFocus();
}

} // namespace vesk
