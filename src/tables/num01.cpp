#include "tables/num01.h"

#include "core/contesto.h"
#include "tables/definizioni.h"
#include "tables/riferimento.h"

namespace vesk {

namespace {

ImpostazioneGriglia configurazione(const QString &tabella)
{
    ImpostazioneGriglia i;
    i.titolo = QStringLiteral("Numeratori");
    i.tabella = tabella == QLatin1String("numeri") ? tables::tabellaNumeri() : tables::tabellaPregistri();
    i.filtro = tables::NumeratoriDellAnno;
    i.ordine = QStringLiteral("tipo");
    // Company and year are hidden; only the last number can be changed.
    i.larghezze = {0, 0, 600, 3200, 900};
    i.nascoste = {0, 1};
    i.solaLettura = {0, 1, 2, 3};
    i.aggiunta = false;
    i.eliminazione = false;
    return i;
}

} // namespace

num01::num01(QWidget *parent) : num01(QStringLiteral("numeri"), parent) {}

num01::num01(const QString &tabella, QWidget *parent) : GrigliaTabella(configurazione(tabella), parent) {}

int num01::anno() const { return contesto().anno_lavoro; }

bool num01::carica()
{
    impostazione().parametri = {contesto().codice_societa, anno()};
    return GrigliaTabella::carica();
}

pnu01::pnu01(QWidget *parent) : num01(QStringLiteral("pregistri"), parent) {}

int pnu01::anno() const { return contesto().anno_contabile; }

} // namespace vesk
