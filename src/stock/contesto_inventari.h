#pragma once
// The working-context values of the inventory windows that no typed
// argument carries: the numerator of the type last chosen in the
// selection dialog, and the state of the inventory the editor shows.

#include "core/contesto.h"
#include "core/fixedtext.h"
#include "documents/salvataggio.h"

namespace vesk {

struct ContestoInventari {
    // The numerator series of the document type chosen in `inv03`.
    FixedText<2> numeratore_documento;
    // The inventory the editor loaded: its `regis` ("R" confirmed).
    FixedText<1> stato_trasmissione;
};

} // namespace vesk

namespace vesk::stock {

// What the inventory editor is opened with: the inventory's company,
// year and number.  A number with no header is a new inventory, created
// under that number at its first save.
struct AperturaInventario {
    documents::ChiaveDocumento chiave;
};

// What the inventory print is opened with: the inventory and the date
// it shows.
struct AperturaStampaInventario {
    documents::ChiaveDocumento chiave;
    QDate data;
};

} // namespace vesk::stock
