#pragma once
// ali05 - "Gestione Reparti": the grid of the departments.

#include "core/griglia_tabella.h"

namespace vesk {

class ali05 : public GrigliaTabella {
    Q_OBJECT
    VESK_FINESTRA(ali05)
public:
    explicit ali05(QWidget *parent = nullptr);
};

} // namespace vesk
