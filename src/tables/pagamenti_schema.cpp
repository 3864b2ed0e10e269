// Table `pagamenti`: the payment methods, each with its instalments, days
// and the bank or cash desk the payments go through.  Only its own windows
// and its listing read it, so no other table refers to it.

#include "tables/dichiarazioni.h"

namespace vesk::tables {

data::TableDecl tabellaPagamenti()
{
    data::TableDecl t;
    t.name = QStringLiteral("pagamenti");
    t.store = data::Store::Company;
    t.columns = {
        data::integer(QStringLiteral("codpagamento")).corto().positivo().detta(QStringLiteral("Codice")),
        data::text(QStringLiteral("dscpagamento"), 45).detta(QStringLiteral("Modalità")),
        data::real(QStringLiteral("numrate")).detta(QStringLiteral("Numero rate")),
        data::real(QStringLiteral("incgiorni")).detta(QStringLiteral("Giorni")),
        data::text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        data::integer(QStringLiteral("codbanca")).positivo().detta(QStringLiteral("Banca")),
    };
    t.indexes = {{QStringLiteral("codpagamento"), {QStringLiteral("codpagamento")}, true}};
    return t;
}

} // namespace vesk::tables
