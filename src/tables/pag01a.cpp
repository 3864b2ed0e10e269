#include "tables/pag01a.h"

#include "tables/caselle_termine.h"
#include "tables/contesto_tabelle.h"
#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"
#include "tables/regole_pagamenti.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiInserimento testiPag01a()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento  Pagamenti");
    t.finestraGestione = QStringLiteral("pag01");
    t.mancaDescrizione = MancaPagamento;
    return t;
}

} // namespace

pag01a::pag01a(QWidget *parent) : InserimentoTabella(definizioneTabsca(), testiPag01a(), parent)
{
    using Finestra = pag01a;
    creaCampi(QList<Campo>{{VESK_CASELLA(despaw), u"tdsc", u"Pagamento :"}} + campiRate<pag01a>(u"Numeo rate:") + QList<Campo>{
        {VESK_CASELLA(finmew), u"finemese", u"Fine Mese:"},
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
    }, tabellaTabsca());
    disponiTermine(griglia(), campi());
}

// A new term: one instalment, every day 0, no end of month.
void pag01a::predefiniti()
{
    // The code this window proposes is the term being worked on.
    contesto<ContestoTabelle>().codice_pagamento = int(codiceProposto());
    nratew->setText(QStringLiteral("1"));
    finmew->setText(QStringLiteral("No"));
    for (const QString &giorno : ColonneGiorni)
        campi().mostra(giorno, 0);
}

void pag01a::proponiGiorni()
{
    const QStringList proposti = giorniProposti(valoreNumerico(nratew->text()));
    for (int i = 0; i < proposti.size(); ++i)
        campi().mostra(ColonneGiorni.at(i), proposti.at(i));
}

std::optional<RecordTabella> pag01a::leggiCaselle() { return accetta(leggiTermine(campi())); }

bool pag01a::eventFilter(QObject *obj, QEvent *ev)
{
    const bool esito = InserimentoTabella::eventFilter(obj, ev);
    // The proposal follows the click on the box, not the typing.
    if (obj == nratew && ev->type() == QEvent::MouseButtonPress)
        proponiGiorni();
    return esito;
}

} // namespace vesk
