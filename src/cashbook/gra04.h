#pragma once
// gra04 - "Grafici Scadenze Clienti": the selection of the customers'
// due-date charts; the customers have no pie, so both choices open the
// bars gra05.

#include "cashbook/scelta_grafico.h"

namespace vesk {

class gra04 : public FinestraSceltaGrafico {
    Q_OBJECT
    VESK_FINESTRA(gra04)
public:
    gra04();
};

} // namespace vesk
