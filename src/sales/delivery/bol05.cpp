#include "sales/delivery/bol05.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::delivery;

namespace {

const QString FinestraElencoBolle = QStringLiteral("bol10");
const QString FinestraEditorBolle = QStringLiteral("bol04");

QList<OpzioneStato> statiBolle()
{
    return {{QStringLiteral("Option3"), QStringLiteral("Da fatturare"), QStringLiteral("B")},
            {QStringLiteral("Option4"), QStringLiteral("Fatturate"), QStringLiteral("F")},
            {QStringLiteral("Option5"), QStringLiteral("Tutte"), QString()}};
}

} // namespace

bol05::bol05(QWidget *parent) : QWidget(parent), selezione(statiBolle())
{
    setWindowTitle(QStringLiteral("Gestione DDT"));
    campi_.crea(this, selezione.campi());
    Option3 = selezione.opzione(u"Option3");
    Option4 = selezione.opzione(u"Option4");
    Option5 = selezione.opzione(u"Option5");

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Gestione"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Nuovo"), QStringLiteral("Nuova vendita"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command3);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {Option5, Command1, Command2, Command3});
    OpzioniTasti tasti;
    for (QWidget *w : selezione.coloriPropri())
        tasti.coloriPropri.append(w);
    campi_.installa(this, std::move(tasti));
    connect(Command1, &QPushButton::clicked, this, &bol05::gestione);
    connect(Command2, &QPushButton::clicked, this, &bol05::nuovo);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool bol05::carica()
{
    if (!selezione.apri(this, campi_, db_, TipoBolla))
        return false;
    // Each button works once its window is part of the program.
    Command1->setEnabled(registro().registrata(FinestraElencoBolle));
    Command2->setEnabled(registro().registrata(FinestraEditorBolle));
    selezione.data1w->setFocus();
    return true;
}

void bol05::gestione()
{
    const auto s = selezione.selezione(this);
    if (!s)
        return;
    // This dialog stays open behind the list, which brings it back.
    registro().mostraCon(FinestraElencoBolle, this, *s);
}

void bol05::nuovo()
{
    const int anno = selezione.anno();
    if (anno == 0) {
        messaggio(documents::MsgAnnoContabileZero, Icona::Nessuna);
        return;
    }
    registro().mostraCon(FinestraEditorBolle, this,
                         AperturaBolla{{contesto().codice_societa, anno, 0}, true});
}

} // namespace vesk
