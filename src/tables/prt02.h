#pragma once
// prt02 - "Stampe": prints the companies of the company database.

#include "core/elenco_tabella.h"

namespace vesk {

class prt02 : public ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt02)
public:
    explicit prt02(QWidget *parent = nullptr);
};

} // namespace vesk
