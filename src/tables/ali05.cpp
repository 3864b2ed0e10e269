#include "tables/ali05.h"

#include "tables/riferimento.h"

namespace vesk {

namespace {

ImpostazioneGriglia configurazioneAli05()
{
    ImpostazioneGriglia i;
    i.titolo = QStringLiteral("Gestione Reparti");
    i.tabella = tables::tabellaReparti();
    i.campi = {QStringLiteral("codice"), QStringLiteral("descrizione")};
    i.ordine = QStringLiteral("codice");
    i.larghezze = {800, 4800};
    i.domandaElimina = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Reparto...");
    return i;
}

} // namespace

ali05::ali05(QWidget *parent) : GrigliaTabella(configurazioneAli05(), parent) {}

} // namespace vesk
