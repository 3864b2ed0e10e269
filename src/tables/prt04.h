#pragma once
// prt04 - "Stampe": prints the payment methods.

#include "core/elenco_tabella.h"

namespace vesk {

class prt04 : public ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt04)
public:
    explicit prt04(QWidget *parent = nullptr);
};

} // namespace vesk
