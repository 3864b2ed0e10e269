#pragma once
// prt02 - "Stampe": prints the companies of the company database.

#include "tables/elenco_tabella.h"

namespace vesk {

class prt02 : public tables::ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt02)
public:
    explicit prt02(QWidget *parent = nullptr);
};

} // namespace vesk
