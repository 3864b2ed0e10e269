#pragma once
// prt05 - "Stampe": prints the categories.

#include "core/elenco_tabella.h"

namespace vesk {

class prt05 : public ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt05)
public:
    explicit prt05(QWidget *parent = nullptr);
};

} // namespace vesk
