#pragma once
// gra01 - "Grafici Scadenze Fornitori": the selection of the suppliers'
// due-date charts; "A Torta" opens the pie gra02, "A Barre" the bars gra03.

#include "cashbook/scelta_grafico.h"

namespace vesk {

class gra01 : public FinestraSceltaGrafico {
    Q_OBJECT
    VESK_FINESTRA(gra01)
public:
    gra01();
};

} // namespace vesk
