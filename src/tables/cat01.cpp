#include "tables/cat01.h"

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

const QString MancaCategoria = QStringLiteral("ATTENZIONE ! ! ! .Il campo Categoria deve essere inserito !!!");

TestiGestione testiGestione()
{
    TestiGestione t;
    t.titolo = QStringLiteral("Gestione Categorie");
    t.etichetta = QStringLiteral("Categoria");
    t.mancaDescrizione = MancaCategoria;
    t.domandaElimina = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa Categoria...");
    t.rifiutoElimina = RifiutoCategoria;
    t.finestraInserimento = QStringLiteral("cat01a");
    t.nuovo = {QStringLiteral("Nuova"), QStringLiteral("Inserisci nuova categoria")};
    t.elimina = {QStringLiteral("Elimina"), QStringLiteral("Cancellazione Categoria")};
    t.conferma = {{}, QStringLiteral("Aggiorna dati inseriti")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    return t;
}

TestiInserimento testiInserimento()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento  Categorie");
    t.finestraGestione = QStringLiteral("cat01");
    t.mancaDescrizione = MancaCategoria;
    t.conferma = {{}, QStringLiteral("Conferma categoria")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    return t;
}

} // namespace

namespace tables {

DefinizioneTabella definizioneCategorie()
{
    DefinizioneTabella d;
    d.tabella = QStringLiteral("categorie");
    d.chiave = QStringLiteral("codcategoria");
    d.descrizione = QStringLiteral("dsccategoria");
    d.larghezzaDescrizione = 45;
    d.codiceMassimo = 2147483647;
    return d;
}

} // namespace tables

cat01::cat01(QWidget *parent) : GestioneTabella(definizioneCategorie(), testiGestione(), parent) {}

cat01a::cat01a(QWidget *parent) : InserimentoTabella(definizioneCategorie(), testiInserimento(), parent)
{
    using Finestra = cat01a;
    creaCampi({{VESK_CASELLA(descaw), u"dsccategoria", u"Categoria"}}, tabellaCategorie());
    disponiCampi();
}

} // namespace vesk
