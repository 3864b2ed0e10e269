#pragma once
// prt03 - "Stampe": prints the payment terms.

#include "core/elenco_tabella.h"

namespace vesk {

class prt03 : public ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt03)
public:
    explicit prt03(QWidget *parent = nullptr);
};

} // namespace vesk
