#pragma once
// The purchase document print: one supplier document (a delivery note,
// later an invoice) on the default printer.

#include "data/database.h"
#include "data/result.h"
#include "documents/salvataggio.h"

class QWidget;

namespace vesk::purchases::delivery {

// Prints the purchase document `chiave` for `finestra` on the default
// printer; a failure names what went wrong.
Status stampaDocumentoAcquisto(QWidget *finestra, const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::purchases::delivery
