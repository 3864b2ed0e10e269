#include "tables/prt02.h"

#include "tables/definizioni.h"

namespace vesk {


namespace {

TestiElenco testiPrt02()
{
    TestiElenco t;
    t.titolo = QStringLiteral("Stampa Dati Utenti");
    t.spiegazione = {QStringLiteral("Stampa dati Utenti  in ordine"), QStringLiteral("alfabetico.")};
    t.sql = tables::RigheStampaUtenti;
    t.impostazione = {QStringLiteral("STAMPA DATI UTENTI"),
                      20,
                      {{10, 100, QStringLiteral("Ragione sociale")},
                       {100, 200, QStringLiteral("Indirizzo")},
                       {200, 300, QStringLiteral(" Cap Città  Pr.")},
                       {300, 390, QStringLiteral(" Attività")},
                       {390, 440, QStringLiteral(" Partita Iva")}}};
    t.celle = [](const data::Row &r) {
        auto v = [&r](const char16_t *campo) { return testoStampa(r.value(QString::fromUtf16(campo))); };
        const QString dueSpazi = QStringLiteral("  ");
        return QStringList{v(u"dscutente"), v(u"indirizzo"),
                           v(u"cap") + dueSpazi + v(u"località") + dueSpazi + v(u"pr"), v(u"attività"),
                           v(u"piva")};
    };
    return t;
}

} // namespace

prt02::prt02(QWidget *parent) : ElencoTabella(testiPrt02(), parent) {}

} // namespace vesk
