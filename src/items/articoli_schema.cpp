// Table `articoli`: the item master record, shared by every company kept
// in the same database.  Besides its descriptive data it holds the last
// purchase cost, the stock counters with the average cost, and the link
// of a secondary item to the primary item that keeps its stock.

#include "items/items.h"

namespace vesk::items {

using namespace vesk::data;

TableDecl tabellaArticoli()
{
    TableDecl t;
    t.name = QStringLiteral("articoli");
    t.store = Store::Company;
    t.columns = {
        text(QStringLiteral("codart"), 15),
        text(QStringLiteral("desart"), 35),
        text(QStringLiteral("umart"), 2),
        text(QStringLiteral("umvrt"), 2),
        integer(QStringLiteral("imbart")),
        text(QStringLiteral("ivart"), 2),
        date(QStringLiteral("datreg")),
        date(QStringLiteral("datval")),
        // Last purchase: base cost, cascade discounts, goods discount as
        // typed ("10+1"), packaging levy, and the final cost.
        real(QStringLiteral("cobart")),
        real(QStringLiteral("sc1art")),
        real(QStringLiteral("sc2art")),
        real(QStringLiteral("sc3art")),
        text(QStringLiteral("scomag"), 5),
        real(QStringLiteral("conai")),
        real(QStringLiteral("cofart")),
        real(QStringLiteral("cosmp")),
        // Stock counters, moved only by the stock movement rule.
        real(QStringLiteral("qinv")),
        real(QStringLiteral("qacq")),
        real(QStringLiteral("qven")),
        real(QStringLiteral("qres")),
        real(QStringLiteral("qgia")),
        real(QStringLiteral("valgia")),
        text(QStringLiteral("tipart"), 1),
        text(QStringLiteral("tipges"), 1),
        text(QStringLiteral("desfor"), 35),
        text(QStringLiteral("desgru"), 20),
        integer(QStringLiteral("colore")),
        text(QStringLiteral("codafo"), 10),
        text(QStringLiteral("codartcli"), 13),
        text(QStringLiteral("codartcl2"), 13),
        text(QStringLiteral("slott"), 5),
        real(QStringLiteral("scomin")),
        real(QStringLiteral("qtario")),
        integer(QStringLiteral("annoco")),
        text(QStringLiteral("fl2art"), 1),
        // 1 primary item, 2 secondary item kept on `codarpri`.
        integer(QStringLiteral("prisec")),
        text(QStringLiteral("codarpri"), 15),
        text(QStringLiteral("umpri"), 2),
        dateTime(QStringLiteral("ultdataven")),
        // Units of the primary moved per unit of this item; empty counts as 1.
        integer(QStringLiteral("fconv")),
    };
    t.indexes = {
        {QStringLiteral("primary"), {QStringLiteral("codart")}, true},
        {QStringLiteral("codafo"), {QStringLiteral("codafo")}, false},
    };
    return t;
}

} // namespace vesk::items
