#include "suppliers/prt01.h"

#include "suppliers/definizioni_fornitori.h"

#include "tables/contesto_tabelle.h"

namespace vesk {

namespace {

// A text cut or blank-padded to `larghezza` characters.
QString fissoPrt01(const QString &testo, int larghezza) { return testo.left(larghezza).leftJustified(larghezza, QLatin1Char(' ')); }

QStringList cellePrt01(const data::Row &r)
{
    auto v = [&r](const char16_t *campo) { return testoStampa(r.value(QString::fromUtf16(campo))); };
    // The print leaves the last supplier's payment code as the current one.
    contesto<ContestoTabelle>().codice_pagamento = int(r.integer(QStringLiteral("codpagamento")));
    const QString dueSpazi = QStringLiteral("  ");
    return {fissoPrt01(v(u"dscfornitore"), 23),
            fissoPrt01(v(u"indirizzo"), 25),
            v(u"telefono1"),
            v(u"fax"),
            v(u"banca"),
            v(u"cc"),
            v(u"piva"),
            v(u"cap") + dueSpazi + v(u"citta") + dueSpazi + v(u"provincia"),
            v(u"telefono2"),
            QStringLiteral(" "),
            fissoPrt01(v(u"tdsc_pagamento"), 15),
            v(u"abi") + dueSpazi + v(u"cab")};
}

TestiElenco testiPrt01()
{
    TestiElenco t;
    t.didascalia = QStringLiteral("Gestione Scadenze");
    t.titolo = QStringLiteral("Stampa Dati Fornitori");
    t.spiegazione = {QStringLiteral("Stampa dati Fornitori in ordine"), QStringLiteral("alfabetico.")};
    t.sql = suppliers::RigheStampaFornitori;
    t.impostazione = {QStringLiteral("STAMPA DATI FORNITORI"),
                      15,
                      {{10, 100, QStringLiteral("Ragione sociale")},
                       {100, 200, QStringLiteral("Indirizzo")},
                       {200, 250, QStringLiteral(" 1° Telefono")},
                       {250, 300, QStringLiteral(" Fax")},
                       {300, 360, QStringLiteral("Banca")},
                       {360, 430, QStringLiteral("C/C Banca")}},
                      {QStringLiteral("Partita Iva"), QStringLiteral(" Cap Città  Pr."), QStringLiteral(" 2° Telefono"),
                       QStringLiteral(" "), QStringLiteral("Tipo Pagamento"), QStringLiteral("ABI  CAB")},
                      27,
                      0,
                      true};
    t.celle = cellePrt01;
    return t;
}

} // namespace

prt01::prt01(QWidget *parent) : ElencoTabella(testiPrt01(), parent) {}

} // namespace vesk
