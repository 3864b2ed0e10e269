// The price-list row tables.  None carries a company code: every company kept
// in the same database shares the lists.  A list and an item may have
// several rows, one per validity date; the same date twice is refused by
// the tables' unique keys, so a price never depends on which of two equal
// rows a query happens to return.

#include "pricelists/pricelists.h"

namespace vesk::pricelists {

using namespace vesk::data;

TableDecl tabellaListi01()
{
    TableDecl t;
    t.name = QStringLiteral("listi01");
    t.columns = {
        text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Listino")),
        text(QStringLiteral("codart"), 15).detta(QStringLiteral("Articolo")),
        text(QStringLiteral("desart"), 35).detta(QStringLiteral("Descrizione")),
        text(QStringLiteral("umart"), 2).detta(QStringLiteral("U.M.")),
        integer(QStringLiteral("imbart")).positivo().detta(QStringLiteral("Imballo")),
        text(QStringLiteral("ivart"), 2).detta(QStringLiteral("Iva")),
        date(QStringLiteral("datreg")).detta(QStringLiteral("Data reg.")),
        date(QStringLiteral("datval")).detta(QStringLiteral("Validità")),
        real(QStringLiteral("cofart")).detta(QStringLiteral("Costo finito")),
        text(QStringLiteral("codafo"), 10).detta(QStringLiteral("Cod. fornitore")),
        text(QStringLiteral("desfor"), 45).detta(QStringLiteral("Fornitore")),
        text(QStringLiteral("desgru"), 20).detta(QStringLiteral("Gruppo")),
        text(QStringLiteral("dessot"), 20).detta(QStringLiteral("Sottogruppo")),
        real(QStringLiteral("przart")).detta(QStringLiteral("Prezzo")),
        real(QStringLiteral("ricart")).detta(QStringLiteral("Ricarico %")),
        text(QStringLiteral("dsclistino"), 45).detta(QStringLiteral("Listino")),
        real(QStringLiteral("scopro")).detta(QStringLiteral("Sconto promo %")),
        real(QStringLiteral("przpro")).detta(QStringLiteral("Prezzo promo")),
        date(QStringLiteral("datpri")).detta(QStringLiteral("Promo dal")),
        date(QStringLiteral("datprf")).detta(QStringLiteral("Promo al")),
        real(QStringLiteral("FConv")).detta(QStringLiteral("Fattore conv.")),
        text(QStringLiteral("tipges"), 1).detta(QStringLiteral("Gestione")),
        text(QStringLiteral("fl2art"), 1).detta(QStringLiteral("Flag 2")),
        // Read by the shops' item-change export only.
        real(QStringLiteral("cobart")).detta(QStringLiteral("Costo lordo")),
        text(QStringLiteral("fl1art"), 1).detta(QStringLiteral("Flag 1")),
        text(QStringLiteral("fl3art"), 1).detta(QStringLiteral("Flag 3")),
        text(QStringLiteral("tipart"), 1).detta(QStringLiteral("Tipo")),
        text(QStringLiteral("colore"), 10).detta(QStringLiteral("Colore")),
        real(QStringLiteral("przpu2")).detta(QStringLiteral("Prezzo pubblico 2")),
        real(QStringLiteral("przpub")).detta(QStringLiteral("Prezzo pubblico")),
        text(QStringLiteral("codrep"), 10).detta(QStringLiteral("Reparto")),
        real(QStringLiteral("przsal")).detta(QStringLiteral("Prezzo saldo")),
        date(QStringLiteral("data1")).detta(QStringLiteral("Data 1")),
        date(QStringLiteral("data2")).detta(QStringLiteral("Data 2")),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codlis"), QStringLiteral("codart"), QStringLiteral("datval")},
                  true},
                 {QStringLiteral("codart"), {QStringLiteral("codart")}, false}};
    return t;
}

TableDecl tabellaListi02()
{
    TableDecl t;
    t.name = QStringLiteral("listi02");
    t.columns = {
        text(QStringLiteral("codart"), 15).detta(QStringLiteral("Articolo")),
        text(QStringLiteral("desart"), 35).detta(QStringLiteral("Descrizione")),
        text(QStringLiteral("umart"), 2).detta(QStringLiteral("U.M.")),
        real(QStringLiteral("cobart")).detta(QStringLiteral("Costo lordo")),
        real(QStringLiteral("sc1art")).detta(QStringLiteral("Sconto 1 %")),
        real(QStringLiteral("sc2art")).detta(QStringLiteral("Sconto 2 %")),
        real(QStringLiteral("sc3art")).detta(QStringLiteral("Sconto 3 %")),
        text(QStringLiteral("scomag"), 5).detta(QStringLiteral("Sconto merce")),
        real(QStringLiteral("conan")).detta(QStringLiteral("Contributo imballi")),
        real(QStringLiteral("cofart")).detta(QStringLiteral("Costo netto")),
        text(QStringLiteral("ivart"), 2).detta(QStringLiteral("Iva")),
        date(QStringLiteral("datval")).detta(QStringLiteral("Validità")),
        text(QStringLiteral("codafo"), 10).detta(QStringLiteral("Cod. fornitore")),
        text(QStringLiteral("desfor"), 45).detta(QStringLiteral("Fornitore")),
        text(QStringLiteral("desgru"), 20).detta(QStringLiteral("Gruppo")),
        text(QStringLiteral("codlis"), 2).detta(QStringLiteral("Listino")),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codlis"), QStringLiteral("codart"), QStringLiteral("datval")},
                  true}};
    return t;
}

} // namespace vesk::pricelists
