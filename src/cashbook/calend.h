#pragma once
// calend - "Agenda Scadenza Fornitori": the agenda of the suppliers' due
// dates.

#include "cashbook/agenda.h"

namespace vesk {

class calend : public FinestraAgenda {
    Q_OBJECT
    VESK_FINESTRA(calend)
public:
    calend();
};

} // namespace vesk
