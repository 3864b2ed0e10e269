#pragma once
// gra02 - "Form1": the suppliers' unpaid due dates of the period as a pie
// by category.  It has no buttons: the close box closes it.

#include "cashbook/finestra_grafico.h"

namespace vesk {

class gra02 : public FinestraGrafico {
    Q_OBJECT
    VESK_FINESTRA(gra02)
public:
    gra02();

    void disegna(Stampa &s) const override;
};

} // namespace vesk
