#pragma once
// ute05a - "Inserimento Agente": adds a suppliers' agent under the next
// free code, which it does not show.

#include "suppliers/caselle_agente.h"

namespace vesk {

class ute05a : public suppliers::InserimentoAgente {
    Q_OBJECT
    VESK_FINESTRA(ute05a)
public:
    explicit ute05a(QWidget *parent = nullptr);
};

} // namespace vesk
