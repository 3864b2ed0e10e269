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

    const auto pulsanti = selezione.disponiConPulsanti(this, campi_, QStringLiteral("Nuova vendita"), {Option5});
    Command1 = pulsanti.gestione;
    Command2 = pulsanti.nuovo;
    Command3 = pulsanti.uscita;
    connect(Command1, &QPushButton::clicked, this, &bol05::gestione);
    connect(Command2, &QPushButton::clicked, this, &bol05::nuovo);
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
