#pragma once
// The working-context values of the customer and delivery-site windows.
// The customer and site codes themselves are the shared hand-offs
// `contesto().codice_cliente` and `contesto().codice_sede`; the first
// payment term is `contesto<ContestoTabelle>().codice_pagamento` and the
// agent `contesto<ContestoFornitori>().codice_agente`.

#include "core/contesto.h"
#include "core/fixedtext.h"

namespace vesk {

struct ContestoClienti {
    FixedText<45> descrizione_cliente;      // name of the customer chosen last
    FixedText<45> descrizione_sede;         // name of the delivery site chosen last
    int sconto_cliente = 0;                 // whole discount percent of the chosen customer
    int codice_pagamento2 = 0;              // second payment term, 0 for none
    qint32 codice_cliente_fatturazione = 0; // the customer invoices go to
    FixedText<45> descrizione_cliente_fatturazione;
    FixedText<1> classe_cliente;            // "A", "B", "C"
    FixedText<1> affidabilita_cliente;      // "1", "2", "3"
    FixedText<1> flag_articolo;             // customer state "A", "S", "C" or blank
    FixedText<1> bolli_cliente;             // "S": stamp duty on the invoices
    FixedText<1> disk_cliente;              // "S": the "Dsk Zezad" export
    FixedText<1> fattura_unica;             // "S": one invoice for the customer
};

} // namespace vesk
