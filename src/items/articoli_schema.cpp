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
        text(QStringLiteral("codart"), 15).detta(QStringLiteral("Codice")),
        text(QStringLiteral("desart"), 35).detta(QStringLiteral("Descrizione")),
        text(QStringLiteral("umart"), 2).detta(QStringLiteral("U.M. Acq.")),
        text(QStringLiteral("umvrt"), 2).detta(QStringLiteral("U.M. Ven.")),
        integer(QStringLiteral("imbart")).positivo().detta(QStringLiteral("Imballo")),
        text(QStringLiteral("ivart"), 2).detta(QStringLiteral("Iva")),
        date(QStringLiteral("datreg")).detta(QStringLiteral("Data regis.")),
        date(QStringLiteral("datval")),
        // Last purchase: base cost, cascade discounts, goods discount as
        // typed ("10+1"), packaging levy, and the final cost.
        real(QStringLiteral("cobart")).detta(QStringLiteral("Costo Base")),
        real(QStringLiteral("sc1art")).detta(QStringLiteral("1° Sconto")),
        real(QStringLiteral("sc2art")).detta(QStringLiteral("2° Sconto")),
        real(QStringLiteral("sc3art")).detta(QStringLiteral("3° Sconto")),
        text(QStringLiteral("scomag"), 5).detta(QStringLiteral("Sconto M.")),
        real(QStringLiteral("conai")).detta(QStringLiteral("Conai")),
        real(QStringLiteral("cofart")).detta(QStringLiteral("Costo Finito")),
        real(QStringLiteral("cosmp")).detta(QStringLiteral("Costo M.P.")),
        // Stock counters, moved only by the stock movement rule.
        real(QStringLiteral("qinv")).daZero().detta(QStringLiteral("Inventario")),
        real(QStringLiteral("qacq")).daZero().detta(QStringLiteral("Acquisto")),
        real(QStringLiteral("qven")).daZero().detta(QStringLiteral("Vendite")),
        real(QStringLiteral("qres")).daZero().detta(QStringLiteral("Resi")),
        real(QStringLiteral("qgia")).daZero().detta(QStringLiteral("Giacenza")),
        real(QStringLiteral("valgia")).daZero().detta(QStringLiteral("Valore Giac.")),
        text(QStringLiteral("tipart"), 1),
        text(QStringLiteral("tipges"), 1),
        text(QStringLiteral("desfor"), 35).detta(QStringLiteral("Fornitore")),
        text(QStringLiteral("desgru"), 20).detta(QStringLiteral("Gruppo")),
        integer(QStringLiteral("colore")),
        text(QStringLiteral("codafo"), 10).detta(QStringLiteral("Cod. Art.Forn.")),
        text(QStringLiteral("codartcli"), 13).detta(QStringLiteral("C.Art.Clie.D.")),
        text(QStringLiteral("codartcl2"), 13).detta(QStringLiteral("C.Art.Clie.C.")),
        text(QStringLiteral("slott"), 5).detta(QStringLiteral("Posizione")),
        real(QStringLiteral("scomin")).detta(QStringLiteral("Scorta Minima")),
        real(QStringLiteral("qtario")).detta(QStringLiteral("Q.tà Riordino")),
        integer(QStringLiteral("annoco")).positivo().detta(QStringLiteral("Anno")),
        text(QStringLiteral("fl2art"), 1),
        // 1 primary item, 2 secondary item kept on `codarpri`.
        integer(QStringLiteral("prisec")),
        text(QStringLiteral("codarpri"), 15).detta(QStringLiteral("Articolo primario")),
        text(QStringLiteral("umpri"), 2).detta(QStringLiteral("U.M.")),
        dateTime(QStringLiteral("ultdataven")),
        // Units of the primary moved per unit of this item; empty counts as 1.
        integer(QStringLiteral("fconv")),
    };
    t.indexes = {
        {QStringLiteral("primary"), {QStringLiteral("codart")}, true},
        {QStringLiteral("codafo"), {QStringLiteral("codafo")}, false},
        // The item lists search and sort by description, supplier and group.
        {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
        {QStringLiteral("desfor"), {QStringLiteral("desfor")}, false},
        {QStringLiteral("desgru"), {QStringLiteral("desgru")}, false},
    };
    return t;
}

} // namespace vesk::items
