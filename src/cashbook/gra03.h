#pragma once
// gra03 - "Scadenze Fornitori": the suppliers' due dates of the period as
// bars by category, with their print; leaving opens gra01.

#include "cashbook/finestra_barre.h"

namespace vesk {

class gra03 : public FinestraBarre {
    Q_OBJECT
    VESK_FINESTRA(gra03)
public:
    gra03();
};

} // namespace vesk
