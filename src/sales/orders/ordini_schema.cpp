// Tables `testa` and `movimenti`: customer orders (also counter sales),
// declared from the documents' shared layouts.  The order state `flagfa`
// is "L" open, "B" delivery note made, "F" invoiced, "A" cancelled, or
// empty for orders imported from the handheld terminal.  A line belongs to
// the order whose company, year and number it carries in `codute`,
// `bannoc` and `bnumer`.  Table `ordean` splits one order line over the
// barcodes of its item.

#include "sales/orders/orders.h"

#include "documents/disposizione.h"

namespace vesk::sales::orders {

using namespace vesk::data;

TableDecl tabellaTesta()
{
    return documents::tabellaTestata(QStringLiteral("testa"), documents::Lato::Vendita,
                                     {
                                         text(QStringLiteral("flagfa"), 1),
                                         // "S" once printed as a picking list.
                                         text(QStringLiteral("fl1ts"), 1),
                                     });
}

TableDecl tabellaMovimenti()
{
    return documents::tabellaRighe(QStringLiteral("movimenti"), documents::Lato::Vendita,
                                   {
                                       // The company as some writers store it instead of `codute`.
                                       integer(QStringLiteral("codutente")),
                                       // The quantity counted on the handheld terminal.
                                       real(QStringLiteral("quaril")),
                                   });
}

TableDecl tabellaOrdean()
{
    TableDecl t;
    t.name = QStringLiteral("ordean");
    t.columns = {
        // The order line: company, year, number and line.
        integer(QStringLiteral("codutente")),
        integer(QStringLiteral("bannoc")),
        integer(QStringLiteral("bnumer")),
        integer(QStringLiteral("bns")),
        text(QStringLiteral("codare"), 15).detta(QStringLiteral("Articolo")),
        // One barcode of the line's item, with its colour or model and size.
        text(QStringLiteral("eanare"), 13).detta(QStringLiteral("CodiceEan")),
        text(QStringLiteral("colare"), 15).detta(QStringLiteral("Colore")),
        text(QStringLiteral("tagliare"), 3).detta(QStringLiteral("Taglia")),
        text(QStringLiteral("stato"), 1),
        real(QStringLiteral("qord")).positivo().detta(QStringLiteral("Q_Ord")),
        real(QStringLiteral("qcon")).positivo().detta(QStringLiteral("Q_con")),
    };
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer"),
                   QStringLiteral("bns"), QStringLiteral("eanare")},
                  true}};
    return t;
}

} // namespace vesk::sales::orders
