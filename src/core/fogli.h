#pragma once
// Opening a workbook the program has written, with the desktop's
// spreadsheet program.  Every export that hands its workbook to the user
// goes through here, so the tests can put an opener of their own in place
// of the desktop's and no program is started while they run.

#include <QString>

#include <functional>

namespace vesk::fogli {

// An opener: true when the workbook at `percorso` was handed over.
using Apertura = std::function<bool(const QString &percorso)>;

// Opens the workbook at `percorso`; false when it could not be handed to
// any program.
bool apri(const QString &percorso);

// Puts `apertura` in place of the desktop's opener (an empty one puts the
// desktop's back) and returns the one it replaces.
Apertura impostaApertura(Apertura apertura);

} // namespace vesk::fogli
