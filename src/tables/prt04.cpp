#include "tables/prt04.h"

#include "tables/definizioni.h"

namespace vesk {


namespace {

TestiElenco testiPrt04()
{
    TestiElenco t;
    t.titolo = QStringLiteral("Stampa Dati Modalità Pagamenti");
    t.spiegazione = {QStringLiteral("Stampa Modalità Pagamenti"), QStringLiteral("in ordine alfabetico.")};
    t.sql = tables::RigheStampaModalita;
    t.impostazione = {QStringLiteral("STAMPA DATI MODALITA PAGAMENTI"),
                      15,
                      {{10, 120, QStringLiteral("Descrizione")},
                       {120, 140, QStringLiteral("Rate")},
                       {140, 160, QStringLiteral(" GG1")},
                       {160, 180, QStringLiteral(" GG2")},
                       {180, 200, QStringLiteral(" GG3")},
                       {200, 220, QStringLiteral(" GG4")},
                       {220, 240, QStringLiteral(" GG5")},
                       {240, 260, QStringLiteral(" GG6")},
                       {260, 280, QStringLiteral(" FM")},
                       {280, 410, QStringLiteral(" Note")}}};
    // Numbers print with a blank where a minus would go; the cells GG2 to
    // FM have no field and stay empty.
    t.celle = [](const data::Row &r) {
        const QString vuota;
        return QStringList{testoStampa(r.value(QStringLiteral("dscpagamento"))),
                           testoStampa(r.value(QStringLiteral("numrate")), true),
                           testoStampa(r.value(QStringLiteral("incgiorni")), true),
                           vuota, vuota, vuota, vuota, vuota, vuota,
                           testoStampa(r.value(QStringLiteral("note")))};
    };
    return t;
}

} // namespace

prt04::prt04(QWidget *parent) : ElencoTabella(testiPrt04(), parent) {}

} // namespace vesk
