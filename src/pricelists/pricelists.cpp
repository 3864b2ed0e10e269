#include "pricelists/pricelists.h"

#include "items/seguito_articolo.h"
#include "pricelists/righe_articolo.h"

namespace vesk::pricelists {

void registerTables(data::Schema &schema)
{
    schema.add(tabellaListi01());
    schema.add(tabellaListi02());
    // The sales rows of an item follow its card.
    items::impostaSeguitoArticolo(QStringLiteral("pricelists"), {eliminaRigheArticolo, aggiornaRigheArticolo});
}

} // namespace vesk::pricelists
