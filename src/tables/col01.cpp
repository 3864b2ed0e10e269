#include "tables/contesto_tabelle.h"
#include "tables/col01.h"

#include "core/contesto.h"
#include "tables/definizioni.h"

namespace vesk {

using namespace vesk::tables;

namespace {

TestiGestione testiCol01()
{
    TestiGestione t;
    t.titolo = QStringLiteral("Gestione Modelli");
    t.etichetta = QStringLiteral("Modello");
    t.mancaDescrizione = QStringLiteral("ATTENZIONE ! ! ! .Il campo Colore deve essere inserito !!!");
    t.domandaElimina = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Colore...");
    t.rifiutoElimina = RifiutoColore;
    t.finestraInserimento = QStringLiteral("col01a");
    t.conferma = {{}, QStringLiteral("Aggiorna dati inseriti")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    return t;
}

} // namespace

col01::col01(QWidget *parent) : GestioneTabella(definizioneColori(), testiCol01(), parent) {}

void col01::mostraRiga(const data::Row &riga)
{
    // The item card stores the model last chosen here.
    contesto<ContestoTabelle>().codice_colore = int(riga.integer(QStringLiteral("codcol")));
    contesto<ContestoTabelle>().colore_articolo = riga.text(QStringLiteral("dsccolore"));
}

} // namespace vesk
