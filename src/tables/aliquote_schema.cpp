// Table `aliquote`: the VAT codes with their rates and descriptions.
// Taxable rates have the rate itself as code ("22", "04"); exemptions and
// operations outside VAT use codes 50 to 99.

#include "tables/dichiarazioni.h"

namespace vesk::tables {
namespace {

data::Values riga(const char16_t *codice, const char16_t *descrizione, int perce)
{
    const QString testo = QString::fromUtf16(descrizione);
    return {{QStringLiteral("codali"), QString::fromUtf16(codice)},
            {QStringLiteral("dscaliquo"), testo},
            {QStringLiteral("perce"), perce},
            {QStringLiteral("dscbreve"), testo}};
}

} // namespace

data::TableDecl tabellaAliquote()
{
    data::TableDecl t;
    t.name = QStringLiteral("aliquote");
    t.store = data::Store::Company;
    t.columns = {
        data::text(QStringLiteral("codali"), 2).detta(QStringLiteral("Codice")),
        data::text(QStringLiteral("dscaliquo"), 45).detta(QStringLiteral("Descrizione")),
        data::real(QStringLiteral("perce")).positivo().detta(QStringLiteral("Aliquota")),
        data::text(QStringLiteral("dscbreve"), 20).detta(QStringLiteral("Descrizione breve")),
        data::integer(QStringLiteral("griva")).corto().positivo().detta(QStringLiteral("Gruppo")),
        data::integer(QStringLiteral("coiva")).corto().positivo().detta(QStringLiteral("Conto")),
        data::real(QStringLiteral("soiva")).positivo().detta(QStringLiteral("Sottoconto")),
    };
    t.indexes = {{QStringLiteral("codali"), {QStringLiteral("codali")}, true}};
    t.startingRows = [] {
        return QList<data::Values>{
            riga(u"22", u"IVA 22%", 22),
            riga(u"10", u"IVA 10%", 10),
            riga(u"05", u"IVA 5%", 5),
            riga(u"04", u"IVA 4%", 4),
            riga(u"51", u"ESENTE ART.10", 0),
            riga(u"52", u"NON IMPONIBILE ART.8", 0),
            riga(u"53", u"ESCLUSO ART.15", 0),
            riga(u"54", u"FUORI CAMPO IVA", 0),
        };
    };
    return t;
}

} // namespace vesk::tables
