#include "tables/prt05.h"

#include "tables/definizioni.h"

namespace vesk {


namespace {

TestiElenco testiPrt05()
{
    TestiElenco t;
    t.titolo = QStringLiteral("Stampa Dati Categorie");
    t.spiegazione = {QStringLiteral("Stampa Dati Categorie"), QStringLiteral("in ordine alfabetico.")};
    t.sql = tables::RigheStampaCategorie;
    t.impostazione = {QStringLiteral("STAMPA ELENCO CATEGORIE"), 5, {{10, 250, QStringLiteral("Descrizione")}}};
    t.celle = [](const data::Row &r) { return QStringList{testoStampa(r.value(QStringLiteral("dsccategoria")))}; };
    return t;
}

} // namespace

prt05::prt05(QWidget *parent) : ElencoTabella(testiPrt05(), parent) {}

} // namespace vesk
