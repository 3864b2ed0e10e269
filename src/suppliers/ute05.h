#pragma once
// ute05 - "Gestione Agenti": changes and deletes the suppliers' agents.

#include "suppliers/caselle_agente.h"

namespace vesk {

class ute05 : public suppliers::GestioneAgente {
    Q_OBJECT
    VESK_FINESTRA(ute05)
public:
    explicit ute05(QWidget *parent = nullptr);
};

} // namespace vesk
