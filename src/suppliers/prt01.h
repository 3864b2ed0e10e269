#pragma once
// prt01 - "Gestione Scadenze": prints the master data of every supplier,
// two text lines each, in alphabetical order.

#include "core/elenco_tabella.h"

namespace vesk {

class prt01 : public ElencoTabella {
    Q_OBJECT
    VESK_FINESTRA(prt01)
public:
    explicit prt01(QWidget *parent = nullptr);
};

} // namespace vesk
