#include "cashbook/calendc.h"

namespace vesk {

calendc::calendc() : FinestraAgenda(cashbook::ParteClienti, QStringLiteral("Agenda Scadenza Clienti")) {}

} // namespace vesk
