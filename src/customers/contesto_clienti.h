#pragma once
// The working-context values of the customer and delivery-site windows.
// The customer and site codes themselves are the shared hand-offs
// `contesto().codice_cliente` and `contesto().codice_sede`.

#include "core/contesto.h"
#include "core/fixedtext.h"

namespace vesk {

struct ContestoClienti {
    FixedText<45> descrizione_cliente;      // name of the customer chosen last
    qint32 codice_cliente_fatturazione = 0; // the customer invoices go to
};

} // namespace vesk
