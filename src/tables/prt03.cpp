#include "tables/prt03.h"

#include "tables/definizioni.h"

namespace vesk {


namespace {

TestiElenco testiPrt03()
{
    TestiElenco t;
    t.titolo = QStringLiteral("Stampa Dati Pagamenti");
    t.spiegazione = {QStringLiteral("Stampa Pagamenti"), QStringLiteral("in ordine alfabetico.")};
    t.sql = tables::RigheStampaPagamenti;
    t.impostazione = {QStringLiteral("STAMPA DATI PAGAMENTI"),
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
    t.celle = [](const data::Row &r) {
        QStringList out;
        for (const char16_t *campo : {u"tdsc", u"tnrate", u"tprima", u"tseconda", u"tterza", u"tquarta", u"tquinta",
                                      u"tsesta", u"finemese", u"note"})
            out << testoStampa(r.value(QString::fromUtf16(campo)));
        return out;
    };
    return t;
}

} // namespace

prt03::prt03(QWidget *parent) : ElencoTabella(testiPrt03(), parent) {}

} // namespace vesk
