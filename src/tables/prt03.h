#pragma once
// prt03 - "Stampe": prints the payment terms.

#include "tables/elenco_tabella.h"

namespace vesk {

class prt03 : public tables::ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt03)
public:
    explicit prt03(QWidget *parent = nullptr);
};

} // namespace vesk
