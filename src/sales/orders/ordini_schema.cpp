// Tables `testa` and `movimenti`: customer orders (also counter sales),
// declared from the documents' shared layouts.  The order state `flagfa`
// is "L" open, "B" delivery note made, "F" invoiced, "A" cancelled, or
// empty for orders imported from the handheld terminal.  A line belongs to
// the order whose company, year and number it carries in `codute`,
// `bannoc` and `bnumer`.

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

} // namespace vesk::sales::orders
