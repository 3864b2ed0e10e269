#pragma once
// The working-context values of the supplier and agent windows.

#include "core/contesto.h"
#include "core/fixedtext.h"

namespace vesk {

struct ContestoFornitori {
    FixedText<45> descrizione_fornitore;    // name of the supplier chosen last
    // The suppliers the list shows: " " all, "A" active, "S" suspended.
    FixedText<1> filtro_lista;
    // The agent chosen last, customers' or suppliers': the windows of each
    // kind keep their own current agent, this is only the hand-off.
    int codice_agente = 0;
    FixedText<35> descrizione_agente;
    // The supplier card's own agent and price list, "0" and 0 for none.
    int codice_agente_fornitore = 0;
    FixedText<2> listino_fornitore;
    // The description of the sales list chosen last in the commission
    // windows and their list picker.
    FixedText<25> descrizione_listino;
};

} // namespace vesk
