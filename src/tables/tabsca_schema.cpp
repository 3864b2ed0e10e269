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
        data::integer(QStringLiteral("tcod")),
        data::text(QStringLiteral("tdsc"), 45),
        data::real(QStringLiteral("tnrate")),
        data::real(QStringLiteral("tprima")),
        data::real(QStringLiteral("tseconda")),
        data::real(QStringLiteral("tterza")),
        data::real(QStringLiteral("tquarta")),
        data::real(QStringLiteral("tquinta")),
        data::real(QStringLiteral("tsesta")),
        data::text(QStringLiteral("finemese"), 2),
        data::text(QStringLiteral("note"), 0),
        data::text(QStringLiteral("codfatele"), 4),
    };
    t.indexes = {{QStringLiteral("tcod"), {QStringLiteral("tcod")}, true}};
    auto da = [](const char16_t *tabella, const char16_t *colonna) {
        return data::Referrer{QString::fromUtf16(tabella), {QString::fromUtf16(colonna)}, RifiutoPagamento};
    };
    t.referrers = {
        // The later folders that declare their tables add their own references
        // (customers, orders, delivery notes, invoices); these tables have
        // no folder yet.
        da(u"fornitori", u"codpagamento"), da(u"scadenze", u"codpagamento"), da(u"pnota", u"codpagamento"),
    };
    return t;
}

} // namespace vesk::tables
