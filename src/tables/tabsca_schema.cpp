// Table `tabsca`: the payment terms (instalments, their days, end of
// month, note) that customers, suppliers, documents and due dates name by
// their code.

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

namespace vesk::tables {

data::TableDecl tabellaTabsca()
{
    data::TableDecl t;
    t.name = QStringLiteral("tabsca");
    t.store = data::Store::Company;
    t.columns = {
        data::integer(QStringLiteral("tcod")).corto().positivo().detta(QStringLiteral("Codice")),
        data::text(QStringLiteral("tdsc"), 45).detta(QStringLiteral("Pagamento")),
        data::real(QStringLiteral("tnrate")).detta(QStringLiteral("Numero rate")),
        data::real(QStringLiteral("tprima")).detta(QStringLiteral("Giorni 1ª rata")),
        data::real(QStringLiteral("tseconda")).detta(QStringLiteral("Giorni 2ª rata")),
        data::real(QStringLiteral("tterza")).detta(QStringLiteral("Giorni 3ª rata")),
        data::real(QStringLiteral("tquarta")).detta(QStringLiteral("Giorni 4ª rata")),
        data::real(QStringLiteral("tquinta")).detta(QStringLiteral("Giorni 5ª rata")),
        data::real(QStringLiteral("tsesta")).detta(QStringLiteral("Giorni 6ª rata")),
        data::text(QStringLiteral("finemese"), 2).detta(QStringLiteral("Fine mese")),
        data::text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        data::text(QStringLiteral("codfatele"), 4).detta(QStringLiteral("Codice FatturaPA")),
    };
    t.indexes = {{QStringLiteral("tcod"), {QStringLiteral("tcod")}, true}};
    auto da = [](const char16_t *tabella, const char16_t *colonna) {
        return data::Referrer{QString::fromUtf16(tabella), {QString::fromUtf16(colonna)}, RifiutoPagamento};
    };
    t.referrers = {
        // The later folders that declare their tables add their own references
        // (customers, orders, delivery notes, invoices, the cash book); these
        // tables have no folder yet.
        da(u"fornitori", u"codpagamento"), da(u"scadenze", u"codpagamento"),
    };
    return t;
}

} // namespace vesk::tables
