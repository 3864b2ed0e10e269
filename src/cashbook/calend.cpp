#include "cashbook/calend.h"

namespace vesk {

calend::calend() : FinestraAgenda(cashbook::ParteFornitori, QStringLiteral("Agenda Scadenza Fornitori")) {}

} // namespace vesk
