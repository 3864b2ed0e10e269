#include "commissions/lis09.h"

#include "core/contesto.h"
#include "core/tasti.h"
#include "suppliers/contesto_fornitori.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

enum RicercaLis09 { PerCodice, PerDescrizione };

DefinizioneElenco elencoLis09()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("listini");
    d.colonne = {{QStringLiteral("codlis"), QStringLiteral("Codice"), 500},
                 {QStringLiteral("dsclistino"), QStringLiteral("Descrizione"), 4500}};
    d.ordine = QStringLiteral("codlis");
    d.margine = 200;
    return d;
}

QList<RicercaElenco> ricercheLis09()
{
    using Finestra = lis09;
    return {{{VESK_CASELLA(codlisw), {}, u"Codice"}, QStringLiteral("codlis")},
            {{VESK_CASELLA(deslisw), {}, u"Descrizione "}, QString()}};
}

} // namespace

lis09::lis09(QWidget *parent) : FinestraScelta(elencoLis09(), ricercheLis09(), parent)
{
    setWindowTitle(QStringLiteral("Gestione  Articolo"));
    costruisciRicerche();
    flex1 = griglia();
}

bool lis09::carica()
{
    if (!FinestraScelta::carica())
        return false;
    {
        // The code as stored, without its padding: "A" is not below "A  ".
        const QSignalBlocker blocco(codlisw);
        codlisw->setText(contesto().listino_corrente.trimmed());
    }
    cerca(PerCodice);
    codlisw->setFocus(Qt::OtherFocusReason);
    return true;
}

// The chosen list becomes the current one, for the item window opened next.
void lis09::scelta(const Row &riga)
{
    contesto().listino_corrente = riga.text(QStringLiteral("codlis"));
    contesto<ContestoFornitori>().descrizione_listino = riga.text(QStringLiteral("dsclistino"));
}

bool lis09::eventFilter(QObject *obj, QEvent *ev)
{
    // The description box takes no key of its own.
    if (obj == deslisw && eInvio(ev))
        return true;
    // Enter on an empty list closes with nothing handed back.
    if (obj == flex1 && eInvio(ev) && !rigaCorrente()) {
        close();
        return true;
    }
    return FinestraScelta::eventFilter(obj, ev);
}

} // namespace vesk
