#pragma once
// gra05 - "Grafici Scadenze Clienti": the customers' due dates of the
// period as bars by category, with their print; leaving opens gra04.

#include "cashbook/finestra_barre.h"

namespace vesk {

class gra05 : public FinestraBarre {
    Q_OBJECT
    VESK_FINESTRA(gra05)
public:
    gra05();
};

} // namespace vesk
