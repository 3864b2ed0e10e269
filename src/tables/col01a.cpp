#include "tables/contesto_tabelle.h"
#include "tables/col01a.h"

#include "core/contesto.h"
#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiInserimento testiCol01a()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento modelli");
    t.finestraGestione = QStringLiteral("col01");
    t.mancaDescrizione = QStringLiteral("ATTENZIONE ! ! ! .Il campo Descrizione Colore deve essere inserito !!!");
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    return t;
}

} // namespace

col01a::col01a(QWidget *parent) : InserimentoTabella(definizioneColori(), testiCol01a(), parent)
{
    using Finestra = col01a;
    creaCampi({{VESK_CASELLA(descaw), u"dsccolore", u"Modello"}}, tabellaColori());
    disponiCampi();
}

void col01a::aggiunto(qint64 codice) { contesto<ContestoTabelle>().codice_colore = int(codice); }

} // namespace vesk
