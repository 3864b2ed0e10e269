#pragma once
// calendc - "Agenda Scadenza Clienti": the agenda of the customers' due
// dates.

#include "cashbook/agenda.h"

namespace vesk {

class calendc : public FinestraAgenda {
    Q_OBJECT
    VESK_FINESTRA(calendc)
public:
    calendc();
};

} // namespace vesk
