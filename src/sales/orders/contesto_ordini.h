#pragma once
// The working-context values of the order windows that later windows and
// reports read: what the order list hands over and what the order editor
// loads with its customer.  The order being edited travels to its editor
// as a typed argument (AperturaOrdine), never through here.

#include "core/contesto.h"
#include "core/fixedtext.h"
#include "data/decimal.h"

#include <QDate>

namespace vesk {

struct ContestoOrdini {
    double numero_vendita = 0;              // the order chosen last in the list, 0 for none
    int anno_ordine = 0;                    // the year typed in the list's year box
    QDate data_documento;                   // the date of the order chosen last
    FixedText<1> consegna_cliente;          // the customer's `bofa`: "B" delivery note, "F" invoice
    QDate data_scadenza_cliente;            // the customer's earliest open due date
    FixedText<11> partita_iva_controllo;    // the customer's VAT number
    FixedText<1> tipo_clifor;               // "C" customer due dates, "F" supplier's
    Decimal colli_riga;                     // the quantity taken by the item and quantity entry
};

} // namespace vesk
