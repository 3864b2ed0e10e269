#pragma once
// Prints that go to paper through the installed printers.  Only the
// printer service reaches this: prints open a printer with apriStampante,
// which checks first that the printer is there.

#include "core/stampa.h"

namespace vesk {

// A job on the installed printer named `nome`.
Result<std::unique_ptr<Stampa>> apriStampanteInstallata(const QString &nome, const LavoroStampa &lavoro);

} // namespace vesk
